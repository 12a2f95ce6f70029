/*
 * Puts an AudioMrg on a new scene object, wired to the fixture's services, so SetUp must have run.
 */
#include "AudioFixture.h"

#include "engine/scene/SceneObject.h"

namespace cf::test {

AudioMrg& AudioFixture::MakeManager() {
    SceneObject& object = scene->CreateObject("AudioMrg");
    return object.AddComponent<AudioMrg>(AudioMrgSetup{*mixer, prefs, time, SoundsFolder(), [this] { ++shocks; }});
}

}  // namespace cf::test
