#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/asset_folder.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/director.hpp"
#include "shell/activity_table.hpp"
#include "tests/players/players.hpp"

namespace {

using namespace game;
using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

constexpr const char* kUsage = "Usage: quintavell-bench [--json] [--laps N]\n";
constexpr int kFloorFrames = 300;
constexpr std::uint64_t kSeed = 1;
constexpr double kMegabyte = 1024.0 * 1024.0;

double rounded(double value) { return std::round(value * 100) / 100; }

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return rounded(values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))));
}

/// Draws the present frame to the end, and returns the milliseconds since `start`.
double finishFrame(Clock::time_point start) {
    renderer().drawToScreen(director().drawList());
    Renderer::finish();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Changes to a scene that is one backdrop, which also empties the picture cache.
void showBackdropAlone(HeadlessGame& game) {
    auto scene = Scene::of<Layer>("floor");
    addSprite(*scene, "M_BG.png", kScreenCenter);
    director().replaceScene(std::move(scene));
    game.wait(HeadlessGame::kFrame);
}

double measureFloor(HeadlessGame& game) {
    showBackdropAlone(game);
    std::vector<double> frames(kFloorFrames);
    std::ranges::generate(frames, [] { return finishFrame(Clock::now()); });
    return percentile(frames, 0.5);
}

/// No child touches a scene in its first second. Those frames come at the real pace, which is the time that the game
/// has for decoding its other pictures in the background; the rest come as fast as they can.
void lookForAMoment(HeadlessGame& game) {
    const Clock::time_point start = Clock::now();
    for (int frame = 1; frame <= 60; ++frame) {
        game.wait(HeadlessGame::kFrame);
        std::this_thread::sleep_until(start + std::chrono::duration<double>(frame * HeadlessGame::kFrame));
    }
}

/// The memory that the game holds in pages now, in MB. The kernel keeps this count in parts, one for each CPU, and its
/// peak (`peakMegabytes`) is taken from the parts that have been added up so far: where 15 threads on 15 CPUs had just
/// brought a program to 3.5 MB, it gave 1.6 MB. `/proc/self/statm` adds up all the parts, and matched a walk of the
/// page tables.
double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

/// What the game and the driver have taken from the heap and not given back, in MB, without the freed pages that it
/// still holds. The pixels on their way to the GPU are not in it, since they come straight from the system.
double heapInUseMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

/// The most memory held at the end of a frame, exactly, where `peakMegabytes` may be 2 MB off; and the most in use in
/// the heap, which moves far less from run to run, since where the freed pages lie depends on the driver's threads.
struct MemoryPeak {
    double resident = 0;
    double heapInUse = 0;
    void look() {
        resident = std::max(resident, residentMegabytes());
        heapInUse = std::max(heapInUse, heapInUseMegabytes());
    }
};

void measureActivity(HeadlessGame& game, int activity, Json& scenes, MemoryPeak& peak) {
    showBackdropAlone(game);
    Clock::time_point start = Clock::now();
    game.open(activity);
    const double open = finishFrame(start);
    peak.look();

    const std::string name = HeadlessGame::sceneName();
    std::vector<double> frames;
    game.beforeFrame = [&] { start = Clock::now(); };
    game.afterFrame = [&] {
        if (HeadlessGame::sceneName() == name) frames.push_back(finishFrame(start));
        peak.look();
    };
    lookForAMoment(game);
    players::finishActivity(game);
    game.beforeFrame = game.afterFrame = {};
    game.forgetHistory();  // a long run needs none of it, and it would grow from lap to lap

    scenes[name] = {{"open_ms", rounded(open)},
                    {"frame_p50_ms", percentile(frames, 0.5)},
                    {"frame_p99_ms", percentile(frames, 0.99)},
                    {"frame_max_ms", percentile(frames, 1)}};
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return rounded(static_cast<double>(usage.ru_maxrss) / 1024);
}

/// The times are those of the first lap; further laps are played for the memory's sake. Each lap deals the same
/// chances, so that the laps differ only in what the game has kept from the ones before.
Json measure(int laps) {
    HeadlessGame game({.seed = kSeed});
    Json report{{"floor_ms", measureFloor(game)}, {"peak_rss_mb", 0}, {"scenes", Json::object()}};
    for (int lap = 1; lap <= laps; ++lap) {
        chance() = Random(kSeed);
        Json scenes;
        MemoryPeak lapPeak;
        for (int activity = 1; activity <= kActivityCount; ++activity) measureActivity(game, activity, scenes, lapPeak);
        if (lap == 1) report["scenes"] = scenes;
        report["frame_end_peak_mb_by_lap"].push_back(rounded(lapPeak.resident));
        report["heap_peak_mb_by_lap"].push_back(rounded(lapPeak.heapInUse));
        if (laps > 1) report["peak_rss_mb_by_lap"].push_back(peakMegabytes());
    }
    report["peak_rss_mb"] = peakMegabytes();
    if (!assets().failures().empty()) throw std::runtime_error("an asset failed to load");
    return report;
}

void printTable(const Json& report) {
    const double floor = report["floor_ms"];
    std::cout << "| activity          | open ms | median ms | x floor | 99th ms | x floor | max ms |\n"
                 "|-------------------|--------:|----------:|--------:|--------:|--------:|-------:|\n";
    for (const auto& [name, times] : report["scenes"].items()) {
        const double median = times["frame_p50_ms"];
        const double slow = times["frame_p99_ms"];
        std::cout << format("| %-17s | %7.0f | %9.2f | %7.1f | %7.2f | %7.1f | %6.1f |\n", name.c_str(),
                            times["open_ms"].get<double>(), median, median / floor, slow, slow / floor,
                            times["frame_max_ms"].get<double>());
    }
    std::cout << "\nFloor: " << floor
              << " ms. Peak memory in MB: " << report.value("peak_rss_mb_by_lap", report["peak_rss_mb"])
              << "; the most at the end of a frame, lap by lap: " << report["frame_end_peak_mb_by_lap"]
              << "; the most in use in the heap, lap by lap: " << report["heap_peak_mb_by_lap"] << ".\n";
}

}  // namespace

int main(int count, char** arguments) {
    const std::vector<std::string> words(arguments + 1, arguments + count);
    bool wantsJson = false;
    int laps = 1;
    for (auto word = words.begin(); word != words.end() && laps > 0; ++word) {
        if (*word == "--json") {
            wantsJson = true;
        } else {
            laps = *word == "--laps" && word + 1 != words.end() ? std::atoi((++word)->c_str()) : 0;
        }
    }
    if (laps < 1) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        const Json report = measure(laps);
        wantsJson ? void(std::cout << report << '\n') : printTable(report);
        return 0;
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        return 1;
    }
}
