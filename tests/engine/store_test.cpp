/*
 * Puts a store through odd and damaged files, failing writes, rival stores and unwritable folders.
 * A set changes the value in memory, flush hands changes to the file writer on another thread,
 * which works through FileCalls, and the end of a store writes what is still unwritten. Tests
 * therefore wait until the writer is idle, or end the store's scope, before they look at the disk.
 * A folder takes one store at a time, so the scope must also end before the folder is opened
 * again.
 */
#include "engine/store/store.hpp"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
        // Four bytes at most force the caller to go on after a short write: the 14 bytes of
        // {"coins":600} with its line end take four calls, of 4, 4, 4 and 2.
        return fail() ? -1 : FileCalls::write(file, bytes.substr(0, 4));
    }
    int sync(int file) override { return fail() ? -1 : FileCalls::sync(file); }
    // The real close comes first, so that a pretended failure does not leave the file open.
    int close(int file) override { return FileCalls::close(file) != 0 || fail() ? -1 : 0; }
    int rename(const std::string& from, const std::string& to) override {
        if (fail() || FileCalls::rename(from, to) != 0) return -1;
        renamed = true;
        return 0;
    }
    int syncFolder(const std::string& path) override {
        if (fail() || FileCalls::syncFolder(path) != 0) return -1;
        // Takes over the value of renamed, so a sync that comes before the rename does not count.
        syncedFolderAfterRename = renamed;
        return 0;
    }

    bool renamed = false;
    bool syncedFolderAfterRename = false;

private:
    bool fail() {
        const bool fails = fails_();
        // Set after the callback, which may read files and change errno itself. If the step is let
        // through and the real call fails, that call sets its own value.
        errno = ENOSPC;
        return fails;
    }

    std::function<bool()> fails_;
};

/// Flushes and waits for the writer. Returns whether it made any of the calls that `calls` counts, and resets it.
bool flushMakesCalls(Store& store, int& calls) {
    store.flush();
    // The count is raised on the writer's thread, so it is read only once that thread is idle.
    fileWriter().waitUntilIdle();
    return std::exchange(calls, 0) > 0;
}

// A string is not converted, a number beyond int is clamped to the nearer end, and 1 is not true.
// The flag is never set here, so finding it after reopening shows that writing coins kept the
// other keys.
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

TEST_F(StoreTest, ADamagedFileIsSetAsideWithTheReasonAndNoEarlierOneIsOverwritten) {
    const struct {
        const char* contents;
        const char* reason;
    } cases[] = {
        {"", "(it is empty)"},
        {R"({"coins": 5)", "(parse error at line 1, column 12: syntax error while parsing object"},
        {"{\n\"coins\": 5,\n\"x\" 1}", "(parse error at line 3, column 5: syntax error while parsing object separator"},
        {"[1]", "(it holds array, not an object)"},
        {R"({"coins": 5, "deep": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
         "(its values nest 101 levels deep, more than 100)"},
    };
    for (const auto& [contents, reason] : cases) {
        errors.clear();
        writeFile("store.json", contents);
        EXPECT_EQ(Store(folder.path()).getInt("coins"), 0);
        EXPECT_THAT(errors, ElementsAre(HasSubstr("store.json\" is damaged " + std::string(reason)))) << contents;
        // The file is moved away, and a store in which nothing was set writes no new one.
        EXPECT_FALSE(std::filesystem::exists(folder.pathOf("store.json")));
    }
    // The second case has 11 bytes and the fourth has 3, so each kept a file of its own, numbered
    // by its turn.
    EXPECT_EQ(std::filesystem::file_size(folder.pathOf("store.json.damaged-2")), 11U);
    EXPECT_EQ(std::filesystem::file_size(folder.pathOf("store.json.damaged-4")), 3U);
}

TEST_F(StoreTest, AStoreNestedAsDeepAsItMayBeIsKept) {
    // The object is itself a level, so 99 arrays inside it make exactly the 100 that are allowed.
    writeFile("store.json", R"({"deep": )" + std::string(99, '[') + std::string(99, ']') + "}");
    Store deep(folder.path());
    deep.setInt("coins", 5);
    deep.flush();
    fileWriter().waitUntilIdle();
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StoreTest, WhicheverStepOfAWriteFailsOrIsTheLastAFileIsWholeAndTheEndTriesAgain) {
    const std::string old = R"({"coins": 500})";
    const std::string fresh = "{\"coins\":600}\n";
    const auto onDisk = [&] {
        std::ifstream file(folder.pathOf("saved/store.json"));
        return std::string(std::istreambuf_iterator<char>(file), {});
    };

    // Round n makes the call with index n fail, counted from 0. The loop ends with the first round
    // whose flush needs no more than n calls, so a step added to the writing is covered without a
    // change here.
    for (int failingStep = 0;; ++failingStep) {
        writeFile("saved/store.json", old);
        int steps = 0;
        errors.clear();
        // Declared before it is assigned, because the callback looks at it through a reference.
        std::shared_ptr<WatchedCalls> calls;
        calls = std::make_shared<WatchedCalls>([&] {
            EXPECT_EQ(onDisk(), calls->renamed ? fresh : old) << "what a kill at this moment would leave";
            // The count runs on through the store's end, so just one call fails and the second
            // attempt gets through.
            return steps++ == failingStep;
        });
        bool ranOutOfSteps = false;
        {
            Store watched(folder.pathOf("saved"), calls);
            watched.setInt("coins", 600);
            watched.flush();
            fileWriter().waitUntilIdle();
            // Read before the store ends, since the end may count more steps. In round 0 the first
            // call fails, steps is at least 1, and 1 <= 0 is false.
            ranOutOfSteps = steps <= failingStep;
            if (!ranOutOfSteps) {
                // If the step that fails is the folder's sync after the rename, the new file is
                // already in place although an error is logged.
                EXPECT_EQ(onDisk(), calls->renamed ? fresh : old);
                EXPECT_THAT(errors, ElementsAre(HasSubstr("No space left")));
                // The store file is the other entry; a draft left behind by the failed write would
                // be a third.
                EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.pathOf("saved")), {}), 2);  // lock
            }
        }
        EXPECT_EQ(onDisk(), fresh) << "written as the store ends, after step " << failingStep << " failed";
        EXPECT_TRUE(calls->syncedFolderAfterRename) << "so that a power cut keeps the new file";
        if (ranOutOfSteps) break;
        EXPECT_THAT(errors, ElementsAre(HasSubstr("No space left"), HasSubstr("can be written again")));
    }
}

TEST_F(StoreTest, AFailedWriteIsTriedAgainByEveryFlushAndLoggedWhenItFailsAndWhenItWorks) {
    bool full = true;
    int calls = 0;
    const auto isOnDisk = [&] { return std::filesystem::exists(folder.pathOf("store.json")); };
    {
        // The comma counts the call and then answers with the present value of full, which the
        // test changes only while the writer is idle.
        Store store(folder.path(), std::make_shared<WatchedCalls>([&] { return ++calls, full; }));
        const auto flushTries = [&] { return flushMakesCalls(store, calls); };
        store.setInt("coins", 600);
        EXPECT_TRUE(flushTries());
        // No value changes here, yet each flush must try again, and the log must stay at one
        // error.
        for (int coin = 1; coin <= 3; ++coin) EXPECT_TRUE(flushTries()) << "as a coin lands";
        EXPECT_THAT(errors, ElementsAre("Cannot write \"" + folder.pathOf("store.json") +
                                        "\": No space left on device; it is tried again at every change and as the "
                                        "game ends"));
        EXPECT_FALSE(isOnDisk());

        full = false;
        EXPECT_TRUE(flushTries());
        EXPECT_FALSE(flushTries()) << "once it worked";
        EXPECT_THAT(errors, ElementsAre(HasSubstr("Cannot write"),
                                        "\"" + folder.pathOf("store.json") + "\" can be written again"));

        full = true;
        store.setInt("coins", 700);
        EXPECT_TRUE(flushTries());
        EXPECT_EQ(errors.size(), 3U) << "a disk that fills again is told again";
        full = false;  // and has room as the game ends
    }
    EXPECT_EQ(Store(folder.path()).getInt("coins"), 700);
}

TEST_F(StoreTest, OnlyTheDraftsOfWritersThatAreGoneAreRemoved) {
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    // Until it is waited for, a process that has ended keeps its number and could still pass for a
    // living one.
    waitpid(gone, nullptr, 0);
    // These stay: the draft of this running process, a damaged file, a name with no process number
    // in it, and the draft of another file.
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
    counted.setInt("coins", 5);
    EXPECT_TRUE(flushMakesCalls(counted, calls));
    counted.setInt("coins", 5);
    EXPECT_FALSE(flushMakesCalls(counted, calls));
    EXPECT_FALSE(flushMakesCalls(counted, calls));
    // A missing flag already reads as false, but storing it adds a key. Replacing false by 0 below
    // changes the stored type, which counts as a change too.
    counted.setBool("flag", false);
    EXPECT_TRUE(flushMakesCalls(counted, calls));
    counted.setInt("flag", 0);
    EXPECT_TRUE(flushMakesCalls(counted, calls));
}

TEST_F(StoreTest, AFolderHasOneStoreAtATime) {
    {
        Store first(folder.path());
        // Both stores are in one process, so a lock held by the process as a whole would let the
        // second one in. The refusal must also leave the first able to write.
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
        // The future is shared because a std::function must be copyable. The first file call waits
        // on it, so a flush that waited for the disk would hang before set_value is reached.
        Store slow(folder.path(), std::make_shared<WatchedCalls>([ready = disk.get_future().share()] {
                       ready.wait();
                       return false;
                   }));
        for (int coins = 1; coins <= 10; ++coins) {
            slow.setInt("coins", coins);
            slow.flush();
        }
        // Has to come before the scope ends, as the store's end waits for the writer.
        disk.set_value();
    }
    EXPECT_EQ(Store(folder.path()).getInt("coins"), 10);
}

/// Runs `check` in a child process as a player would, since root may write anywhere. The child has no file writer.
bool holdsForAPlayer(const std::function<bool()>& check) {
    constexpr int kNobody = 65534;
    const pid_t child = fork();
    if (child == 0) {
        // The groups go before the user, because a process that has given up root may no longer
        // change them.
        const bool isPlayer =
            geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0);
        // Leaves at once, so that the child does not go on with the parent's tests and clean-up.
        _exit(isPlayer && check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that is killed by a signal counts as a failed check too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(StoreTest, AFolderWhereNothingCanBeKeptSaysWhyAtTheStartAndWorksInMemory) {
    // The target is never made, so the link leads nowhere. The last case below is a usable folder,
    // which must report nothing.
    std::filesystem::create_directory_symlink(folder.pathOf("gone"), folder.pathOf("link"));
    const struct {
        std::string folder;
        std::string problem;
        std::vector<std::string> errors;
    } cases[] = {
        {folder.pathOf("box.png/data"),
         "cannot be made (Not a directory)",
         {"Cannot lock \"" + folder.pathOf("box.png/data/store.lock") +
          "\": Not a directory; a second copy of the game on this folder would not be noticed"}},
        {folder.pathOf("link"),
         "cannot be made (it links to \"" + folder.pathOf("gone") + "\", where there is no folder)",
         {"Cannot lock \"" + folder.pathOf("link/store.lock") +
          "\": No such file or directory; a second copy of the game on this folder would not be noticed"}},
        {folder.path(), "", {}},
    };
    for (const auto& [where, problem, startErrors] : cases) {
        errors.clear();
        Store store(where);
        EXPECT_EQ(store.folderProblem(), problem) << where;
        EXPECT_EQ(errors, startErrors) << where;
        store.setInt("coins", 3);
        store.flush();
        fileWriter().waitUntilIdle();
        EXPECT_EQ(store.getInt("coins"), 3);
        EXPECT_EQ(errors, startErrors) << where << ": the first failed write tells nothing new";
    }
}

TEST_F(StoreTest, AFolderThatAPlayerMayOnlyReadSaysSoAndItsReadOnlyLockStillLocks) {
    writeFile("saved/store.json", R"({"coins": 4})");
    writeFile("saved/store.lock", "");
    chmod(folder.pathOf("saved/store.lock").c_str(), 0444);
    chmod(folder.pathOf("saved").c_str(), 0555);
    // Another user has to pass through the temporary folder to reach the one inside it.
    chmod(folder.path().c_str(), 0755);
    EXPECT_TRUE(holdsForAPlayer([&] {
        const auto* store = new Store(folder.pathOf("saved"));  // never destroyed, as it would wait for the writer
        // The lock file can be opened only for reading here, and must still turn the second store
        // away.
        try {
            (void)new Store(folder.pathOf("saved"));
            return false;
        } catch (const StoreInUse&) {
            return store->getInt("coins") == 4 && store->folderProblem() == "cannot be written (Permission denied)";
        }
    }));
    // Without the right to write, an owner other than root could not empty the folder afterwards.
    chmod(folder.pathOf("saved").c_str(), 0755);
    chmod(folder.path().c_str(), 0700);
}

}  // namespace
}  // namespace engine
