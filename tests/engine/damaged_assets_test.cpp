/*
 * Feeds damaged pictures, fonts, particle files, skeletons and atlases to the engine, and checks
 * that each logs one line and leaves the middle of the screen black. Each test supplies sample
 * content, any malformed variants of its own and a callback that puts the named file to use. The
 * shared helper writes the variants, runs the callback and then looks at `errors` and the screen.
 */
#include "tests/support/engine_test.hpp"

namespace engine {
namespace {

class DamagedAssetsTest : public EngineTest {
protected:
    /// Uses the file missing, empty, cut short, as noise and as each of `malformed`: one log line each, and no crash.
    void expectOneLineEach(const std::string& ending, const std::string& whole, std::vector<std::string> malformed,
                           const std::function<void(const std::string& name)>& use) {
        malformed.insert(malformed.begin(),
                         {"(missing)", "", whole.substr(0, whole.size() / 2), std::string(500, '\xfe')});
        for (std::size_t index = 0; index < malformed.size(); ++index) {
            const std::string name = "bad" + std::to_string(index) + ending;
            // Index 0 is left unwritten, so "bad0" plus the ending is the missing file, and its
            // entry in the list never becomes content.
            if (index > 0) writeFile(name, malformed[index]);
            errors.clear();
            // The second use must fail quietly: `errors` is cleared once per file, so a line from
            // each use would make two.
            for (int twice = 0; twice < 2; ++twice) {
                use(name);
                wait(0.1);
                EXPECT_THAT(pixelAt({512, 384}), Is(kBlackPixel));
            }
            EXPECT_THAT(errors, ElementsAre(HasSubstr(name)));
        }
    }

    static std::string replaced(std::string text, const std::string& from, const std::string& to) {
        // Only the first match changes, and `from` must occur: find() would otherwise give npos,
        // on which replace() throws std::out_of_range.
        return text.replace(text.find(from), from.size(), to);
    }
};

TEST_F(DamagedAssetsTest, Pictures) {
    const std::string whole = bakedFile("Done.png");
    std::string flipped = whole;
    flipped[whole.size() / 3] ^= 0x55;
    expectOneLineEach(".png", whole, {flipped}, [this](const std::string& name) {
        addButton(*stage, name, {512, 384})->run(animate(0.01f, {name}));
    });
}

TEST_F(DamagedAssetsTest, Fonts) {
    // The first 2000 bytes stand as the whole, so the helper's cut version holds 1000.
    expectOneLineEach(".ttf", bakedFile("arial.ttf").substr(0, 2000), {}, [this](const std::string& name) {
        addLabel(*stage, "500", {.font = name, .outlineWidth = 2}, {512, 384})->setText("510");
    });
}

TEST_F(DamagedAssetsTest, Particles) {
    const std::string whole = bakedFile("sparkles.plist");
    expectOneLineEach(".plist", whole,
                      {"<plist/>", replaced(whole, "<key>rate", "<key>rats"),
                       replaced(whole, "<string>#", "<string>#z"), replaced(whole, "<real>", "<real>nan ")},
                      [this](const std::string& name) {
                          addParticles(*stage, name, {512, 384})->restart();
                      });
}

TEST_F(DamagedAssetsTest, SkeletonsAndAtlases) {
    const std::string atlas = R"({"pages": ["box.png"], "regions": {"all": [0, 0, 0, 200, 100]}})";
    const std::string skeleton =
        R"({"bones": [{"name": "root", "pivot": [0, 0]}, {"name": "b", "parent": "root", "pivot": [0, 0]}],
        "slots": [{"name": "s", "bone": "b", "alpha": 1, "shown": true, "region": "all", "corner": [-50, -25]}],
        "animations": {"idle": {"duration": 1, "move": {"b": [[0, 0, 0]]}}}})";
    writeFile("good.atlas", atlas);
    writeFile("good.json", skeleton);
    const auto use = [this](const std::string& json, const std::string& atlasName) {
        Skeleton* added = addSkeleton(*stage, json, atlasName, {512, 384});
        added->play(0, "idle", true);
        added->setSlotAlpha("s", 1);
    };

    // In order: the wrong top-level type, a bone that is its own parent, a region that the atlas
    // lacks, a key with one number instead of three, and a duration of zero.
    expectOneLineEach(".json", skeleton,
                      {"[]", replaced(skeleton, R"("parent": "root")", R"("parent": "b")"),
                       replaced(skeleton, R"("all")", R"("other")"), replaced(skeleton, "[[0, 0, 0]]", "[[0]]"),
                       replaced(skeleton, R"("duration": 1)", R"("duration": 0)")},
                      [&](const std::string& name) { use(name, "good.atlas"); });
    expectOneLineEach(".atlas", atlas, {replaced(atlas, "[0,", "[7,")},
                      [&](const std::string& name) { use("good.json", name); });

    // The intact pair shows white at the same spot, so the black pixels above come from the damage
    // and not from a skeleton that draws elsewhere.
    use("good.json", "good.atlas");
    EXPECT_THAT(pixelAt({512, 384}), Is(kWhitePixel));
}

}  // namespace
}  // namespace engine
