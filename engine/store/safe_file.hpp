#pragma once

#include <sys/types.h>

#include <string>

namespace engine {

/// The system calls that replacing a file takes. Tests make each of them fail in turn.
class FileCalls {
public:
    virtual ~FileCalls() = default;

    virtual int create(const std::string& path);
    virtual ssize_t write(int file, std::string_view bytes);
    virtual int sync(int file);
    virtual int close(int file);
    virtual int rename(const std::string& from, const std::string& to);
    /// Makes the folder's entries, a rename among them, survive a power cut.
    virtual int syncFolder(const std::string& path);
};

/// Gives the file new contents so that, whenever it fails or the process dies, the old or the new file is there whole.
/// Returns 0, or the error number of the step that failed.
[[nodiscard]] int replaceFile(const std::string& path, std::string_view contents, FileCalls& calls);

/// An exclusive lock on a file, held while this lives. The kernel frees it when the process dies, so none is ever left
/// behind. It belongs to this open of the file: a second lock of the same file fails, in the same process too.
class FileLock {
public:
    /// Makes the file where it is missing. A file that may only be read is locked as well. Where it cannot be opened or
    /// locked at all, it holds nothing.
    explicit FileLock(const std::string& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    /// Whether another open of the file holds its lock, so that this one could not take it.
    [[nodiscard]] bool isHeldElsewhere() const { return heldElsewhere_; }
    /// Why no lock is held where none is held elsewhere either; otherwise 0.
    [[nodiscard]] int error() const { return error_; }

private:
    int file_ = -1;
    bool heldElsewhere_ = false;
    int error_ = 0;
};

/// Removes the drafts of `path` that processes which are gone left behind when they were killed in mid-write.
void removeAbandonedDrafts(const std::string& path);

}  // namespace engine
