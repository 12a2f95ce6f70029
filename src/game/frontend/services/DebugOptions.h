#pragma once

#include <cstdint>
#include <string>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"

namespace cf {

// The game's options for the debug overlay. Every access goes through DebugInstance::instance;
// without one the getters read as nothing set and the setters do nothing.
class DebugOptions {
public:
    static DebugOptions& Current();

    // While set, every completion check reports a loss.
    static inline bool Fail_ = false;
    // While set, adverts count as switched off.
    static inline bool NoAds_ = false;
    static constexpr const char* USE_LOCAL_TIME_KEY = "UseLocalTime";  // preference, 1 = true

    // The stored coins; a negative value is ignored.
    std::int32_t Money() const;
    void SetMoney(std::int32_t value);
    // The stored level counted from 1. Setting a value above 0 stores it, hides the tutorial and
    // loads that level; 0 or less changes nothing.
    std::int32_t Level() const;
    void SetLevel(std::int32_t value);
    bool Fail() const { return Fail_; }
    void SetFail(bool value);
    bool NoAds() const { return NoAds_; }
    void SetNoAds(bool value);
    // The preference "UseLocalTime": the game time controller takes the device's clock.
    bool UseLocalTime_() const { return UseLocalTime(); }
    void SetUseLocalTime_(bool value);
    static bool UseLocalTime();
    // With five skins or fewer, the skins 0 to 5 become the player's (those not owned yet).
    void isUnlockAll();

    // The name of every property that changed.
    Observable<std::string> PropertyChanged() const { return _propertyChanged.AsObservable(); }

private:
    void OnPropertyChanged(const std::string& name) { _propertyChanged.OnNext(name); }

    Subject<std::string> _propertyChanged;
};

}  // namespace cf
