#pragma once

namespace cf {

class BattleEvents;
class BonusBannersUI;
class IBattleFeedback;
class LevelCustomer;
class Random;
class Scheduler;
class Time;
class TweenRunner;
class UpdateList;

// What the bonus kinds act with. The random source is the rules' own (where a bomb lands is part
// of the game); the sounds go through the battle's feedback. All must outlive every level.
struct BonusServices {
    const Time& Clocks;
    Scheduler& Timers;
    TweenRunner& Tweens;
    UpdateList& Updates;
    Random& Randomness;
    LevelCustomer& Customer;
    IBattleFeedback& Feedback;
    BattleEvents& Events;  // where each bonus's appearance and going off offer are announced
    // Where the bonuses lying on cells show their banners; none in a game without a canvas.
    BonusBannersUI* Banners = nullptr;
};

}  // namespace cf
