#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

/// Silences standard error while it lives. The system's sound and window libraries print a screenful for each device
/// that they try in vain, which would bury the one line that tells the user what is wrong.
class Hush {
public:
    Hush() : saved_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_;
};

}  // namespace engine
