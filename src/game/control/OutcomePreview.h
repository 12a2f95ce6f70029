#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace cf {

class SelectionData;

// One stack that would march if the order were released now.
struct PreviewMarch {
    std::int32_t Power = 0;
    float Seconds = 0.0f;  // game time until it arrives at the target
};

// The target's stack, and how it grows until the marching stacks arrive.
struct PreviewDefence {
    bool Friendly = false;        // the player's own cell: the stacks merge into it
    std::int32_t Power = 0;
    std::int32_t GrowthPower = 0; // added per tick
    std::int32_t MaxPower = 0;    // growth stops here
    float GrowthPeriod = 0.0f;    // seconds between ticks; 0: the cell is not growing
};

// What the order would leave on the target: the player's troops there (taken or reinforced),
// or the defender's that are left.
struct PreviewOutcome {
    bool Captured = false;
    std::int32_t Left = 0;

    bool operator==(const PreviewOutcome&) const = default;
};

// The outcome preview drawn over the target while the player drags an order: the selected
// stacks against the target's stack as it will have grown when they arrive. The stacks arrive
// one by one, nearest first; each fights what stands there then (a tie leaves the defender with
// 0), and once the cell is taken the later ones merge. Growth counts only the whole periods of
// each march (the next tick's phase is not known here) and stops counting once the cell is
// taken, so the preview never promises more than the order gives. It only reads: the order
// itself is the selection's, unchanged.
class OutcomePreview {
public:
    OutcomePreview() = delete;

    // `marches` are put in the order they arrive.
    static PreviewOutcome Predict(const PreviewDefence& defence, std::span<PreviewMarch> marches);

    // The preview of the selection as it stands, with stacks marching at `moveSpeed` world
    // units per second: the attackers that the release would send (a free path, a defending
    // stack of power above 0) against the target. None without a target or a stack to send.
    // `scratch` holds the marches; a caller that keeps it allocates nothing once it is warm.
    static std::optional<PreviewOutcome> Of(const SelectionData& data, float moveSpeed,
                                            std::vector<PreviewMarch>& scratch);
    static std::optional<PreviewOutcome> Of(const SelectionData& data, float moveSpeed) {
        std::vector<PreviewMarch> scratch;
        return Of(data, moveSpeed, scratch);
    }

    // "+N" when the cell is the player's afterwards, "−N" when the defender keeps N, "0" for a
    // tie (the defender keeps the cell with nothing).
    static std::string Text(const PreviewOutcome& outcome);
};

}  // namespace cf
