/*
 * Plays drag gestures through a BotFinger and checks, frame by frame, what an EventPump reports
 * back. The finger and the test share one pump: the finger feeds it, and PlayFrames reads it as a
 * game loop would. Play accepts a gesture, and the Update calls that follow spread its events over
 * the coming frames.
 */
#include "app/battle/BotFinger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/EventPump.h"

namespace cf {
namespace {

// What the pointer did in each frame, as the input layer sees it: "down@x,y", "move@x,y",
// "up@x,y" or "-".
std::vector<std::string> PlayFrames(BotFinger& finger, EventPump& pump, int frames) {
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
        // Update goes before PollEvents so that what the finger sends is seen in the same frame;
        // the press is expected in the very first one.
        finger.Update();
        const InputState& state = pump.PollEvents();
        const std::string at = "@" + std::to_string(static_cast<int>(state.MousePosition.x)) + "," +
                               std::to_string(static_cast<int>(state.MousePosition.y));
        if (state.LeftWentDown) seen.push_back("down" + at);
        else if (state.LeftWentUp) seen.push_back("up" + at);
        else if (state.MouseDelta != glm::vec2(0.0f)) seen.push_back("move" + at);
        else seen.push_back("-");
    }
    return seen;
}

TEST(BotFinger, PressesDragsAndReleasesAFewFramesApart) {
    EventPump pump;
    BotFinger finger(pump);
    ASSERT_TRUE(finger.Play({{100, 900}, {200, 700}, {360, 300}}));
    const std::vector<std::string> expected = {
        "down@100,900", "-", "-", "-", "-", "-", "move@200,700", "-", "-", "-", "-", "-",
        "move@360,300", "-", "-", "-", "-", "-", "up@360,300",   "-"};
    ASSERT_EQ(BotFinger::FRAMES_BETWEEN_EVENTS, 6);
    EXPECT_EQ(PlayFrames(finger, pump, 20), expected);
    EXPECT_FALSE(finger.IsBusy());
}

TEST(BotFinger, PlaysOneGestureAtATime) {
    EventPump pump;
    BotFinger finger(pump);
    EXPECT_FALSE(finger.Play({}));
    ASSERT_TRUE(finger.Play({{10, 10}, {20, 20}}));
    EXPECT_FALSE(finger.Play({{30, 30}, {40, 40}}));
    // With two points the press falls in frame 0, the move in frame 6 and the release in frame 12,
    // so 13 frames just finish the gesture.
    PlayFrames(finger, pump, 2 * BotFinger::FRAMES_BETWEEN_EVENTS + 1);
    EXPECT_FALSE(finger.IsBusy());
    EXPECT_TRUE(finger.Play({{30, 30}, {40, 40}}));
}

}  // namespace
}  // namespace cf
