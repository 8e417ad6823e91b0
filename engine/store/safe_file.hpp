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

/// Removes the drafts of `path` that processes which are gone left behind when they were killed in mid-write.
void removeAbandonedDrafts(const std::string& path);

}  // namespace engine
