/*
 * Ties an flock to an object's lifetime: the constructor opens the lock file and tries the lock
 * once, and the open descriptor is then the lock. Moves hand the descriptor over, and Release()
 * closes it.
 */
#include "engine/prefs/SaveLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace cf {

std::filesystem::path SaveLock::FileFor(const std::filesystem::path& save) {
    auto lock = save;
    // Appends rather than replacing the extension: "a.sav" gives "a.sav.lock".
    lock += ".lock";
    return lock;
}

SaveLock::SaveLock(const std::filesystem::path& save) {
    // Close-on-exec: a process the game starts must not keep the save locked after it quits.
    _fd = open(FileFor(save).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (_fd < 0) {
        _error = std::strerror(errno);
        return;
    }
    if (flock(_fd, LOCK_EX | LOCK_NB) == 0) {
        _result = Result::Held;
        return;
    }
    // Copied before Release(), whose close() may overwrite errno.
    int error = errno;
    _result = error == EWOULDBLOCK ? Result::Taken : Result::Failed;
    _error = std::strerror(error);
    Release();
}

SaveLock::SaveLock(SaveLock&& other) noexcept
    : _fd(std::exchange(other._fd, -1)), _result(other._result), _error(std::move(other._error)) {}

SaveLock& SaveLock::operator=(SaveLock&& other) noexcept {
    if (this != &other) {
        // Drops the lock held here first, otherwise its descriptor would leak.
        Release();
        _fd = std::exchange(other._fd, -1);
        _result = other._result;
        _error = std::move(other._error);
    }
    return *this;
}

SaveLock::~SaveLock() { Release(); }

void SaveLock::Release() {
    if (_fd >= 0) close(_fd);
    // Makes a repeated call harmless.
    _fd = -1;
}

}  // namespace cf
