#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"
#include "game/frontend/localization/Language.h"
#include "game/frontend/localization/LanguageMap.h"
#include "game/frontend/localization/LocalizationConfig.h"

namespace cf {

class Scene;

// Answers every visible text by key from one language table, chosen once per run: the
// command line's language when given, otherwise the device's. A language without a usable
// table uses the config's default; a missing key gives MISSING_TEXT.
//
// A scene component that exists once per run. When added it becomes Instance(), loads its
// table and is kept through scene unloads; a second service added while one lives destroys its
// own object. Instance() is empty once the service's object is gone.
class LocalizationService : public Component {
public:
    static constexpr const char* MISSING_TEXT = "<NONE>";

    // The device's language code ("zh", "en", ...; empty when unknown).
    using LanguageCodeSource = std::function<std::string()>;

    // `languageOverride`: the language asked for on the command line (--lang), which wins
    // over the device's. `deviceLanguage` defaults to the platform's SystemLanguage().
    explicit LocalizationService(LocalizationConfig config, std::optional<Language> languageOverride = std::nullopt,
                                 LanguageCodeSource deviceLanguage = {});

    // The live service: the cached one, or the first found in the active scene; nullptr when
    // there is none.
    static LocalizationService* Instance();

    // Loads the table of the chosen language; does nothing once it is loaded.
    void Init();
    // The text of `key` in the run's language (loading the table on first use), or
    // MISSING_TEXT when that table lacks the key. Nothing is logged for a missing key.
    std::string GetText(const std::string& key);
    // The text of `key` in `language`'s table (with the usual fallback to the default
    // language), parsed anew. The key must be there: a missing one is logged as an error and
    // gives MISSING_TEXT.
    std::string GetText(const std::string& key, Language language) const;
    // The keys of the default language's table, in table order.
    std::vector<std::string> GetAllKeys() const;

    // The language whose table the run asks for: the override, else the device's.
    Language ChosenLanguage() const;
    const LocalizationConfig& Config() const { return _config; }

    void OnAttach() override;
    // There is one service per run; templates don't copy it.
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    static LocalizationService* FindIn(const Scene& scene);

    LocalizationConfig _config;
    std::optional<Language> _languageOverride;
    LanguageCodeSource _deviceLanguage;
    std::optional<LanguageMap> _languageMap;  // none until Init()

    static inline Handle<LocalizationService> _instance;
};

}  // namespace cf
