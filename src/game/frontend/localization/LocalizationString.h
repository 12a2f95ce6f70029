#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace cf {

// The key of an authored text, kept where the text is shown (a card title, a banner). A plain
// value; in content JSON it is written as the key string.
class LocalizationString {
public:
    LocalizationString() = default;
    explicit LocalizationString(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    // The text in the run's language from LocalizationService::Instance(); "<NONE>" for a
    // missing key, and (with a logged error) when there is no service.
    std::string Value() const;

    friend void from_json(const nlohmann::json& in, LocalizationString& out) { out._key = in.get<std::string>(); }
    friend void to_json(nlohmann::json& out, const LocalizationString& in) { out = in._key; }

    friend bool operator==(const LocalizationString&, const LocalizationString&) = default;

private:
    std::string _key;
};

}  // namespace cf
