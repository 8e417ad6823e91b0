/*
 * Replaces files atomically, locks them, and clears up drafts of processes that died.
 * replaceFile() writes a draft beside the target, syncs it, renames it over the target and syncs
 * the folder; these steps go through FileCalls and report failure through errno. The draft's name
 * carries the process id, by which removeAbandonedDrafts() later tells whether its writer still
 * runs.
 */
#include "engine/store/safe_file.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "engine/core/log.hpp"

namespace engine {
namespace {

bool writeAll(int file, std::string_view bytes, FileCalls& calls) {
    // A write may take only part: if 4 of 10 bytes went out, the other 6 are tried next. An
    // interrupted one took nothing and is repeated.
    while (!bytes.empty()) {
        const ssize_t written = calls.write(file, bytes);
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Returns the error number, or 0.
int writeWhole(const std::string& path, std::string_view contents, FileCalls& calls) {
    const int file = calls.create(path);
    if (file < 0) return errno;
    // The error is saved before close() can overwrite errno. The file is closed in either case,
    // and a failure to close counts only if nothing failed earlier.
    const int error = writeAll(file, contents, calls) && calls.sync(file) == 0 ? 0 : errno;
    return calls.close(file) == 0 || error != 0 ? error : errno;
}

/// Two copies of the game must not write into one draft.
std::string draftOf(const std::string& path, pid_t writer) { return format("%s.%d.new", path.c_str(), writer); }

}  // namespace

int FileCalls::create(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

ssize_t FileCalls::write(int file, std::string_view bytes) { return ::write(file, bytes.data(), bytes.size()); }

int FileCalls::sync(int file) { return ::fsync(file); }

int FileCalls::close(int file) { return ::close(file); }

int FileCalls::rename(const std::string& from, const std::string& to) { return std::rename(from.c_str(), to.c_str()); }

int FileCalls::syncFolder(const std::string& path) {
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return -1;
    const bool synced = ::fsync(folder) == 0 || errno == EINVAL;  // EINVAL: a file system that needs no such sync
    // Closing the folder may change errno, which the caller reads.
    const int error = errno;
    ::close(folder);
    errno = error;
    return synced ? 0 : -1;
}

int replaceFile(const std::string& path, std::string_view contents, FileCalls& calls) {
    // The draft lies in the target's folder, so the rename stays within one file system. For
    // "store.json" and process 812 it is "store.json.812.new".
    const std::string draft = draftOf(path, getpid());
    int error = writeWhole(draft, contents, calls);
    // Only a draft that is wholly written and synced may take the target's name.
    if (error == 0 && calls.rename(draft, path) != 0) error = errno;
    if (error != 0) {
        std::remove(draft.c_str());
        return error;
    }
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // If this fails, the error is returned although the new contents are already in place.
    return calls.syncFolder(folder.empty() ? "." : folder) == 0 ? 0 : errno;
}

FileLock::FileLock(const std::string& path) : file_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (file_ < 0) {
        const int refused = errno;
        file_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);  // a lock needs no right to write
        if (file_ < 0) {
            error_ = refused;  // the reason to tell, as where a missing file could not be made
            return;
        }
    }
    if (flock(file_, LOCK_EX | LOCK_NB) == 0) return;  // it does not wait, so no signal breaks it off
    // EWOULDBLOCK means another open holds the lock; other failures go to error_. Both are read
    // before close() can change errno.
    heldElsewhere_ = errno == EWOULDBLOCK;
    if (!heldElsewhere_) error_ = errno;
    ::close(std::exchange(file_, -1));
}

FileLock::~FileLock() {
    if (file_ >= 0) ::close(file_);
}

void removeAbandonedDrafts(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string fileName = file.filename().string();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(fileName + ".")) continue;
        const pid_t writer = std::atoi(name.c_str() + fileName.size() + 1);
        // Rebuilding the name rejects files such as "store.json.damaged", where atoi gives 0.
        // Signal 0 sends nothing and only asks whether the process exists. Just ESRCH says it is
        // gone: EPERM means it runs under another user. The id must be above 0, since kill() takes
        // other values for groups of processes.
        if (writer > 0 && name == draftOf(fileName, writer) && kill(writer, 0) != 0 && errno == ESRCH) {
            std::filesystem::remove(entry.path(), error);
        }
    }
}

}  // namespace engine
