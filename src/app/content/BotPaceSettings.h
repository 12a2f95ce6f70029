#pragma once

namespace cf {

// Seconds drawn uniformly from [Min, Max].
struct SecondsRange {
    double Min = 0.0;
    double Max = 0.0;
};

// How the casual balance bot plays: a person's pace and aim (content/bots.json, docs/content.md
// "Balance bots"). Every time is in seconds of game time.
struct CasualBotPace {
    SecondsRange Reaction{1.0, 2.5};          // from seeing something to do to pressing the first cell
    SecondsRange BetweenOrders{5.0, 10.0};    // from letting go of one order to the next attack
    double LookSeconds = 1.0;                 // between two looks at the board
    double WeakerChoiceChance = 0.35;         // an attack goes to another worthwhile cell than the best
    double MissedThreatChance = 0.3;          // a cell about to be taken goes unnoticed at a look
};

struct BotPaceSettings {
    CasualBotPace Casual;
};

}  // namespace cf
