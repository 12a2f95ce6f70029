#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/flow/TuningValue.h"
#include "publisher/IRemoteVariables.h"

namespace cf {

// The remote tuning variables: the one place where the game reads the remote configuration.
// One public static field per variable, read directly as DVR::<NAME>. Each field's remote key is
// its type's prefix ("B_" bool, "F_" double, "I_" 64-bit integer, "S_" text list) followed by its
// name; each starts at the default written here, so the game runs fully without remote data.
//
// Lifetime: Fill() sets every field once per process, in declaration order, from the publisher's
// remote-variable lookup, during the game's start-up after the publisher services report that
// they are initialised. Nothing writes a field after that; a remote change takes effect at the
// next start. Tests may Fill() again from a lookup of their own (an empty one restores the
// defaults). The composition root calls TuningReads::ExpectFill() as it starts, so that a read
// before the fill is caught (see TuningValue). Never instantiated.
class DVR {
public:
    DVR() = delete;

    static inline TuningValue<bool> ENABLE_GDPR{"ENABLE_GDPR", true};                // not read by the game
    static inline TuningValue<bool> ENABLE_IDFA{"ENABLE_IDFA", true};                // not read by the game
    static inline TuningValue<bool> UNIT_GROWTH{"UNIT_GROWTH", true};                // interstitial message window and growth compensation
    static inline TuningValue<double> START_LEVEL{"START_LEVEL", 0.0};               // lowest stored level index accepted at load
    static inline TuningValue<std::string> STOP_ATTACK{"STOP_ATTACK", "1,1,1,1,1,1,1,0"};  // per-level chance to spare the player
    static inline TuningValue<double> INTS_REWARDS{"INTS_REWARDS", 60.0};             // seconds of interstitial countdown after a rewarded video
    static inline TuningValue<double> INTS_INTERVAL{"INTS_INTERVAL", 40.0};            // seconds of interstitial countdown at level start and after one
    static inline TuningValue<double> UPGRADE_START{"UPGRADE_START", 3.0};             // the main menu is skipped below this level index
    static inline TuningValue<bool> ARROW_SNAPPING{"ARROW_SNAPPING", true};             // attack arrows snap to cells
    static inline TuningValue<bool> INTERNET_BLOCK{"INTERNET_BLOCK", false};            // the no-network window may block play
    static inline TuningValue<bool> LEVELEND_COINS{"LEVELEND_COINS", true};             // not read by the game
    static inline TuningValue<double> INTS_WINSCREEN{"INTS_WINSCREEN", 30.0};           // minimum seconds since the last advert, level-end interstitial
    static inline TuningValue<std::int64_t> STORAGE_LEVELS{"STORAGE_LEVELS", 0};        // not read by the game
    static inline TuningValue<std::string> COUNTER_ATTACK{"COUNTER_ATTACK", "0"};       // per-level counter-attack chance
    static inline TuningValue<std::string> SKINS_SEQUENCE{"SKINS_SEQUENCE", "1:2,2:6,4:10,5:14,3:24"};  // skin id : level index it is offered at
    static inline TuningValue<bool> LOCATION_MAGNET{"LOCATION_MAGNET", false};           // enlarged hit areas of the cells
    static inline TuningValue<bool> OUTLINE_ENABLED{"OUTLINE_ENABLED", true};            // outline rendering effect
    static inline TuningValue<double> RW_INTERVAL_MOD{"RW_INTERVAL_MOD", 1.0};           // bonus interval = 30 s x this
    static inline TuningValue<double> INTS_LEVEL_START{"INTS_LEVEL_START", 0.0};          // not read by the game
    static inline TuningValue<double> SUICIDE_INTERVAL{"SUICIDE_INTERVAL", 999.0};        // seconds between suicide turns; <= 0 switches them off
    static inline TuningValue<std::string> DODGE_PROBABILITY{"DODGE_PROBABILITY", "0"};    // per-level dodge chance
    static inline TuningValue<bool> INTS_WHILE_WINNING{"INTS_WHILE_WINNING", true};         // an interstitial may come while the player is stronger
    static inline TuningValue<std::string> DEFEND_PROBABILITY{"DEFEND_PROBABILITY", "0"};   // per-level defend chance
    static inline TuningValue<double> GROWTH_SPEED_FACTOR{"GROWTH_SPEED_FACTOR", 1.0};       // factor on every cell's growth period
    static inline TuningValue<double> END_INTS_LEVEL_START{"END_INTS_LEVEL_START", 1.0};      // first level index with a level-end interstitial
    static inline TuningValue<double> MID_INTS_LEVEL_START{"MID_INTS_LEVEL_START", 1.0};      // not read by the game
    static inline TuningValue<bool> NEIGHBOUR_ONLY_ATTACK{"NEIGHBOUR_ONLY_ATTACK", false};     // not read by the game
    static inline TuningValue<bool> COUNTER_ATTACK_INT_OFF{"COUNTER_ATTACK_INT_OFF", false};    // an interstitial resets the counter-attack chance to its default
    static inline TuningValue<double> ATTACK_INTERVAL_FACTOR{"ATTACK_INTERVAL_FACTOR", 1.0};    // factor on the enemy teams' wait between turns
    static inline TuningValue<std::int64_t> WINS_TO_GET_HIGH_SKILL{"WINS_TO_GET_HIGH_SKILL", 3};  // win streak from which the player counts as skilled
    static inline TuningValue<bool> INTS_TUTORIAL_EACH_TIME{"INTS_TUTORIAL_EACH_TIME", true};    // the interstitial message window shows every time
    static inline TuningValue<std::string> STOP_ATTACK_SKILLED_PLAYERS{"STOP_ATTACK_SKILLED_PLAYERS", "0.5"};  // as STOP_ATTACK, for skilled players
    static inline TuningValue<bool> DIFFICULTY_ADAPTIVE_ACTIVATED{"DIFFICULTY_ADAPTIVE_ACTIVATED", false};       // adaptive difficulty
    static inline TuningValue<double> COUNTER_ATTACK_INCREASE_SKILLED_PLAYERS{"COUNTER_ATTACK_INCREASE_SKILLED_PLAYERS", 0.1};  // added to the counter-attack chance
    static inline TuningValue<double> DODGE_PROBABILITY_INCREASE_SKILLED_PLAYERS{"DODGE_PROBABILITY_INCREASE_SKILLED_PLAYERS", 0.1};  // added to the dodge chance
    static inline TuningValue<double> DEFEND_PROBABILITY_INCREASE_SKILLED_PLAYERS{"DEFEND_PROBABILITY_INCREASE_SKILLED_PLAYERS", 0.1};  // added to the defend chance

    // One variable as the debug console lists it.
    struct Variable {
        std::string_view Name;  // the field's name, e.g. "SUICIDE_INTERVAL"
        std::string Key;        // its remote key, e.g. "F_SUICIDE_INTERVAL"
        std::string Value;      // its value as text: "true", "999", "0.1", "1,1,0"
    };

    // Asks `remote` for every variable's key with the variable's default, in declaration order,
    // and stores the answers; the tuning is filled from then on (TuningReads). A list text that does not parse is kept (its readers fall back to
    // their defaults) and reported.
    static void Fill(const IRemoteVariables& remote);
    // Every variable in declaration order.
    static std::vector<Variable> List();

    // A field's value without the read check, for filling and listing.
    template <class T>
    static T& Stored(TuningValue<T>& field);
};

}  // namespace cf
