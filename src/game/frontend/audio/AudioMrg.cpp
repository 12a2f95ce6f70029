/*
 * Plays effects through a pool and music through one replaceable child source, and applies the
 * player's switches as mixer volumes. OnAttach must come first: it creates the pool and reads the
 * switches that the first OnEnable then applies. The switches are static, so a toggle changes the
 * shared value first and then stores and applies it through the live instance, if there is one.
 */
#include "game/frontend/audio/AudioMrg.h"

#include "engine/core/Log.h"
#include "engine/platform/Mixer.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/frontend/audio/AudioSource.h"
#include "game/frontend/audio/MusicSource.h"

namespace cf {
namespace {

// Visits the parent before its children, inactive or not, as no state is checked.
template <class Visit>
void VisitTree(SceneObject& object, const Visit& visit) {
    visit(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) VisitTree(object.GetChild(i), visit);
}

}  // namespace

AudioMrg::AudioMrg(AudioMrgSetup setup) : _setup(std::move(setup)) {}

void AudioMrg::OnAttach() {
    // The handle follows the owner's lifetime, so instance() turns null by itself; a later manager
    // simply replaces it.
    _instance = Handle<AudioMrg>(this, OwnerLifetime());
    audioSourcePool = std::make_unique<AudioSourcePool>(Owner(), _setup.mixer, _setup.time);
    _isSoundActive = ReadSwitch(_setup.prefs, isSoundActive_);
    _isMusicActive = ReadSwitch(_setup.prefs, isMusicActive_);
    _isVibrateActive = ReadSwitch(_setup.prefs, isVibrateActive_);
}

void AudioMrg::OnEnable() {
    // Enabling again must not restart the music from the beginning.
    if (_started) return;
    _started = true;
    Start();
}

void AudioMrg::Start() {
    PlayMusic(AudioClipPath::bgm, true);
    // PlayMusic has already applied the music volume, so only the effects' volume is left to set.
    UpdateSoundState();
}

// Only an exact 1 is on: any other stored number is off, a missing key is on.
bool AudioMrg::ReadSwitch(const PrefsStore& prefs, const char* key) { return prefs.GetInt(key, 1) == 1; }

void AudioMrg::StoreSwitch(const char* key, bool value) {
    // Stored as 1 or 0 to match ReadSwitch: switching sound off writes 0, and 0 == 1 reads back as
    // false on the next attach.
    if (AudioMrg* live = instance()) {
        live->_setup.prefs.SetInt(key, value ? 1 : 0);
    } else {
        Log::Warningf("The switch '{}' changed with no audio manager running; it is not saved", key);
    }
}

std::string AudioMrg::FileOf(std::string_view name) const {
    std::string file(name);
    file += ".ogg";
    return (_setup.soundsFolder / file).string();
}

void AudioMrg::PlaySound(std::string_view path, bool loop) {
    audioSourcePool->Play(_setup.mixer.LoadChunk(FileOf(path)), loop);
    UpdateSoundState();
}

// The mixer has one music track, so a new one replaces the old source as well.
void AudioMrg::PlayMusic(std::string_view path, bool loop) {
    const MusicClip& clip = _setup.mixer.LoadMusic(FileOf(path));
    if (MusicSource* previous = music.Get()) {
        previous->Stop();
        previous->Owner().Destroy();
    }
    SceneObject& object = Owner().GetScene().CreateObject(std::string(AudioClipPath::bgm), &Owner());
    auto& source = object.AddComponent<MusicSource>(_setup.mixer);
    // The source is given a pointer to the mixer's clip, so that clip must stay loaded while the
    // source uses it.
    source.SetClip(&clip);
    source.SetLoop(loop);
    source.Play();
    // Tied to the child's own lifetime, so the handle reads null if that object is destroyed
    // elsewhere, and the next PlayMusic skips the stop.
    music = Handle<MusicSource>(&source, object.GetLifetime());
    UpdateMusicState();
}

void AudioMrg::StopSound(std::string_view path) {
    const std::string file = FileOf(path);
    Scene& scene = Owner().GetScene();
    // Walks the whole scene rather than the pool, so sources placed on other objects are stopped
    // too. Clips match by full file path, which is why the name goes through FileOf first.
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        VisitTree(scene.GetRoot(i), [&file](SceneObject& object) {
            auto* source = object.GetComponent<AudioSource>();
            if (source && source->Clip() && source->Clip()->Path() == file && source->IsPlaying()) source->Stop();
        });
    }
    // Music is a different component type that the walk does not look for, so it is checked
    // separately.
    MusicSource* track = music.Get();
    if (track && track->Clip() && track->Clip()->Path() == file) track->Stop();
}

bool AudioMrg::IsPlaying(std::string_view path) const {
    AudioSource* source = audioSourcePool->FirstInUse(FileOf(path));
    return source && source->IsPlaying();
}

bool AudioMrg::IsMute(std::string_view path) const {
    AudioSource* source = audioSourcePool->FirstInUse(FileOf(path));
    return source && source->Mute();
}

void AudioMrg::UpdateSoundState() {
    // Switching off lowers the volume and stops nothing: -80 dB is an amplitude of 10^(-80/20) =
    // 0.0001, so running sounds continue unheard and return when switched on.
    _setup.mixer.SetFloat(SOUND_VOLUME, _isSoundActive ? SOUND_ON_DECIBELS : OFF_DECIBELS);
}

void AudioMrg::UpdateMusicState() {
    _setup.mixer.SetFloat(MUSIC_VOLUME, _isMusicActive ? MUSIC_ON_DECIBELS : OFF_DECIBELS);
}

void AudioMrg::ToggleSound() {
    _isSoundActive = !_isSoundActive;
    StoreSwitch(isSoundActive_, _isSoundActive);
    if (AudioMrg* live = instance()) live->UpdateSoundState();
}

void AudioMrg::ToggleMusic() {
    _isMusicActive = !_isMusicActive;
    StoreSwitch(isMusicActive_, _isMusicActive);
    if (AudioMrg* live = instance()) live->UpdateMusicState();
}

void AudioMrg::ToggleVibrate(bool vibrateOn) {
    _isVibrateActive = vibrateOn;
    StoreSwitch(isVibrateActive_, _isVibrateActive);
}

void AudioMrg::PhoneShock() {
    // The function is tested as well as the switch, because calling an empty std::function throws.
    if (_isVibrateActive && _setup.vibrate) _setup.vibrate();
}

}  // namespace cf
