/*
 * Turns a decision kind into its fixed name for log lines; a value outside the enumeration leaves
 * the switch and gives "unknown".
 */
#include "game/ai/EnemyDecision.h"

namespace cf {

const char* ToString(EnemyDecisionKind kind) {
    switch (kind) {
        case EnemyDecisionKind::Turn: return "turn";
        case EnemyDecisionKind::CounterAttack: return "counterattack";
        case EnemyDecisionKind::Dodge: return "dodge";
        case EnemyDecisionKind::Defend: return "defend";
        case EnemyDecisionKind::Suicide: return "suicide";
    }
    return "unknown";
}

}  // namespace cf
