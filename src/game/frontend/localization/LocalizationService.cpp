/*
 * Keeps one service per run reachable and answers texts from its table. OnAttach decides which
 * service stays: the first puts itself in the shared _instance handle and loads its table, a later
 * one destroys its own object. Instance goes by that handle and searches the active scene when it
 * is empty. GetText by key alone uses the map Init loaded; with a language it builds a map on
 * every call.
 */
#include "game/frontend/localization/LocalizationService.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/SystemLocale.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace cf {

// An empty deviceLanguage is replaced at once, since calling an empty std::function would throw in
// ChosenLanguage.
LocalizationService::LocalizationService(LocalizationConfig config, std::optional<Language> languageOverride,
                                         LanguageCodeSource deviceLanguage)
    : _config(std::move(config)),
      _languageOverride(languageOverride),
      _deviceLanguage(deviceLanguage ? std::move(deviceLanguage) : LanguageCodeSource(SystemLanguage)) {}

LocalizationService* LocalizationService::Instance() {
    if (LocalizationService* live = _instance.Get()) return live;
    const Scene* scene = Scene::Active();
    if (!scene) return nullptr;
    LocalizationService* found = FindIn(*scene);
    // Remembered under the owner's lifetime, so later calls skip the search while that object
    // lives.
    if (found) _instance = Handle<LocalizationService>(found, found->Owner().GetLifetime());
    return found;
}

LocalizationService* LocalizationService::FindIn(const Scene& scene) { return scene.FindComponent<LocalizationService>(true); }

void LocalizationService::OnAttach() {
    LocalizationService* current = _instance.Get();
    // The handle can be empty although the scene already holds a service, so the scene is asked
    // too. Finding this very service doesn't count as a duplicate.
    if (!current) current = FindIn(Owner().GetScene());
    if (current && current != this) {
        Owner().Destroy();
        return;
    }
    _instance = Handle<LocalizationService>(this, OwnerLifetime());
    Init();
    Owner().DontDestroyOnLoad();
}

Language LocalizationService::ChosenLanguage() const {
    return _languageOverride ? *_languageOverride : LanguageFromCode(_deviceLanguage());
}

void LocalizationService::Init() {
    if (_languageMap) return;
    const Language language = ChosenLanguage();
    _languageMap = _config.GetMap(language);
    // A language without a table of its own (the device's may be one we have no texts for) is
    // served the default language's texts; the line names the texts actually shown.
    const Language served = _config.HasTable(language) ? language : _config.DefaultLanguage();
    Log::Infof("Texts for {}: {} keys", LanguageName(served), _languageMap->Count());
}

std::string LocalizationService::GetText(const std::string& key) {
    // Makes sure the map exists before it is dereferenced; once loaded, this returns at once.
    Init();
    const std::string* text = _languageMap->Find(key);
    return text ? *text : MISSING_TEXT;
}

std::string LocalizationService::GetText(const std::string& key, Language language) const {
    const LanguageMap map = _config.GetMap(language);
    if (const std::string* text = map.Find(key)) return *text;
    Log::Errorf("The {} texts have no key {}", LanguageName(language), key);
    return MISSING_TEXT;
}

std::vector<std::string> LocalizationService::GetAllKeys() const { return _config.GetDefaultMap().Keys(); }

}  // namespace cf
