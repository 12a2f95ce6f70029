/*
 * Gives a battle's result as one line of text, with the bonus count added only when it is set.
 */
#include "app/battle/BattleResult.h"

#include <fmt/format.h>

namespace cf {

std::string OutcomeName(BattleOutcome outcome) {
    switch (outcome) {
        case BattleOutcome::Won: return "won";
        case BattleOutcome::Lost: return "lost";
        case BattleOutcome::Undecided: return "undecided";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so compilers can
    // warn when a new outcome is not handled.
    return "undecided";
}

std::string BattleResult::Line() const {
    std::string line = fmt::format("level={} name={} seed={} result={} time={:.2f} turns={}", LevelIndex, LevelName,
                                   Seed, OutcomeName(Outcome), GameTime, Turns);
    if (BonusesTaken) line += fmt::format(" bonuses={}", *BonusesTaken);
    return line;
}

}  // namespace cf
