#pragma once

namespace cf {

class Random;
class Scheduler;
class Time;
class TweenRunner;
class UpdateList;

// The engine services the menus and the heads-up display run on, handed to each piece when it
// is built. All of them must outlive the interface built with them.
struct HudServices {
    const Time& Clocks;
    Scheduler& Timers;      // next-frame calls, the balance bar's recount
    UpdateList& Updates;    // per-frame work: confetti, the advert countdown
    TweenRunner& Tweens;    // every slide, pop and pulse
    Random& Randomness;     // where the confetti and the coins fly; never the rules' source
};

}  // namespace cf
