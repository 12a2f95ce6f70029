#pragma once

namespace cf {

class BattleEffects;
class FallenBodies;
class Random;
class Time;
class TweenRunner;

// What every stack view runs on. All of it must outlive every view made with it.
struct UnitViewServices {
    const Time& Clocks;      // the game clock the animations follow
    Random& Rand;            // emoji chances and picks, the bob's phase
    TweenRunner& Tweens;     // the delayed hit of an attack
    BattleEffects& Effects;  // emoji, hits
    FallenBodies& Fallen;    // where a killed body goes
};

}  // namespace cf
