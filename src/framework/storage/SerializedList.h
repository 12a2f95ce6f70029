#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonField.h"

namespace cf {

// A list that the JSON serializer writes as an object with one member: {"_list":[0,3]}.
// Reading is lenient: no "_list" (or null) gives an empty list; a "_list" that is not an
// array of T makes the whole text unreadable. Stored lists derive from it to name their kind
// (class SkinsList : public SerializedList<int> {}).
template <class T>
class SerializedList {
public:
    SerializedList() = default;
    explicit SerializedList(std::vector<T> items) : _list(std::move(items)) {}

    std::vector<T>& List() { return _list; }
    const std::vector<T>& List() const { return _list; }

    friend void to_json(nlohmann::json& out, const SerializedList& list) {
        out = nlohmann::json::object();
        out["_list"] = list._list;
    }
    friend void from_json(const nlohmann::json& in, SerializedList& list) {
        list._list.clear();
        JsonField::Read(in, "_list", list._list);
    }

private:
    std::vector<T> _list;
};

}  // namespace cf
