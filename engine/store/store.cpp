/*
 * Keeps a flat JSON object in memory and writes it to disk in the background. The constructor
 * prepares and locks the folder, then reads the file, or sets it aside and starts empty if it is
 * damaged. Setters change only the object in memory and mark it as changed; flush() hands a text
 * copy to the file writer, which replaces the file. The two sides share the atomics failing_ and
 * lastFlush_, while values_ and changed_ stay with the caller.
 */
#include "engine/store/store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/worker.hpp"

namespace engine {
namespace {

using Json = nlohmann::json;

/// Deeper values would run the writer out of stack. The store is flat, so nothing of ours comes near.
constexpr int kMostLevels = 100;

std::string reasonOf(int error) { return std::generic_category().message(error); }

/// Makes the folder where it is missing. Returns why nothing can be written into it, or "".
std::string prepareFolder(const std::string& folder) {
    if (std::error_code error; std::filesystem::create_directories(folder, error), error) {
        // A link that leads nowhere also gives file_exists, which would puzzle the reader of the
        // message, so it is told apart and its target named.
        if (error != std::errc::file_exists || !std::filesystem::is_symlink(folder)) {
            return "cannot be made (" + error.message() + ")";
        }
        const std::string target = std::filesystem::read_symlink(folder, error).string();
        return "cannot be made (it links to \"" + target + "\", where there is no folder)";
    }
    // Creating and renaming files in a folder takes both the right to write and the right to
    // search it. AT_EACCESS checks the effective user, as opening a file does.
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return "cannot be written (" + reasonOf(errno) + ")";
    }
    return "";
}

/// What a file holds, or why it cannot be read.
struct FileContents {
    bool exists = true;
    std::string text;
    std::string problem;  // empty where it was read
};

FileContents readFile(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // a pipe must not hold up the start
    if (const int error = errno; file < 0) {
        // Only a file that is not there counts as absent. One that exists but cannot be opened has
        // a problem, and the constructor sets it aside.
        return {.exists = error != ENOENT && error != ENOTDIR,
                .text = "",
                .problem = "it cannot be read: " + reasonOf(error)};
    }
    FileContents contents;
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        contents.problem = "it is not a plain file";
    } else {
        char buffer[1 << 16];
        ssize_t count = 0;
        // An interrupted read gives -1 and is repeated, with max() making it append nothing. The
        // loop ends with 0 at the end of the file or a negative count on a real error.
        while ((count = ::read(file, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR)) {
            contents.text.append(buffer, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        }
        if (count < 0) contents.problem = "it cannot be read: " + reasonOf(errno);
    }
    ::close(file);
    return contents;
}

/// Returns why the text holds no store, or "".
std::string parse(const std::string& text, Json& values) {
    if (text.empty()) return "it is empty";
    int levels = 0;
    Json parsed;
    try {
        parsed = Json::parse(text, [&levels](int depth, Json::parse_event_t, const Json&) {
            levels = std::max(levels, depth + 1);  // the object itself is at depth 0
            return true;
        });
    } catch (const Json::parse_error& error) {
        const std::string what = error.what();  // "[json.exception.parse_error.101] parse error at line 1, ..."
        return what.substr(what.find(']') + 2);
    }
    if (!parsed.is_object()) return format("it holds %s, not an object", parsed.type_name());
    if (levels > kMostLevels) return format("its values nest %d levels deep, more than %d", levels, kMostLevels);
    // Assigned only after all checks, so a refused text leaves the caller's object untouched.
    values = std::move(parsed);
    return "";
}

}  // namespace

Store::Store(std::string folder, std::shared_ptr<FileCalls> calls)
    : folder_(std::move(folder)),
      calls_(std::move(calls)),
      values_(std::make_unique<Json>(Json::object())),
      folderProblem_(prepareFolder(folder_)),
      failing_(!folderProblem_.empty()) {  // so that the first write that fails tells nothing new
    // The lock comes before the drafts and the file are touched. Throwing here skips the
    // destructor, so nothing is flushed into a folder that another store holds.
    if (lock_.emplace(folder_ + "/store.lock"); lock_->isHeldElsewhere()) throw StoreInUse(folder_);
    if (lock_->error() != 0) {
        log::error(
            format("Cannot lock \"%s/store.lock\": %s; a second copy of the game on this folder would not be noticed",
                   folder_.c_str(), reasonOf(lock_->error()).c_str()));
    }
    removeAbandonedDrafts(path());
    const FileContents contents = readFile(path());
    if (!contents.exists) return;
    // On either kind of problem values_ is still the empty object it began as.
    const std::string problem = contents.problem.empty() ? parse(contents.text, *values_) : contents.problem;
    if (!problem.empty()) setDamagedFileAside(" (" + problem + ")");
}

Store::~Store() {
    // The running write must settle failing_ first, because flush() decides by it whether to try
    // again.
    fileWriter().waitUntilIdle();
    flush();  // a write that failed is tried once more as the program ends
    // The queued task uses this store's members, so it must be done before they are destroyed.
    fileWriter().waitUntilIdle();
}

void Store::requireKinds(const std::map<std::string, Kind>& kinds) {
    for (const auto& [key, kind] : kinds) {
        const auto value = values_->find(key);
        const bool isBool = kind == Kind::Bool;
        // A missing key is fine, as the getters have a default for it.
        if (value == values_->end() || (isBool ? value->is_boolean() : value->is_number())) continue;
        // Put together before the values are cleared, since that invalidates the iterator.
        const std::string reason =
            format(" (\"%s\" is of type %s, not %s)", key.c_str(), value->type_name(), isBool ? "boolean" : "number");
        *values_ = Json::object();
        // One wrong value discards all the others too, so there is no need to check further keys.
        return setDamagedFileAside(reason);
    }
}

void Store::setDamagedFileAside(const std::string& reason) const {
    std::error_code error;
    std::string aside = path() + ".damaged";
    // The first free name is taken, so earlier damaged files are kept: ".damaged", then
    // ".damaged-2", ".damaged-3" and so on.
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = format("%s.damaged-%d", path().c_str(), number);
    }
    std::filesystem::rename(path(), aside, error);
    log::error("\"" + path() + "\" is damaged" + reason + "; " +
               (error ? "it cannot be set aside" : "it is now \"" + aside + "\""));
}

// A missing key gives null, which does not equal true; neither does the number 1.
bool Store::getBool(const std::string& key) const { return values_->value(key, Json()) == true; }

int Store::getInt(const std::string& key) const {
    const Json value = values_->value(key, Json());
    // Clamped as a double before the cast, which is undefined for values out of range: 3000000000
    // reads as 2147483647, and 2.7 as 2.
    return value.is_number() ? static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX)) : 0;
}

void Store::set(const std::string& key, const Json& value) {
    // A new key is created as null, so setting it to false or 0 still counts as a change.
    Json& held = (*values_)[key];
    changed_ = changed_ || held != value;
    held = value;
}

void Store::setBool(const std::string& key, bool value) { set(key, value); }

void Store::setInt(const std::string& key, int value) { set(key, value); }

void Store::flush() {
    // The exchange comes first, so changed_ is cleared whichever way this goes. After a failed
    // write, the text is queued again even if nothing changed.
    if (!std::exchange(changed_, false) && !failing_) return;
    // The text is made here, on the caller's side, so the writer does not read values_ while it is
    // being changed.
    fileWriter().add([this, number = ++lastFlush_, contents = values_->dump() + "\n"] {
        // If flushes 2 and 3 are queued while 1 is being written, 2 is skipped: 3 holds everything
        // it did.
        if (number == lastFlush_) write(contents);  // a slow disk skips to the latest
    });
}

void Store::write(const std::string& contents) {
    const int error = replaceFile(path(), contents, *calls_);
    // Only the change from working to failing is logged, and below it the change back, however
    // many writes fail in between.
    if (error != 0 && !failing_) {
        log::error(format("Cannot write \"%s\": %s; it is tried again at every change and as the game ends",
                          path().c_str(), reasonOf(error).c_str()));
    }
    if (error == 0 && failing_) log::error("\"" + path() + "\" can be written again");
    failing_ = error != 0;
}

}  // namespace engine
