/*
 * Turns one line of a script into a call on the game. runCommand() cuts off the comment, looks up
 * the first word in kCommands, checks the number of words after it, and then calls the entry's act
 * or writes its answer as one line of JSON. Helpers refuse a word by throwing BadArgument, which
 * runCommand() turns into a message that shows the command's form. Other exceptions pass through
 * with their own text.
 */
#include "tools/replay/commands.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/director.hpp"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

constexpr double kLongestWait = 86400;
constexpr double kFarthestPoint = 1e6;

/// A word that is not what its command takes.
struct BadArgument {};

// The range test is turned round so that NaN, which fails both comparisons, is refused as well.
// The whole word must be read: "12px" stops at the p.
double number(const std::string& word, double least, double most) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    if (*end != '\0' || !(value >= least && value <= most)) throw BadArgument();
    return value;
}

Vec2 point(const Words& words) {
    return {number(words[0], -kFarthestPoint, kFarthestPoint), number(words[1], -kFarthestPoint, kFarthestPoint)};
}

void open(HeadlessGame& game, const Words& words) {
    if (!game.open(words[0])) throw BadArgument();
}

void coins(HeadlessGame& game, const Words& words) {
    // The range is checked while the amount is still a double, so the cast to int cannot overflow;
    // 2.5 passes here and fails on the next line.
    const double amount = number(words[0], 0, INT_MAX);
    if (amount != std::floor(amount)) throw BadArgument();
    game.setCoins(static_cast<int>(amount));
}

void ads(HeadlessGame& game, const Words& words) {
    if (words[0] != "reward" && words[0] != "no-reward") throw BadArgument();
    game.setRewardsGranted(words[0] == "reward");
}

Json state(HeadlessGame& /*game*/) {
    return {{"scene", HeadlessGame::sceneName()},
            {"coins", Total_Coin},
            {"stored", HeadlessGame::storedCoins()},
            {"paused", director().isPaused()}};
}

Json nodes(HeadlessGame& /*game*/) {
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    Json list = Json::array();
    for (const Sprite* sprite : HeadlessGame::spritesOnScreen()) {
        const Rect box = sprite->worldBox();
        list.push_back(
            {{"picture", sprite->picture()},
             {"box", {rounded(box.min.x), rounded(box.min.y), rounded(box.size().x), rounded(box.size().y)}}});
    }
    return list;
}

// Has either act or answer set. The arguments are placeholders that serve twice: their number is
// how many words the command takes, and their text goes into the message for a bad one.
struct Command {
    std::string name;
    Words arguments;
    void (*act)(HeadlessGame&, const Words&) = nullptr;
    Json (*answer)(HeadlessGame&) = nullptr;
};

const std::vector<Command> kCommands{
    {"open", {"title|menu|chooser|1..13"}, open},
    {"coins", {"N"}, coins},
    {"ads", {"reward|no-reward"}, ads},
    {"reward", {}, [](HeadlessGame& game, const Words&) { game.grantReward(); }},
    {"wait", {"SECONDS"}, [](HeadlessGame& game, const Words& w) { game.wait(number(w[0], 0, kLongestWait)); }},
    {"stall", {"SECONDS"}, [](HeadlessGame& game, const Words& w) { game.stall(number(w[0], 0, kLongestWait)); }},
    {"down", {"X", "Y"}, [](HeadlessGame& game, const Words& words) { game.down(point(words)); }},
    {"move", {"X", "Y"}, [](HeadlessGame& game, const Words& words) { game.move(point(words)); }},
    {"up", {}, [](HeadlessGame& game, const Words&) { game.up(); }},
    {"tap", {"X", "Y"}, [](HeadlessGame& game, const Words& words) { game.tap(point(words)); }},
    {"back", {}, [](HeadlessGame& game, const Words&) { game.back(); }},
    {"shot", {"FILE.png"}, [](HeadlessGame&, const Words& words) { HeadlessGame::saveShot(words[0]); }},
    {"state", {}, nullptr, state},
    {"nodes", {}, nullptr, nodes},
    {"sounds", {}, nullptr, [](HeadlessGame& game) { return Json(game.takeSounds()); }},
};

const Command& commandNamed(const std::string& name) {
    const auto found = std::ranges::find(kCommands, name, &Command::name);
    if (found != kCommands.end()) return *found;
    std::string names;
    for (const Command& command : kCommands) names += (names.empty() ? "" : ", ") + command.name;
    throw std::invalid_argument("expected one of " + names);
}

}  // namespace

void runCommand(HeadlessGame& game, const std::string& line, std::ostream& answers) {
    // Without a # find() gives npos, and substr() then takes the whole line. A line that is blank
    // or all comment does nothing.
    std::istringstream stream(line.substr(0, line.find('#')));
    std::string name;
    if (!(stream >> name)) return;
    const Command& command = commandNamed(name);
    const Words words{std::istream_iterator<std::string>(stream), {}};
    try {
        // Must come before the call, since functions in the table index words without looking at
        // its size.
        if (words.size() != command.arguments.size()) throw BadArgument();
        if (command.act) command.act(game, words);
        // Flushed at once, so a program that reads through a pipe can wait for the answer before
        // it sends more.
        if (command.answer) answers << command.answer(game).dump() << '\n' << std::flush;
    } catch (const BadArgument&) {
        for (const std::string& argument : command.arguments) name += " " + argument;
        throw std::invalid_argument("expected: " + name);
    }
}

}  // namespace game
