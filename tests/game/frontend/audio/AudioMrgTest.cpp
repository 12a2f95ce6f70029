/*
 * Checks the sound manager against a real mixer: how stored switches are read, what each switch
 * writes, which manager is the instance, and how effects, music and button clicks start and stop.
 * The switches are static calls on AudioMrg, while playing goes through the manager a test makes
 * with MakeManager. Results are read back from the mixer's parameters, the in-memory prefs, the
 * shock counter and the manager's pool.
 */
#include <optional>

#include "AudioFixture.h"
#include "engine/core/Log.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/SceneObject.h"
#include "framework/ui/Audio.h"
#include "game/frontend/audio/AudioSource.h"
#include "game/frontend/audio/ButtonSound.h"
#include "game/frontend/audio/MusicSource.h"

namespace cf {
namespace {

using AudioMrgTest = test::AudioFixture;

// One value is stored under all three switch keys, and one answer is expected from all three.
struct StoredSwitchCase {
    std::optional<int> stored;  // nothing: the key is missing
    bool on;
};

class StoredSwitches : public test::AudioFixture, public ::testing::WithParamInterface<StoredSwitchCase> {};

TEST_P(StoredSwitches, OnlyAStoredOneOrNothingIsOn) {
    const auto [stored, on] = GetParam();
    if (stored) {
        prefs.SetInt("isSoundActive", *stored);
        prefs.SetInt("isMusicActive", *stored);
        prefs.SetInt("isVibrateActive", *stored);
    }
    // Made only after the prefs are written, because its start applies them. A stored 2, for
    // example, must read as off and leave both volumes at -80.
    MakeManager();
    EXPECT_EQ(AudioMrg::isSoundActive(), on);
    EXPECT_EQ(AudioMrg::isMusicActive(), on);
    EXPECT_EQ(AudioMrg::isVibrateActive(), on);
    // Parameter gives 999 when the mixer has no such name, so a missing parameter can't pass for
    // either level.
    EXPECT_EQ(Parameter("SoundVolume"), on ? 20.0f : -80.0f) << "applied when the manager starts";
    EXPECT_EQ(Parameter("MusicVolume"), on ? 15.0f : -80.0f);
}

// The 2 and the -1 rule out reading any non-zero value as on: only 1 or a missing key counts.
INSTANTIATE_TEST_SUITE_P(AudioMrg, StoredSwitches,
                         ::testing::Values(StoredSwitchCase{std::nullopt, true}, StoredSwitchCase{1, true},
                                           StoredSwitchCase{0, false}, StoredSwitchCase{2, false},
                                           StoredSwitchCase{-1, false}));

TEST_F(AudioMrgTest, TogglingSwitchesStoresAndAppliesThem) {
    MakeManager();
    AudioMrg::ToggleSound();
    EXPECT_EQ(Parameter("SoundVolume"), -80.0f);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs.GetInt("isSoundActive", -1), 0);
    AudioMrg::ToggleSound();
    EXPECT_EQ(Parameter("SoundVolume"), 20.0f);
    EXPECT_EQ(prefs.GetInt("isSoundActive", -1), 1);

    AudioMrg::ToggleMusic();
    EXPECT_EQ(Parameter("MusicVolume"), -80.0f);
    EXPECT_EQ(prefs.GetInt("isMusicActive", -1), 0);
    EXPECT_EQ(Parameter("SoundVolume"), 20.0f) << "music has its own parameter";
    AudioMrg::ToggleMusic();
    EXPECT_EQ(Parameter("MusicVolume"), 15.0f);
    EXPECT_EQ(prefs.GetInt("isMusicActive", -1), 1);
}

TEST_F(AudioMrgTest, VibrationFollowsItsSwitch) {
    AudioMrg& manager = MakeManager();
    manager.PhoneShock();
    EXPECT_EQ(shocks, 1);
    // Takes the wanted state as an argument, unlike the sound and music toggles, which flip the
    // current one. The counter stays at 1 while vibration is off.
    AudioMrg::ToggleVibrate(false);
    EXPECT_EQ(prefs.GetInt("isVibrateActive", -1), 0);
    manager.PhoneShock();
    EXPECT_EQ(shocks, 1);
    AudioMrg::ToggleVibrate(true);
    EXPECT_EQ(prefs.GetInt("isVibrateActive", -1), 1);
    manager.PhoneShock();
    EXPECT_EQ(shocks, 2);
}

TEST_F(AudioMrgTest, TheLastManagerMadeIsTheInstanceUntilItIsDestroyed) {
    AudioMrg& first = MakeManager();
    EXPECT_EQ(AudioMrg::instance(), &first);
    AudioMrg& second = MakeManager();
    EXPECT_EQ(AudioMrg::instance(), &second);
    second.DestroyOwner();
    scene->FlushDestroyed();
    // The first manager is still alive here, but the instance does not fall back to it.
    EXPECT_EQ(AudioMrg::instance(), nullptr);

    LogCapture log;
    const bool before = AudioMrg::isSoundActive();
    // With no instance the static switch still flips, and a log line naming the key is expected.
    AudioMrg::ToggleSound();
    EXPECT_NE(AudioMrg::isSoundActive(), before) << "the switch still changes for this run";
    EXPECT_TRUE(log.Contains("isSoundActive"));
}

// The framework's sound switch writes 0 or -80 dB on the same mixer; whichever writes last
// wins, and every sound the manager plays puts its own level back.
TEST_F(AudioMrgTest, TheFrameworkSwitchAndTheManagerShareTheMixer) {
    AudioMrg& manager = MakeManager();
    ReactiveProperty<bool> stored(false);
    // The level passes through four writes: binding the false value gives -80, playing a sound
    // puts back the manager's 20, setting the value to true gives the framework's 0, and toggling
    // the manager's own switch, which was on, gives -80 again.
    Audio::Instance().Bind(stored);
    EXPECT_EQ(Parameter("SoundVolume"), -80.0f);
    manager.PlaySound(AudioClipPath::get_coin, false);
    EXPECT_EQ(Parameter("SoundVolume"), 20.0f);
    stored.SetValue(true);
    EXPECT_EQ(Parameter("SoundVolume"), 0.0f);
    AudioMrg::ToggleSound();
    EXPECT_EQ(Parameter("SoundVolume"), -80.0f);
}

TEST_F(AudioMrgTest, AMissingSoundIsReportedOnceAndPlaysSilence) {
    AudioMrg& manager = MakeManager();
    LogCapture log;
    manager.PlaySound("no_such_sound", false);
    manager.PlaySound("no_such_sound", true);
    // Two requests, one of them looping, leave a single line in the log, yet each takes a source
    // of its own.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("no_such_sound.ogg"));
    EXPECT_EQ(manager.Pool().InUseCount(), 2u) << "a source is still taken";
    EXPECT_FALSE(manager.IsPlaying("no_such_sound"));
    EXPECT_EQ(Parameter("SoundVolume"), 20.0f);
}

TEST_F(AudioMrgTest, SoundsAreFoundStoppedAndAskedAboutByName) {
    AudioMrg& manager = MakeManager();
    NextFrame();
    manager.PlaySound(AudioClipPath::game_freeze, true);
    manager.PlaySound(AudioClipPath::game_poison, true);
    EXPECT_TRUE(manager.IsPlaying(AudioClipPath::game_freeze));
    EXPECT_FALSE(manager.IsPlaying(AudioClipPath::game_boost)) << "never asked for";
    EXPECT_FALSE(manager.IsMute(AudioClipPath::game_freeze));
    // A sound that was never asked for also counts as not muted, so a false here doesn't mean that
    // it is playing.
    EXPECT_FALSE(manager.IsMute(AudioClipPath::game_boost));

    manager.StopSound(AudioClipPath::game_freeze);
    EXPECT_FALSE(manager.IsPlaying(AudioClipPath::game_freeze));
    EXPECT_TRUE(manager.IsPlaying(AudioClipPath::game_poison));
}

TEST_F(AudioMrgTest, TheMusicLoopsOnOneChildThatANewTrackReplaces) {
    AudioMrg& manager = MakeManager();
    // Nothing has called PlayMusic yet: the manager starts the music itself.
    ASSERT_NE(manager.Music(), nullptr);
    EXPECT_EQ(manager.Music()->OwnerName(), "bgm");
    EXPECT_EQ(manager.Music()->Owner().Parent(), &manager.Owner());
    EXPECT_TRUE(manager.Music()->Loop());
    EXPECT_TRUE(manager.Music()->IsPlaying());
    EXPECT_TRUE(mixer->IsMusicPlaying());

    MusicSource* old = manager.Music();
    manager.PlayMusic(AudioClipPath::bgm, true);
    // The flush completes pending destruction before the children are counted. From here on the
    // old pointer may only be compared, not followed.
    scene->FlushDestroyed();
    EXPECT_NE(manager.Music(), old);
    EXPECT_TRUE(manager.Music()->IsPlaying());
    EXPECT_EQ(manager.Owner().ChildCount(), 1u);

    // Stopping by name reaches the music too, not only the pooled effects.
    manager.StopSound(AudioClipPath::bgm);
    EXPECT_FALSE(mixer->IsMusicPlaying());
}

TEST_F(AudioMrgTest, AButtonWithButtonSoundClicks) {
    AudioMrg& manager = MakeManager();
    Subject<Unit> clicks;
    SceneObject& button = scene->CreateObject("button");
    button.AddComponent<ButtonSound>(clicks.AsObservable());
    button.AddComponent<ButtonSound>();  // no button: nothing to listen to

    clicks.OnNext(Unit{});
    // The pool looks a sound up by the full path of its file, not by its short name.
    ASSERT_NE(manager.Pool().FirstInUse((test::SoundsFolder() / "click_btn.ogg").string()), nullptr);
    EXPECT_EQ(manager.Pool().InUseCount(), 1u);

    button.Destroy();
    scene->FlushDestroyed();
    // The subject outlives the button and still sends, so a listener left behind would take a
    // second source.
    clicks.OnNext(Unit{});
    EXPECT_EQ(manager.Pool().InUseCount(), 1u) << "the listener went with its object";
}

TEST_F(AudioMrgTest, AButtonClickWithNoManagerIsQuiet) {
    Subject<Unit> clicks;
    scene->CreateObject("button").AddComponent<ButtonSound>(clicks.AsObservable());
    // The click itself is the test: it must get through without an instance to play it.
    clicks.OnNext(Unit{});
    EXPECT_EQ(AudioMrg::instance(), nullptr);
}

}  // namespace
}  // namespace cf
