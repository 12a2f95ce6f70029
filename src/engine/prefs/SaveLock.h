#pragma once

#include <filesystem>
#include <string>

namespace cf {

// An exclusive advisory lock (flock) on "<save>.lock" beside a save, held for as long as the
// object lives, so that a second copy of the game on the same save can tell it is second. The
// lock file itself stays; it holds nothing.
//
// Movable, not copyable; the moved-from lock holds nothing.
class SaveLock {
public:
    enum class Result {
        Held,     // ours until destroyed
        Taken,    // another process holds it
        Failed,   // no lock file could be made or locked (see Error())
    };

    SaveLock() = default;
    // Tries once, without waiting.
    explicit SaveLock(const std::filesystem::path& save);
    SaveLock(SaveLock&& other) noexcept;
    SaveLock& operator=(SaveLock&& other) noexcept;
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

    Result Outcome() const { return _result; }
    const std::string& Error() const { return _error; }
    static std::filesystem::path FileFor(const std::filesystem::path& save);

private:
    void Release();

    int _fd = -1;
    Result _result = Result::Failed;
    std::string _error;
};

}  // namespace cf
