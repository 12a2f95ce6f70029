#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "framework/storage/IStorageProperty.h"
#include "framework/storage/SerializableDictionary.h"
#include "framework/storage/SerializedList.h"
#include "game/flow/UpgradeType.h"

namespace cf {

// The level of each upgrade the player bought, by upgrade; a missing upgrade is at level 0.
class UpgradeLevelDictionary : public SerializableDictionary<UpgradeType, int> {};

// The skins the player owns, in the order they were obtained.
class SkinsList : public SerializedList<int> {
public:
    using SerializedList::SerializedList;
};

// A value as the game is shipped with it: what a stored field holds before it is loaded (and
// when its key is missing), and whether it is a debug value that is never saved.
template <class T>
struct AuthoredValue {
    T Value{};
    StorageMode Mode = StorageMode::Persistent;
};

// The authored start of every field of GameStorage. A release build keeps every Mode
// Persistent; the defaults are a new player's.
struct GameStorageAuthoring {
    AuthoredValue<std::int32_t> LevelIndex{0};
    AuthoredValue<std::int32_t> Coins{0};
    AuthoredValue<bool> Vibro{true};
    AuthoredValue<bool> Sound{true};
    AuthoredValue<std::int32_t> RestartGrowFactor{0};
    AuthoredValue<std::int32_t> SkinIndex{0};
    AuthoredValue<std::int32_t> WinStreak{0};
    AuthoredValue<bool> InterMessageShowed{false};
    AuthoredValue<bool> RateUsShowed{false};
    AuthoredValue<bool> NoAds{false};
    AuthoredValue<UpgradeLevelDictionary> UpgradeLevels{};
    AuthoredValue<SkinsList> Skins{};
    AuthoredValue<std::int32_t> OutcomePreview{0};  // a PreviewChoice
    AuthoredValue<bool> TeamMarkers{false};
    StorageMode LastSessionMode = StorageMode::Persistent;
    // The current UTC time for LastSession; the device clock unless a test gives another.
    std::function<std::chrono::system_clock::time_point()> UtcNow = [] { return std::chrono::system_clock::now(); };
};

}  // namespace cf
