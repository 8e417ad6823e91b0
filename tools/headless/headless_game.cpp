/*
 * Runs the real game from code: the constructor starts a runtime whose clock moves only in
 * frame(), and plays the first frame itself. A playing method notes its command in script_, passes
 * the input on and usually lets a frame run, so the script can repeat the session. Waiting frames
 * are just counted, and turn into text when the next command is noted or the script is read.
 * Sounds, ad calls and log lines gather through callbacks that hold this object, so teardown has
 * an order to keep.
 */
#include "tools/headless/headless_game.hpp"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/application.hpp"
#include "engine/audio/sound_board.hpp"
#include "engine/core/worker.hpp"
#include "engine/platform/folders.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/director.hpp"
#include "engine/store/store.hpp"
#include "shell/chooser_scene.hpp"
#include "shell/menu_scene.hpp"
#include "shell/title_scene.hpp"
#include "shell/wallet.hpp"

namespace game {
namespace {

/// With enough digits to read back as the same floats.
std::string describe(const char* command, Vec2 point) { return format("%s %.9g %.9g", command, point.x, point.y); }

}  // namespace

HeadlessGame::HeadlessGame(const Options& options) {
    // Set before anything loads, so that messages from startup are kept too. The sink holds this,
    // so it must be taken away before the object goes.
    log::setSink([this](log::Level level, const std::string& line) {
        log_.push_back(line);
        if (level == log::Level::Error) std::fprintf(stderr, "%s\n", line.c_str());
    });
    ads_.bannerHeight = options.bannerHeight;
    ads_.onCall = [this](const std::string& call) { adCalls_.push_back(call); };
    // These globals outlive a game, so a second one in the same process would otherwise start with
    // what the last one left.
    LEVELNO = open_check = app_cnt = 0;
    hair_value = 0;

    loadApplication(nullptr);
    try {
        runtime_.emplace(Runtime::Options{
            .assetFolder = findAssetFolder("quintavell"),
            .writableFolder = options.dataFolder.empty() ? temporaryFolder_.emplace().path() : options.dataFolder,
            .frameSize = options.frameSize,
            .seed = options.seed,
            .clock = [this] { return time_; }});
    } catch (...) {
        log::setSink({});  // no destructor runs to do it
        throw;
    }
    soundBoard().onStart([this](const std::string& file) { sounds_.push_back(file); });
    Application::current().launch();
    frame();
}

HeadlessGame::~HeadlessGame() {
    ads_.finishVideos();
    // Ended by hand while the sink still stands, so that what the runtime logs on its way out has
    // somewhere to go.
    runtime_.reset();
    log::setSink({});
}

void HeadlessGame::frame(double seconds) {
    if (beforeFrame) beforeFrame();
    time_ += seconds;
    ads_.advance(seconds);
    director().tick();
    if (afterFrame) afterFrame();
}

bool HeadlessGame::open(const std::string& scene) {
    static const std::map<std::string, SceneFactory> kShell{{"title", lodingscreen::createScene},
                                                            {"menu", mainScreen::createScene},
                                                            {"chooser", level_screen::createScene}};
    // Text without a leading number gives 0, which the range refuses. Comparing with the number
    // written back refuses the rest: "07" gives 7, which is written "7".
    const auto activity = static_cast<int>(std::strtol(scene.c_str(), nullptr, 10));
    if (kShell.contains(scene)) {
        director().replaceScene(kShell.at(scene)());
    } else if (activity >= 1 && activity <= kActivityCount && scene == std::to_string(activity)) {
        LEVELNO = activity;
        openCurrentActivity();
    } else {
        return false;
    }
    record("open " + scene);
    frame();
    return true;
}

void HeadlessGame::setCoins(int coins) {
    record(format("coins %d", coins));
    // The wallet takes a change, not a balance: for 500 with 120 in hand it gets 380, and for 100
    // it gets -20.
    wallet::add(coins - Total_Coin);
}

void HeadlessGame::setRewardsGranted(bool granted) {
    record(granted ? "ads reward" : "ads no-reward");
    ads_.grantsRewards = granted;
}

void HeadlessGame::grantReward() {
    record("reward");
    desktop::OfflineAds::grantReward();
}

void HeadlessGame::wait(double seconds) {
    // Rounds to whole frames: 0.5 s is 30 frames, and 0.008 s, less than half a frame, is none.
    for (long left = std::lround(seconds / kFrame); left > 0; --left) {
        ++unrecordedFrames_;
        frame();
    }
}

void HeadlessGame::stall(double seconds) {
    record(format("stall %.17g", seconds));
    frame(seconds);
}

void HeadlessGame::down(Vec2 point) {
    record(describe("down", point));
    if (!finger_) finger_ = point;
    director().input().press(point);
    frame();
}

void HeadlessGame::move(Vec2 point) {
    record(describe("move", point));
    if (finger_) finger_ = point;
    director().input().move(point);
    frame();
}

void HeadlessGame::up() {
    record("up");
    finger_.reset();
    director().input().release();
    frame();
}

void HeadlessGame::tap(Vec2 point) {
    down(point);
    up();
}

void HeadlessGame::back() {
    record("back");
    director().input().releaseKey(Key::Back);
    frame();
}

void HeadlessGame::record(const std::string& command) {
    // The wait goes before the command that ended it. Moving script_ lets the text grow in place
    // instead of being copied for each command.
    script_ = std::move(script_) + pendingWait() + command + "\n";
    unrecordedFrames_ = 0;
}

void HeadlessGame::forgetHistory() {
    // Swapped for empty ones, since a cleared one would keep the room that the longest activity's record took.
    std::string().swap(script_);
    for (auto* list : {&sounds_, &adCalls_, &log_}) std::vector<std::string>().swap(*list);
}

std::string HeadlessGame::pendingWait() const {
    // Three decimals are enough for wait() to find the same count: 100 frames are written as
    // 1.667, and 1.667 times 60 is 100.02, which rounds to 100.
    return unrecordedFrames_ > 0 ? format("wait %.3f\n", unrecordedFrames_ * kFrame) : "";
}

Scene& HeadlessGame::scene() { return *director().scene(); }

std::string HeadlessGame::sceneName() { return scene().name(); }

std::vector<const Sprite*> HeadlessGame::spritesOnScreen() {
    std::vector<const Sprite*> sprites;
    const DrawList list = director().drawList();
    for (const DrawList::Item& item : list.items()) {
        if (const auto* sprite = dynamic_cast<const Sprite*>(item.context.node)) sprites.push_back(sprite);
    }
    return sprites;
}

const Sprite* HeadlessGame::onScreen(const std::string& picture) {
    const Sprite* found = nullptr;
    // Goes through to the end, since the last match is the frontmost.
    for (const Sprite* sprite : spritesOnScreen()) {
        if (sprite->picture() == picture) found = sprite;
    }
    return found;
}

Bitmap HeadlessGame::screen() {
    const glm::ivec2 pixels = kDesignSize;
    return renderer().capture(director().drawList(), pixels.x, pixels.y);
}

void HeadlessGame::saveShot(const std::string& path) {
    std::string error;
    if (!writePng(path, screen(), error)) throw std::runtime_error("cannot write " + path + ": " + error);
}

int HeadlessGame::storedCoins() {
    fileWriter().waitUntilIdle();
    std::ifstream file(store().folder() + "/store.json");  // not through a store, which would find the folder locked
    // With exceptions off, a missing or broken file gives a value that is no object, and so 0.
    const nlohmann::json values = nlohmann::json::parse(file, nullptr, false);
    return values.is_object() ? values.value("TotalGameCoin", 0) : 0;
}

std::vector<std::string> HeadlessGame::takeLog() {
    fileWriter().waitUntilIdle();  // it may still have a failure to report
    return std::exchange(log_, {});
}

}  // namespace game
