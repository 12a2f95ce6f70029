#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Mixer.h"
#include "engine/platform/SdlTestSupport.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/Scene.h"
#include "game/frontend/audio/AudioMrg.h"

namespace cf::test {

// The game's committed sounds.
inline std::filesystem::path SoundsFolder() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path().parent_path() /
           "content" / "sounds";
}

// A real mixer on SDL's dummy audio driver (sounds play and finish in real time, so tests keep
// them playing with loops and end them by hand), a scene, an in-memory store and a hand-driven
// frame clock.
class AudioFixture : public SdlTest {
protected:
    void SetUp() override {
        SdlTest::SetUp();
        mixer = Mixer::Open();
        ASSERT_FALSE(mixer->IsSilent()) << "the dummy audio driver opens";
        scene = std::make_unique<Scene>();
        services.emplace(EngineServices{.time = &time, .scene = scene.get(), .mixer = mixer.get()});
    }

    // Sources stop when the scene takes them down, which needs the mixer.
    void TearDown() override {
        services.reset();
        scene.reset();
        mixer.reset();
        SdlTest::TearDown();
    }

    AudioMrg& MakeManager();

    void NextFrame() { time.BeginFrame(Time::FixedStep); }

    float Parameter(const char* name) const { return mixer->GetFloat(name).value_or(999.0f); }

    std::unique_ptr<Mixer> mixer;
    std::unique_ptr<Scene> scene;
    std::optional<ScopedEngineServices> services;
    PrefsStore prefs = PrefsStore::InMemory();
    Time time;
    int shocks = 0;
};

}  // namespace cf::test
