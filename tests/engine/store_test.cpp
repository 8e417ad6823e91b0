#include "engine/store/store.hpp"

#include <sys/wait.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <future>

#include "engine/core/worker.hpp"
#include "tests/support/engine_test.hpp"

namespace engine {
namespace {

using StoreTest = EngineTest;

/// Writes a few bytes at a time, and lets the test look in before every call, and fail it.
class WatchedCalls final : public FileCalls {
public:
    explicit WatchedCalls(std::function<bool()> fails) : fails_(std::move(fails)) {}

    int create(const std::string& path) override { return fail() ? -1 : FileCalls::create(path); }
    ssize_t write(int file, std::string_view bytes) override {
        return fail() ? -1 : FileCalls::write(file, bytes.substr(0, 4));
    }
    int sync(int file) override { return fail() ? -1 : FileCalls::sync(file); }
    int close(int file) override { return FileCalls::close(file) != 0 || fail() ? -1 : 0; }
    int rename(const std::string& from, const std::string& to) override {
        return fail() ? -1 : FileCalls::rename(from, to);
    }

private:
    bool fail() {
        const bool fails = fails_();
        errno = ENOSPC;
        return fails;
    }

    std::function<bool()> fails_;
};

TEST_F(StoreTest, OddValuesReadAsFalseAndZeroOrAreClampedAndOtherKeysSurvive) {
    writeFile("store.json", R"({"text": "500", "huge": 18446744073709551615, "tiny": -1e300, "flag": true, "one": 1})");
    {
        Store odd(folder.path());
        EXPECT_EQ(odd.getInt("missing"), 0);
        EXPECT_EQ(odd.getInt("text"), 0);
        EXPECT_EQ(odd.getInt("huge"), INT_MAX);
        EXPECT_EQ(odd.getInt("tiny"), INT_MIN);
        EXPECT_FALSE(odd.getBool("one"));
        odd.setInt("coins", 70);
        odd.flush();
    }
    const Store reopened(folder.path());
    EXPECT_EQ(reopened.getInt("coins"), 70);
    EXPECT_TRUE(reopened.getBool("flag"));
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndNoEarlierOneIsOverwritten) {
    for (const char* contents : {"", R"({"coins": 5)", "[1]"}) {
        errors.clear();
        writeFile("store.json", contents);
        EXPECT_EQ(Store(folder.path()).getInt("coins"), 0);
        EXPECT_THAT(errors, ElementsAre(HasSubstr("store.json")));
        EXPECT_FALSE(std::filesystem::exists(folder.pathOf("store.json")));
    }
    EXPECT_EQ(std::filesystem::file_size(folder.pathOf("store.json.damaged-2")), 11U);
    EXPECT_EQ(std::filesystem::file_size(folder.pathOf("store.json.damaged-3")), 3U);
}

TEST_F(StoreTest, WhicheverStepOfAWriteFailsOrIsTheLastTheOldFileIsWhole) {
    const std::string old = R"({"coins": 500})";
    const auto onDisk = [&] {
        std::ifstream file(folder.pathOf("saved/store.json"));
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    writeFile("saved/store.json", old);

    for (int failingStep = 0;; ++failingStep) {
        int steps = 0;
        errors.clear();
        Store watched(folder.pathOf("saved"), std::make_shared<WatchedCalls>([&] {
                          EXPECT_EQ(onDisk(), old) << "what a kill at this moment would leave";
                          return steps++ == failingStep;
                      }));
        watched.setInt("coins", 600);
        watched.flush();
        fileWriter().waitUntilIdle();
        if (steps <= failingStep) break;  // it ran out of steps to fail
        EXPECT_EQ(onDisk(), old);
        EXPECT_THAT(errors, ElementsAre(HasSubstr("No space left")));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.pathOf("saved")), {}), 2);  // and the lock
    }
    EXPECT_EQ(onDisk(), "{\"coins\":600}\n");
}

TEST_F(StoreTest, OnlyTheDraftsOfWritersThatAreGoneAreRemoved) {
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::vector<std::string> kept{format("store.json.%d.new", getpid()), "store.json.damaged", "store.json.x.new",
                                        format("other.json.%d.new", gone)};
    for (const std::string& name : kept) writeFile("saved/" + name, "{}");
    writeFile(format("saved/store.json.%d.new", gone), "{");

    const Store store(folder.pathOf("saved"));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.pathOf("saved"))) {
        if (entry.path().filename() != "store.lock") left.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(kept));
}

TEST_F(StoreTest, AFlushWritesOnlyWhenSomethingChanged) {
    int calls = 0;
    Store counted(folder.path(), std::make_shared<WatchedCalls>([&] { return ++calls, false; }));
    const auto flushWrites = [&](const std::function<void()>& change) {
        change();
        counted.flush();
        fileWriter().waitUntilIdle();
        return std::exchange(calls, 0) > 0;
    };
    EXPECT_TRUE(flushWrites([&] { counted.setInt("coins", 5); }));
    EXPECT_FALSE(flushWrites([&] { counted.setInt("coins", 5); }));
    EXPECT_FALSE(flushWrites([] {}));
    EXPECT_TRUE(flushWrites([&] { counted.setBool("flag", false); }));
    EXPECT_TRUE(flushWrites([&] { counted.setInt("flag", 0); }));
}

TEST_F(StoreTest, AFolderHasOneStoreAtATime) {
    {
        Store first(folder.path());
        EXPECT_THROW(Store{folder.path()}, StoreInUse);
        first.setInt("coins", 4);
        first.flush();
    }
    EXPECT_EQ(Store(folder.path()).getInt("coins"), 4);
    try {
        const Store second(folder.pathOf("data"));
        ADD_FAILURE() << "the running game's folder was opened twice";
    } catch (const StoreInUse& inUse) {
        EXPECT_EQ(inUse.folder, folder.pathOf("data"));
    }
}

TEST_F(StoreTest, AFlushDoesNotWaitForTheDiskAndTheLatestValueArrives) {
    std::promise<void> disk;
    {
        Store slow(folder.path(), std::make_shared<WatchedCalls>([ready = disk.get_future().share()] {
                       ready.wait();
                       return false;
                   }));
        for (int coins = 1; coins <= 10; ++coins) {
            slow.setInt("coins", coins);
            slow.flush();
        }
        disk.set_value();
    }
    EXPECT_EQ(Store(folder.path()).getInt("coins"), 10);
}

TEST_F(StoreTest, AFolderThatCannotBeMadeLeavesAStoreThatWorksInMemory) {
    Store homeless(folder.pathOf("box.png/data"));
    homeless.setInt("coins", 3);
    homeless.flush();
    fileWriter().waitUntilIdle();
    EXPECT_EQ(homeless.getInt("coins"), 3);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("store.json")));
}

}  // namespace
}  // namespace engine
