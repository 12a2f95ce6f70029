/*
 * Reads the publisher file into a PublisherContent and collects everything wrong with it instead
 * of stopping at the first problem. Load walks the top-level keys and gives each known one to the
 * Reader method for its kind of value. Those methods build on Text and Number, which report a bad
 * value at its JSON pointer and return a fallback. Callers use an empty text as the sign that a
 * problem was already reported. Missing required keys are looked for at the end.
 */
#include "publisher/local/PublisherContent.h"

#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/json/JsonContentReader.h"

namespace cf {

namespace {

using json = nlohmann::json;
using Pointer = json::json_pointer;

// The publisher file's reader, with the kinds of value the file holds.
class Reader : public JsonContentReader {
public:
    using JsonContentReader::JsonContentReader;

    // An empty text is itself refused, so an empty result can only mean a reported problem.
    std::string Text(const json& value, const Pointer& pointer) {
        if (value.is_string() && !value.get<std::string>().empty()) return value.get<std::string>();
        Problem(pointer, "must be a non-empty text");
        return {};
    }

    std::string Address(const json& value, const Pointer& pointer) {
        std::string text = Text(value, pointer);
        if (text.empty() || text.starts_with("https://")) return text;
        Problem(pointer, "must be an https:// address");
        return {};
    }

    std::map<std::string, std::string> Config(const json& value, const Pointer& pointer) {
        std::map<std::string, std::string> config;
        if (!value.is_object()) {
            Problem(pointer, "must be an object from key to display text");
            return config;
        }
        for (const auto& [key, text] : value.items()) {
            std::string read = Text(text, pointer / key);
            // A key whose text was refused is left out rather than stored with an empty text.
            if (!read.empty()) config[key] = read;
        }
        return config;
    }

    InterstitialPolicySettings Interstitials(const json& value, const Pointer& pointer) {
        // Fields missing from the object keep the defaults of this struct. A refused number
        // doesn't: "perLevelEnd": 200 is above 100, so it is reported and becomes 0, the low end
        // of its range.
        InterstitialPolicySettings settings;
        if (!value.is_object()) {
            Problem(pointer, "must be an object");
            return settings;
        }
        for (const auto& [key, field] : value.items()) {
            const Pointer at = pointer / key;
            if (key == "levelEndPlacements") settings.LevelEndPlacements = TextList(field, at);
            else if (key == "firstLevelIndex") settings.FirstLevelIndex = static_cast<int>(Number(field, at, 0, 10000, true));
            else if (key == "perLevelEnd") settings.PerLevelEnd = static_cast<int>(Number(field, at, 0, 100, true));
            else if (key == "minSecondsBetween") settings.MinSecondsBetween = Number(field, at, 0, 3600, false);
            else if (key == "quietSecondsAfterRewarded") settings.QuietSecondsAfterRewarded = Number(field, at, 0, 3600, false);
            else Problem(at, "is not a known field");
        }
        return settings;
    }

    // A number from `low` to `high`, whole when `whole`; `low` when it is not one.
    double Number(const json& value, const Pointer& pointer, double low, double high, bool whole) {
        // A whole number must be written as one: 3 passes, while 3.0 is a floating-point value in
        // the parsed JSON and is refused.
        const bool number = value.is_number() && (!whole || value.is_number_integer());
        // Both bounds are allowed. The type is tested first because get<double>() throws on a
        // value such as a text.
        if (number && value.get<double>() >= low && value.get<double>() <= high) return value.get<double>();
        Problem(pointer, fmt::format("must be a {} from {} to {}", whole ? "whole number" : "number", low, high));
        return low;
    }

    std::vector<std::string> TextList(const json& value, const Pointer& pointer) {
        std::vector<std::string> texts;
        if (!value.is_array()) {
            Problem(pointer, "must be a list of texts");
            return texts;
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            // The index goes into the pointer, so a problem names the entry's place in the file. A
            // refused entry is skipped, so later ones move up in the result.
            std::string text = Text(value[i], pointer / i);
            if (!text.empty()) texts.push_back(std::move(text));
        }
        return texts;
    }

    std::vector<StoreProductInfo> Products(const json& value, const Pointer& pointer) {
        std::vector<StoreProductInfo> products;
        if (!value.is_array()) {
            Problem(pointer, "must be a list of products");
            return products;
        }
        std::set<std::string> ids;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const Pointer at = pointer / i;
            const json& product = value[i];
            // Both keys are checked here because operator[] on a const JSON object requires the
            // key to exist.
            if (!product.is_object() || !product.contains("id") || !product.contains("price")) {
                Problem(at, "must be an object with \"id\" and \"price\"");
                continue;
            }
            // Both texts are read before either is judged, so a product with a bad id and a bad
            // price gets both problems reported. TitleKey starts empty, and a bad one doesn't cost
            // the product its place.
            StoreProductInfo info{Text(product["id"], at / "id"), Text(product["price"], at / "price")};
            for (const auto& [field, member] : product.items()) {
                if (field == "titleKey") info.TitleKey = Text(member, at / field);
                else if (field != "id" && field != "price") Problem(at / field, "is not a known field");
            }
            // Skipped without a new message, as Text has reported it, and before the id is
            // remembered, so two refused ids don't count as a repeat.
            if (info.Id.empty() || info.PriceText.empty()) continue;
            // The first product with an id wins. For the ids a, b, a the result holds a and b, and
            // the problem is placed at /products/2/id.
            if (!ids.insert(info.Id).second) {
                Problem(at / "id", "repeats the product id \"" + info.Id + "\"");
                continue;
            }
            products.push_back(std::move(info));
        }
        return products;
    }
};

}  // namespace

PublisherContent PublisherContent::Load(const std::string& path, std::vector<std::string>& problems) {
    PublisherContent content;
    auto opened = JsonContentDocument::Open(path, problems);
    // A document that doesn't open gives the default content, without a list of missing keys.
    if (!opened) return content;
    Reader reader(path, problems);
    const json& document = opened->Root;
    for (const auto& [key, value] : document.items()) {
        const Pointer pointer = Pointer() / key;
        if (key == "config") content.Config = reader.Config(value, pointer);
        else if (key == "privacyPolicyUrl") content.PrivacyPolicyUrl = reader.Address(value, pointer);
        else if (key == "userAgreementUrl") content.UserAgreementUrl = reader.Address(value, pointer);
        else if (key == "moreGamesUrl") content.MoreGamesUrl = reader.Address(value, pointer);
        else if (key == "products") content.Products = reader.Products(value, pointer);
        else if (key == "interstitials") content.Interstitials = reader.Interstitials(value, pointer);
        else reader.Problem(pointer, "is not a known field");
    }
    // Only presence is tested, so a key that is there with a bad value isn't reported again as
    // missing. "interstitials" is not listed because it is optional.
    for (const char* required : {"config", "privacyPolicyUrl", "userAgreementUrl", "moreGamesUrl", "products"}) {
        if (!document.contains(required)) reader.Problem(Pointer() / required, "is missing");
    }
    return content;
}

}  // namespace cf
