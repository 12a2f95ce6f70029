/*
 * Checks a labelled toggle with its sliding knob, and the settings window that holds such toggles.
 * A tap goes through the canvas to the slider's button, flips the toggle's value and starts an
 * animation of the track colour and then the knob; Setup and enabling show the value without
 * animating. The fixture wires the parts together in its constructor, and a test must call Setup
 * before it taps the slider. The window tests build on the same fixture and watch how showing and
 * hiding change the game's time scale.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "WidgetFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "framework/ui/SettingsWindowUI.h"
#include "framework/ui/ToggleElementUI.h"
#include "framework/ui/ToggleSliderUI.h"

namespace cf {
namespace {

// ON and OFF differ in red, green and blue, so a wrong blend shows in each of the three channels.
const glm::vec4 ON{0.2f, 0.8f, 0.4f, 1.0f};
const glm::vec4 OFF{0.6f, 0.6f, 0.6f, 1.0f};
constexpr float STEP_SECONDS = 0.5f;  // each of the two animation steps

// A labelled switch: a track with a knob between two markers 60 units apart, centred on
// the canvas.
struct ToggleFixture : test::WidgetFixture {
    // The initialisers run in this order and use the members before them. The slider sits under
    // the element, and the knob and markers under the slider, so what happens to the element
    // reaches them too.
    SceneObject& element = Element("sound");
    ToggleElementUI& toggle = element.AddComponent<ToggleElementUI>();
    UiText& label = Element("label", &element).AddComponent<UiText>();
    SceneObject& sliderObject = Element("slider", &element);
    UiImage& track = sliderObject.AddComponent<UiImage>();
    UiButton& button = sliderObject.AddComponent<UiButton>();
    ToggleSliderUI& slider = sliderObject.AddComponent<ToggleSliderUI>();
    UiRect& knob = UiRect::On(Element("knob", &sliderObject));
    UiRect& onMarker = UiRect::On(Element("on", &sliderObject));
    UiRect& offMarker = UiRect::On(Element("off", &sliderObject));

    ToggleFixture() {
        UiRect::On(sliderObject).Place({0.5f, 0.5f}, {120, 60});
        knob.Place({0.5f, 0.5f}, {50, 50});
        // The last argument is the offset from the centre, so the markers lie at x +30 for on and
        // -30 for off.
        onMarker.Place({0.5f, 0.5f}, {0, 0}, {30, 0});
        offMarker.Place({0.5f, 0.5f}, {0, 0}, {-30, 0});
        slider.SetBackground(track);
        slider.SetPointer(knob, onMarker, offMarker);
        toggle.SetLabel(label, "Sound");
        toggle.SetSlider(slider);
        toggle.SetColors(ON, OFF);
        toggle.SetAnimationDuration(STEP_SECONDS);
    }

    // Measured from the canvas centre, so the knob rests at 30 when on and at -30 when off.
    float KnobX() const { return knob.CanvasPosition().x - canvas.Size().x * 0.5f; }
    // Aims at the canvas centre, where the 120 x 60 slider lies, so the tap hits it wherever the
    // knob is.
    void TapSlider() { Tap(canvas.CanvasToScreen(canvas.Size() * 0.5f)); }
};

void ExpectColor(const glm::vec4& actual, const glm::vec4& expected, const char* when) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << when << ", channel " << i;
}

TEST_F(ToggleFixture, SetupShowsTheValueAtOnceAndWritesTheLabel) {
    toggle.Setup(true);
    EXPECT_TRUE(toggle.Toggle().Value());
    EXPECT_EQ(label.Text(), "Sound");
    // No frame has run since Setup, so the colour and knob were set directly.
    ExpectColor(track.GetColor(), ON, "at once");
    EXPECT_NEAR(KnobX(), 30.0f, 1e-3f);

    toggle.Setup(false);
    ExpectColor(track.GetColor(), OFF, "set up again");
    EXPECT_NEAR(KnobX(), -30.0f, 1e-3f);
}

// The sequence lasts two steps: colour, then knob, eased in-out cubic over the whole. Sampled
// at quarter times while game time stands still, since the switch runs on real time.
TEST_F(ToggleFixture, ClickFlipsTheValueAndAnimatesColourThenKnob) {
    toggle.Setup(true);
    time.SetTimeScale(0.0f);
    TapSlider();
    EXPECT_FALSE(toggle.Toggle().Value());
    // Made in the release frame, the sequence first moves in the frame after it.
    double elapsed = 0.0;

    struct Sample {
        double At;
        float Colour;  // progress of the colour step
        float Knob;    // progress of the knob step
    };
    const float total = 2.0f * STEP_SECONDS;
    // Eases the time over the whole sequence first and then splits it into steps. At 0.25 s of 1 s
    // the cubic gives 4 * 0.25^3 = 0.0625, so the colour is at 0.0625 / 0.5 = 0.125 and the knob
    // at 0. At 0.75 s it gives 0.9375, so the colour is done and the knob is at (0.9375 - 0.5) /
    // 0.5 = 0.875.
    auto expected = [total](double at) {
        const float eased = EaseValue(Ease::InOutCubic, static_cast<float>(at) / total) * total;
        return Sample{at, std::clamp(eased / STEP_SECONDS, 0.0f, 1.0f),
                      std::clamp((eased - STEP_SECONDS) / STEP_SECONDS, 0.0f, 1.0f)};
    };
    for (double at : {0.25, 0.5, 0.75, 1.0}) {
        // Runs just the time since the last sample. A quarter second is exactly 16 frames of 1/64
        // s, so no rounding builds up.
        RunFor(at - elapsed);
        elapsed = at;
        const Sample sample = expected(at);
        ExpectColor(track.GetColor(), glm::mix(ON, OFF, sample.Colour), "colour");
        // Turning off moves the knob 60 units from +30 to -30; at 0.75 s that is 30 - 60 * 0.875 =
        // -22.5.
        EXPECT_NEAR(KnobX(), 30.0f - 60.0f * sample.Knob, 0.01f) << "at " << at << " s";
    }
    EXPECT_NEAR(expected(0.25).Colour, 0.125f, 1e-4f) << "slow start";
    EXPECT_NEAR(expected(0.75).Knob, 0.875f, 1e-4f) << "slow end";
    ExpectColor(track.GetColor(), OFF, "at the end");
    EXPECT_NEAR(KnobX(), -30.0f, 1e-3f);
}

TEST_F(ToggleFixture, SetupAgainEndsThePreviousSubscriptions) {
    toggle.Setup(true);
    toggle.Setup(true);
    TapSlider();
    // If the first Setup's subscription were still alive, the click would flip the value twice and
    // leave it at true.
    EXPECT_FALSE(toggle.Toggle().Value()) << "one click flips once";
}

TEST_F(ToggleFixture, EnablingShowsTheCurrentValueAtOnce) {
    toggle.Setup(false);
    TapSlider();
    // Stops a quarter of the way through the one-second animation, while the colour is still
    // changing.
    RunFor(0.25);
    element.SetActive(false);
    element.SetActive(true);
    // The tap already made the value true, so enabling puts the knob at the on side and not where
    // the animation had left it.
    EXPECT_NEAR(KnobX(), 30.0f, 1e-3f);
    ExpectColor(track.GetColor(), ON, "on enable");
    RunFor(1.0);
    EXPECT_NEAR(KnobX(), 30.0f, 1e-3f) << "the interrupted animation does not come back";
}

TEST_F(ToggleFixture, DestroyedElementNoLongerListensToTheSlider) {
    toggle.Setup(false);
    // Takes the slider out of the element first, so it outlives the element and can still be
    // tapped.
    UiRect::On(sliderObject).SetParent(&root);
    element.Destroy();
    // Carries out the destruction before the tap is sent.
    Frame();
    TapSlider();
    RunFor(1.0);
    EXPECT_NEAR(KnobX(), -30.0f, 1e-3f) << "nobody turned the switch";
}

struct SettingsFixture : ToggleFixture {
    SceneObject& windowObject = Element("settings");
    SettingsWindowUI& window = windowObject.AddComponent<SettingsWindowUI>();
    // Puts an image and then a button on the same object; Owner() leads from the image back to
    // that object.
    UiButton& close = Element("close", &windowObject).AddComponent<UiImage>().Owner().AddComponent<UiButton>();

    SettingsFixture() {
        // Places the button 400 units above the centre, well clear of the slider, so that a tap
        // reaches just one of them.
        UiRect::On(close.Owner()).Place({0.5f, 0.5f}, {80, 80}, {0, 400});
        window.SetCloseButton(close);
        window.SetToggles(toggle, toggle);
        windowObject.SetActive(false);
        // A scale other than 1 tells restoring the earlier scale apart from resetting it to normal
        // speed.
        time.SetTimeScale(0.5f);
    }
};

TEST_F(SettingsFixture, ShowStopsGameTimeAndHideRestoresIt) {
    window.Show();
    EXPECT_TRUE(windowObject.ActiveSelf());
    EXPECT_EQ(time.TimeScale(), 0.0f);
    // Time already stands still here. Remembering the scale again would store 0, and Hide would
    // then leave the game stopped.
    window.Show();
    window.Hide();
    EXPECT_FALSE(windowObject.ActiveSelf());
    EXPECT_EQ(time.TimeScale(), 0.5f) << "a second Show does not remember the stopped scale";
}

TEST_F(SettingsFixture, CloseButtonHides) {
    window.Show();
    // Same 400 unit offset as the button's placement. The tap works although Show has stopped game
    // time.
    Tap(canvas.CanvasToScreen(canvas.Size() * 0.5f + glm::vec2(0, 400)));
    EXPECT_FALSE(window.IsShown());
    EXPECT_FALSE(windowObject.ActiveSelf());
    EXPECT_EQ(time.TimeScale(), 0.5f);
}

}  // namespace
}  // namespace cf
