#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace cf {

// The stacks of one dispatcher pass bucketed by where they stood on the ground when the pass
// began, so that the interception test looks only at stacks nearby instead of at all of them.
// Buckets are squares of the reach on the x-z plane, hashed into a table that is kept and reused
// from pass to pass (no allocation once it has grown).
class InterceptionGrid {
public:
    // Empties the grid for a pass of about `count` stacks; queries will look `reach` world
    // units around a point.
    void Reset(float reach, std::size_t count);
    void Insert(std::size_t index, const glm::vec3& position);

    // Calls visit(index) for every stack inserted within the reach of `position` on the ground.
    template <class Visit>
    void ForEachNear(const glm::vec3& position, Visit&& visit) const {
        const std::int64_t column = CellOf(position.x);
        const std::int64_t row = CellOf(position.z);
        for (std::int64_t dz = -1; dz <= 1; ++dz) {
            for (std::int64_t dx = -1; dx <= 1; ++dx) {
                for (std::int32_t entry = _heads[Slot(column + dx, row + dz)]; entry >= 0;
                     entry = _entries[static_cast<std::size_t>(entry)].next) {
                    const Entry& found = _entries[static_cast<std::size_t>(entry)];
                    const float offsetX = found.x - position.x;
                    const float offsetZ = found.z - position.z;
                    // Also drops what shares a slot through the hash only.
                    if (offsetX * offsetX + offsetZ * offsetZ <= _reachSquared) visit(found.index);
                }
            }
        }
    }

private:
    struct Entry {
        std::size_t index;
        float x;            // where the stack stood
        float z;
        std::int32_t next;  // the next entry of the same slot, or -1
    };

    std::int64_t CellOf(float coordinate) const;
    std::size_t Slot(std::int64_t column, std::int64_t row) const;

    float _inverseCellSize = 1.0f;  // squares as wide as the reach
    float _reachSquared = 1.0f;
    std::vector<std::int32_t> _heads;  // first entry of each slot, or -1; a power of two long
    std::vector<Entry> _entries;
};

}  // namespace cf
