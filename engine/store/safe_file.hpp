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
};

/// Gives the file new contents so that, whenever it fails or the process dies, the old or the new file is there whole.
/// On failure it logs the reason and returns false.
bool replaceFile(const std::string& path, std::string_view contents, FileCalls& calls);

/// An exclusive lock on a file, held while this lives. The kernel frees it when the process dies, so none is ever left
/// behind. It belongs to this open of the file: a second lock of the same file fails, in the same process too.
class FileLock {
public:
    /// Makes the file where it is missing. Where it cannot be opened or locked at all, it holds nothing.
    explicit FileLock(const std::string& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    /// Whether another open of the file holds its lock, so that this one could not take it.
    [[nodiscard]] bool isHeldElsewhere() const { return heldElsewhere_; }

private:
    int file_ = -1;
    bool heldElsewhere_ = false;
};

/// Removes the drafts of `path` that processes which are gone left behind when they were killed in mid-write.
void removeAbandonedDrafts(const std::string& path);

}  // namespace engine
