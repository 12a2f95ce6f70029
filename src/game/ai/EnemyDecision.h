#pragma once

namespace cf {

class MapCell;

// Which rule of the enemy controller sent a stack.
enum class EnemyDecisionKind {
    Turn,           // a team's own turn: an attack, or a gathering when there is nothing to take
    CounterAttack,  // an answer to a player's order: a weaker player cell is hunted
    Dodge,          // a threatened stack leaves for a friendly cell
    Defend,         // a friendly stack reinforces a threatened cell
    Suicide,        // a weak stack is thrown at a stronger cell
};

// "turn", "counterattack", "dodge", "defend", "suicide", as the decision lines name them.
const char* ToString(EnemyDecisionKind kind);

// One stack the enemy controller sent. The cells are valid while it is being delivered.
struct EnemyDecision {
    EnemyDecisionKind Kind = EnemyDecisionKind::Turn;
    MapCell* From = nullptr;  // never null; its owner is the deciding team
    MapCell* To = nullptr;    // never null
};

}  // namespace cf
