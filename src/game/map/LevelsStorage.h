#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/map/LevelTemplate.h"

namespace cf {

// One sequence of level templates.
class LevelsStorage {
public:
    // After the last template the order goes on at this index (3, 4, ..., N-1, 0, 1, 2, 3, ...).
    static constexpr int WRAP_OFFSET = 3;

    LevelsStorage() = default;
    LevelsStorage(std::string name, std::vector<std::shared_ptr<const LevelTemplate>> levels)
        : _name(std::move(name)), _levels(std::move(levels)) {}

    const std::string& Name() const { return _name; }
    int Count() const { return static_cast<int>(_levels.size()); }
    // The template at `index` below Count, otherwise at (index + 3) modulo Count. An empty
    // storage is reported and gives null; a negative index is taken as 0.
    std::shared_ptr<const LevelTemplate> GetLevel(int index) const;

private:
    std::string _name;
    std::vector<std::shared_ptr<const LevelTemplate>> _levels;
};

}  // namespace cf
