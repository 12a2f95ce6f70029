/*
 * Pins down when the manager's pool hands out an old source and when it makes a new one. Finished
 * sources are gathered once per frame and not while the mixer is paused, so the tests stop
 * sources, call NextFrame and compare the address Play returns with those they kept. The sources
 * share one looping clip, and the count of source objects shows whether a new one was made.
 */
#include <vector>

#include "AudioFixture.h"
#include "engine/scene/SceneObject.h"
#include "game/frontend/audio/AudioSource.h"

namespace cf {
namespace {

class AudioSourcePoolTest : public test::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function. Going on would
        // dereference a mixer that may be missing.
        if (HasFatalFailure()) return;
        manager = &MakeManager();
        clip = &mixer->LoadChunk((test::SoundsFolder() / "click_btn.ogg").string());
        ASSERT_FALSE(clip->Empty());
        NextFrame();
    }

    // Looping, so a sound is still playing whatever the real time the test takes.
    std::vector<AudioSource*> PlayLooping(int count) {
        std::vector<AudioSource*> sources;
        for (int i = 0; i < count; ++i) sources.push_back(&manager->Pool().Play(*clip, true));
        return sources;
    }

    // Counts by name, because the manager's music object is a child of the same owner.
    std::size_t SourceObjects() const {
        std::size_t count = 0;
        SceneObject& owner = manager->Owner();
        for (std::size_t i = 0; i < owner.ChildCount(); ++i)
            if (owner.GetChild(i).Name() == "audio Source") ++count;
        return count;
    }

    // Plain pointers into the scene and the mixer, valid only until TearDown takes those down.
    AudioMrg* manager = nullptr;
    const SoundClip* clip = nullptr;
};

TEST_F(AudioSourcePoolTest, SoundsOfOneFrameEachGetASourceAndALaterFrameReusesTheOldest) {
    std::vector<AudioSource*> first = PlayLooping(10);
    EXPECT_EQ(SourceObjects(), 10u);
    for (AudioSource* source : first) EXPECT_TRUE(source->IsPlaying());

    manager->StopSound(AudioClipPath::click_btn);
    AudioSource* sameFrame = &manager->Pool().Play(*clip, true);
    EXPECT_EQ(SourceObjects(), 11u) << "finished sources are gathered once per frame, not per request";
    EXPECT_NE(sameFrame, first[0]);

    sameFrame->Stop();
    NextFrame();
    EXPECT_EQ(&manager->Pool().Play(*clip, true), first[0]) << "the oldest finished source comes back first";
    EXPECT_EQ(&manager->Pool().Play(*clip, true), first[1]);
    EXPECT_EQ(SourceObjects(), 11u);
    // All eleven sources were idle after the new frame. The two requests took the first two, which
    // leaves two in use and no twelfth object.
    EXPECT_EQ(manager->Pool().InUseCount(), 2u);
}

TEST_F(AudioSourcePoolTest, NothingIsGatheredWhileTheMixerIsPaused) {
    AudioSource* finished = PlayLooping(1).front();
    finished->Stop();
    mixer->PauseAll();
    // A new frame alone would let the finished source be gathered; the pause is what holds it
    // back, so a second object is made.
    NextFrame();
    AudioSource* during = &manager->Pool().Play(*clip, true);
    EXPECT_NE(during, finished);
    EXPECT_EQ(SourceObjects(), 2u);

    during->Stop();
    mixer->ResumeAll();
    NextFrame();
    EXPECT_EQ(&manager->Pool().Play(*clip, true), finished);
    EXPECT_EQ(SourceObjects(), 2u);
}

TEST_F(AudioSourcePoolTest, ASourceThatStillPlaysIsNotReused) {
    AudioSource* playing = PlayLooping(1).front();
    NextFrame();
    EXPECT_NE(&manager->Pool().Play(*clip, true), playing);
    EXPECT_TRUE(playing->IsPlaying());
}

TEST_F(AudioSourcePoolTest, SourcesDestroyedWithTheirObjectsGoQuietAndAreSkipped) {
    std::vector<AudioSource*> sources = PlayLooping(2);
    // Read before the destruction, since the source can't be asked afterwards.
    const int channel = sources[0]->Channel();
    sources[0]->Owner().Destroy();
    scene->FlushDestroyed();
    EXPECT_FALSE(mixer->IsPlaying(channel));

    sources[1]->Stop();
    NextFrame();
    EXPECT_EQ(&manager->Pool().Play(*clip, true), sources[1]);
    EXPECT_EQ(manager->Pool().InUseCount(), 1u);
}

// A sound that ends by itself leaves its source holding the channel number. Once the mixer
// gives that channel to another source with the same clip, the old source must neither report
// nor stop that sound.
TEST_F(AudioSourcePoolTest, AReusedChannelBelongsToTheSourceThatStartedOnIt) {
    AudioSource* old = PlayLooping(1).front();
    const int channel = old->Channel();
    mixer->Stop(channel);  // as if it had ended by itself
    AudioSource& newcomer = manager->Pool().Play(*clip, true);  // same frame: a new source
    ASSERT_EQ(newcomer.Channel(), channel) << "the mixer takes the lowest free channel";

    EXPECT_FALSE(old->IsPlaying());
    // The old source still holds the number of the channel the newcomer plays on, so this stop
    // must leave that channel alone.
    old->Stop();
    EXPECT_TRUE(newcomer.IsPlaying());
    NextFrame();
    EXPECT_EQ(&manager->Pool().Play(*clip, true), old) << "and it can be reused";
    EXPECT_TRUE(newcomer.IsPlaying());
}

TEST_F(AudioSourcePoolTest, AnIdleSourceLetsGoOfItsChannel) {
    std::vector<AudioSource*> sources = PlayLooping(2);
    const int channel = sources[1]->Channel();
    mixer->StopClip(*clip);  // both end by themselves
    NextFrame();
    manager->Pool().Play(*clip, true);                   // takes sources[0]; sources[1] stays idle
    const int other = mixer->Play(*clip, true);          // someone else's sound takes its channel
    // Guards the setup: unless the outside sound really landed on the idle source's old channel,
    // the checks below would prove nothing.
    ASSERT_EQ(other, channel);

    NextFrame();
    EXPECT_EQ(&manager->Pool().Play(*clip, true), sources[1]);
    EXPECT_NE(sources[1]->Channel(), other) << "taking the idle source again must not stop that sound";
    EXPECT_TRUE(mixer->IsPlaying(other));
}

}  // namespace
}  // namespace cf
