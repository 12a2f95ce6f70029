#pragma once

#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace cf {

struct BotBoard;
class MapCell;
class MutantUnit;

// An order a bot would give: a drag from the first attacker over the others to the target.
struct BotOrder {
    std::vector<const MapCell*> Attackers;
    const MapCell* Target = nullptr;
};

// One look at the board, as a player bot reads it: who stands where, who is marching where, and
// the orders worth giving now. Holds references into the board's battle: use it within the frame
// it was made in.
class BoardLook {
public:
    explicit BoardLook(const BotBoard& board);

    // An own cell that marching enemy stacks would take gets help from the nearest own cells that
    // can reach it in time; the first such cell in map order.
    std::optional<BotOrder> Rescue() const;
    // Every cell the nearest own stacks together beat on free paths, best first: cheapest for
    // what it is worth (an enemy cell is worth more than a neutral one, loot not yet found adds
    // to either; a far or strong cell costs more).
    std::vector<BotOrder> Conquests() const;
    // A stack that has stopped growing moves to the own cell nearest the enemy.
    std::optional<BotOrder> Regroup() const;

private:
    // The stacks marching to one cell.
    struct Traffic {
        int Own = 0;       // the player's
        int Friendly = 0;  // of the team that owns the cell, when that is not the player
        int Hostile = 0;   // of other teams, against a player cell
        double FirstHostile = std::numeric_limits<double>::infinity();  // seconds until the first hostile one arrives
    };

    void AddMarch(const MutantUnit& unit);
    const Traffic& TrafficTo(const MapCell& cell) const;
    static int Power(const MapCell& cell);
    double Travel(const MapCell& from, const MapCell& to) const;
    bool IsFree(const MapCell& from, const MapCell& to) const;
    int PowerAfter(const MapCell& cell, double seconds) const;
    int Need(const MapCell& target, double seconds) const;
    std::vector<const MapCell*> Senders() const;
    std::vector<const MapCell*> SendersTo(const MapCell& target, double deadline) const;
    std::optional<BotOrder> Gather(const MapCell& target, int power, double deadline) const;
    const MapCell* FrontCell() const;

    const BotBoard& _board;
    const std::vector<MapCell*>& _cells;
    float _speed;
    std::unordered_map<const MapCell*, Traffic> _traffic;
};

}  // namespace cf
