#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/platform/SdlContext.h"

namespace cf::test {

// The drivers every platform test runs with: no display, no sound card, software drawing.
// ctest sets them too; setting them here keeps a test binary run by hand the same.
inline void UseHeadlessDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
}

// SDL started for one test.
class SdlTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseHeadlessDrivers();
        _sdl = SdlContext::Create();
        ASSERT_NE(_sdl, nullptr);
    }
    void TearDown() override { _sdl.reset(); }

    std::unique_ptr<SdlContext> _sdl;
};

// A fresh directory under the system's temporary directory, removed with the object.
class TempDir {
public:
    TempDir() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '_');
        _path = std::filesystem::temp_directory_path() / ("cf-platform-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() { std::filesystem::remove_all(_path); }
    std::string File(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

}  // namespace cf::test
