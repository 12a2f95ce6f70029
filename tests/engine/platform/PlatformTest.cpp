/*
 * Builds whole Platform objects with different options and checks which parts exist: window,
 * renderer, text, audio and input. Further tests cover the system language and the refusal of an
 * empty URL. SDL takes its video driver and language from environment variables, which the whole
 * test process shares, so tests that change them put them back. The fixture selects the headless
 * drivers in SetUp, before a test creates its platform.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/core/Log.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemLocale.h"

namespace cf {
namespace {

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override { test::UseHeadlessDrivers(); }
};

TEST_F(PlatformTest, HeadlessMakesNoWindowAndStillTakesInput) {
    auto platform = Platform::Create({.Headless = true, .Audio = false});
    ASSERT_NE(platform, nullptr);
    EXPECT_TRUE(platform->IsHeadless());
    EXPECT_EQ(platform->GetWindow(), nullptr);
    EXPECT_EQ(platform->GetRenderer(), nullptr);
    // Text goes with the renderer: with no off-screen size there is neither, and the next test,
    // which gives a size, gets both.
    EXPECT_EQ(platform->Text(), nullptr);
    EXPECT_FALSE(platform->Context().HasVideo());
    EXPECT_TRUE(platform->Audio().IsSilent());
    // An injected press is reported by the next PollEvents, even with no window to receive it.
    platform->Events().InjectPress({10, 10});
    EXPECT_TRUE(platform->Events().PollEvents().LeftWentDown);
}

TEST_F(PlatformTest, HeadlessCanDrawOffscreen) {
    auto platform = Platform::Create({.Headless = true, .OffscreenSize = glm::ivec2(90, 160), .Audio = false});
    ASSERT_NE(platform, nullptr);
    ASSERT_NE(platform->GetRenderer(), nullptr);
    EXPECT_EQ(platform->GetRenderer()->OutputSize(), glm::ivec2(90, 160));
    ASSERT_NE(platform->Text(), nullptr);
    EXPECT_GT(platform->Text()->Measure("Hi", {.Size = 20}).x, 0);
}

TEST_F(PlatformTest, WindowedRunHasEverything) {
    // The default options give a window of 540 by 960, and the renderer and the event state must
    // agree on that size.
    auto platform = Platform::Create();
    ASSERT_NE(platform, nullptr);
    ASSERT_NE(platform->GetWindow(), nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(platform->GetWindow()->Raw()), "cellfront");
    EXPECT_TRUE(SDL_GetWindowFlags(platform->GetWindow()->Raw()) & SDL_WINDOW_RESIZABLE);
    ASSERT_NE(platform->GetRenderer(), nullptr);
    EXPECT_EQ(platform->GetRenderer()->OutputSize(), glm::ivec2(540, 960));
    EXPECT_EQ(platform->Events().PollEvents().WindowSize, glm::ivec2(540, 960));
    EXPECT_FALSE(platform->Audio().IsSilent());
    EXPECT_GE(platform->Clock().Lap(), 0.0);
}

// At quit the audio device is left open for the system to close with the process; the process
// still ends as it should, the audio thread running until then.
TEST_F(PlatformTest, AudioLeftToExitStillEndsTheProcessCleanly) {
    // The block runs in a child process, so its exit doesn't end the test run. Code 2 marks a
    // platform that came up without sound, which keeps that case from passing as a clean exit.
    // LeaveAudioToExit has to come before the reset, since the platform is gone afterwards.
    EXPECT_EXIT(
        {
            auto platform = Platform::Create();
            if (!platform || platform->Audio().IsSilent()) std::exit(2);
            platform->LeaveAudioToExit();
            platform.reset();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(PlatformTest, NoVideoIsAClearErrorUnlessHeadless) {
    // SDL looks up this name when video starts. The windowed platform fails on it, while the
    // headless one, with no off-screen size, is still created.
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    LogCapture log;
    auto windowed = Platform::Create();
    auto headless = Platform::Create({.Headless = true, .Audio = false});
    // Put back as soon as both platforms have been tried, because the variable outlives this test.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_EQ(windowed, nullptr);
    EXPECT_TRUE(log.Contains("Can't start SDL video"));
    EXPECT_NE(headless, nullptr);
}

// SDL reads the language from the environment on Linux.
class SystemLanguageTest : public test::SdlTest {
protected:
    void SetUp() override {
        test::SdlTest::SetUp();
        for (const char* name : {"LANG", "LANGUAGE"}) {
            const char* value = std::getenv(name);
            // An unset variable is kept as nullopt, apart from one set to an empty string, so that
            // TearDown can unset it again rather than leave it empty.
            _saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : _saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        test::SdlTest::TearDown();
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

TEST_F(SystemLanguageTest, GivesTheLanguageCodeOrNothing) {
    // LANGUAGE is cleared first because SDL reads it too: a value left there could answer in the
    // last case, where LANG is unset. Region and encoding are cut off, so zh_CN.UTF-8 becomes zh.
    unsetenv("LANGUAGE");
    setenv("LANG", "zh_CN.UTF-8", 1);
    EXPECT_EQ(SystemLanguage(), "zh");
    setenv("LANG", "en_GB", 1);
    EXPECT_EQ(SystemLanguage(), "en");
    unsetenv("LANG");
    EXPECT_EQ(SystemLanguage(), "");
}

TEST(OpenUrl, AnEmptyAddressIsRefusedWithAMessage) {
    LogCapture log;
    EXPECT_FALSE(OpenUrl(""));
    EXPECT_TRUE(log.Contains("empty URL"));
}

}  // namespace
}  // namespace cf
