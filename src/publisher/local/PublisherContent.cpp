#include "publisher/local/PublisherContent.h"

#include <set>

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
            if (!read.empty()) config[key] = read;
        }
        return config;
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
            if (!product.is_object() || !product.contains("id") || !product.contains("price")) {
                Problem(at, "must be an object with \"id\" and \"price\"");
                continue;
            }
            StoreProductInfo info{Text(product["id"], at / "id"), Text(product["price"], at / "price")};
            if (info.Id.empty() || info.PriceText.empty()) continue;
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
    Reader reader(path, problems);
    JsonLoadResult loaded = JsonFile::Load(path);
    if (!loaded) {
        problems.push_back(loaded.Error);
        return content;
    }
    const json& document = *loaded.Document;
    if (!document.is_object()) {
        reader.Problem(Pointer(), "must be a JSON object");
        return content;
    }
    for (const auto& [key, value] : document.items()) {
        const Pointer pointer = Pointer() / key;
        if (key == "config") content.Config = reader.Config(value, pointer);
        else if (key == "privacyPolicyUrl") content.PrivacyPolicyUrl = reader.Address(value, pointer);
        else if (key == "userAgreementUrl") content.UserAgreementUrl = reader.Address(value, pointer);
        else if (key == "moreGamesUrl") content.MoreGamesUrl = reader.Address(value, pointer);
        else if (key == "products") content.Products = reader.Products(value, pointer);
        else reader.Problem(pointer, "is not a known field");
    }
    for (const char* required : {"config", "privacyPolicyUrl", "userAgreementUrl", "moreGamesUrl", "products"}) {
        if (!document.contains(required)) reader.Problem(Pointer() / required, "is missing");
    }
    return content;
}

}  // namespace cf
