/*
 * Plays a script, from a file or from standard input, in one headless game and prints the answers.
 * main() parses the words into an Invocation and hands replay() the stream, which it runs line by
 * line until the first that throws. The exit code is 0 when all went well, 1 for failed assets or
 * a data folder in use, and 2 for bad usage or a failed line.
 */
#include <charconv>
#include <fstream>
#include <iostream>

#include "engine/core/asset_folder.hpp"
#include "engine/store/store.hpp"
#include "tools/replay/commands.hpp"

namespace {

constexpr int kAssetFailed = 1;
constexpr int kInUse = 1;
constexpr int kBadInput = 2;
constexpr const char* kUsage = "Usage: quintavell-replay [--data-dir DIR] [--seed N] [SCRIPT]\n";

struct Invocation {
    game::HeadlessGame::Options options;
    std::string script;
};

std::optional<Invocation> parse(const std::vector<std::string>& words) {
    Invocation invocation;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const bool hasValue = word + 1 != words.end();
        if (*word == "--data-dir" && hasValue) {
            invocation.options.dataFolder = *++word;
        } else if (*word == "--seed" && hasValue) {
            const std::string_view text = *++word;
            const auto [end, error] = std::from_chars(text.begin(), text.end(), invocation.options.seed);
            // The whole text must be one number that fits: "12a" leaves end short, and too large a
            // value sets error.
            if (error != std::errc() || end != text.end()) return std::nullopt;
        } else if (!word->starts_with("-") && invocation.script.empty()) {
            invocation.script = *word;
        } else {
            return std::nullopt;
        }
    }
    return invocation;
}

int replay(const game::HeadlessGame::Options& options, std::istream& script) {
    int number = 0;
    try {
        game::HeadlessGame game(options);
        for (std::string line; std::getline(script, line);) {
            ++number;
            game::runCommand(game, line, std::cout);
        }
        return engine::assets().failures().empty() ? 0 : kAssetFailed;
    } catch (const engine::StoreInUse& inUse) {
        std::cerr << "Quintavell is already running with the data folder \"" << inUse.folder << "\".\n";
        return kInUse;
    } catch (const std::exception& fault) {
        std::cerr << "line " << number << ": " << fault.what() << '\n';
        return kBadInput;
    }
}

}  // namespace

int main(int count, char** arguments) {
    const std::vector<std::string> words(arguments + 1, arguments + count);
    const std::optional<Invocation> invocation = parse(words);
    if (!invocation) {
        // parse() accepts an empty list, so there is a first word here. It does not know --help,
        // which therefore comes this way too.
        const bool wantsHelp = words.front() == "--help";
        (wantsHelp ? std::cout : std::cerr) << kUsage;
        return wantsHelp ? 0 : kBadInput;
    }
    if (invocation->script.empty()) return replay(invocation->options, std::cin);
    if (std::ifstream file(invocation->script); file) return replay(invocation->options, file);
    std::cerr << "Cannot read " << invocation->script << '\n';
    return kBadInput;
}
