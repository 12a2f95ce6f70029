#pragma once

namespace cf {

class Time;

// Stops game time while full-screen adverts are open and gives back the time scale that was in
// force when the first of them opened, once the last of them has closed.
//
// This game's rule: an advert puts back the scale it found, not 1. A rewarded video watched from
// the restart menu (which holds the game at 0) therefore leaves the level standing behind the
// menu; one watched during play resumes play. Requests that overlap (a second one opened before
// the first closed, which the SDK usually answers NotReady) share one pause: game time stays at
// 0 until every one of them has closed, in whatever order, and then the scale from before the
// first comes back. A change of the scale made by others while an advert is open is overwritten
// when the last one closes.
//
// Lifetime: owned by the advert facade; the Time must outlive it.
class AdvertTimePause {
public:
    explicit AdvertTimePause(Time& time) : _time(time) {}

    // An advert opened: game time stops.
    void Opened();
    // One opened advert closed. A close without an open is ignored.
    void Closed();

    int OpenCount() const { return _openCount; }

private:
    Time& _time;
    int _openCount = 0;
    float _scaleBeforeAdverts = 1.0f;
};

}  // namespace cf
