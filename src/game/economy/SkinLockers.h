#pragma once

#include <cstdint>
#include <string>

#include "game/economy/SkinLockerType.h"
#include "game/frontend/localization/LocalizationString.h"

namespace cf {

class GameStorage;

// The lock rules of skins: when a skin may be had. Each skin owns its locker (a level-locked
// skin's unlock level is its own), so a locker lives as long as the skin data it belongs to.

class BaseSkinLocker {
public:
    virtual ~BaseSkinLocker() = default;

    virtual SkinLockerType Type() const = 0;
    virtual bool IsLocked(const GameStorage& gameStorage) const = 0;
    // Why the skin is locked, in the run's language; empty when it never is.
    virtual std::string LockReason() const = 0;
};

class DefaultSkinLocker final : public BaseSkinLocker {
public:
    SkinLockerType Type() const override { return SkinLockerType::Default; }
    bool IsLocked(const GameStorage&) const override { return false; }
    std::string LockReason() const override { return {}; }
};

// A skin offered once, at the win of the level with index OpenFromLevel (0-based), and locked
// until then.
class LevelSkinLocker final : public BaseSkinLocker {
public:
    // `unlockOnLocal`: a text key whose text has one "{0}" for the level number.
    LevelSkinLocker(int defaultLevel, LocalizationString unlockOnLocal)
        : _defaultLevel(defaultLevel), _unlockOnLocal(std::move(unlockOnLocal)), _openFromLevel(defaultLevel) {}

    SkinLockerType Type() const override { return SkinLockerType::Level; }
    int DefaultLevel() const { return _defaultLevel; }
    const LocalizationString& UnlockOnLocal() const { return _unlockOnLocal; }

    // The level index whose win offers the skin: the authored default until Init.
    int OpenFromLevel() const { return _openFromLevel; }
    // The level from the remote sequence, or the authored default when it names none (< 0).
    void Init(int level) { _openFromLevel = level >= 0 ? level : _defaultLevel; }
    bool HasLevel(int level) const { return level == _openFromLevel; }
    // Locked while the stored level index is at or below OpenFromLevel.
    bool IsLocked(const GameStorage& gameStorage) const override;
    // The unlock text with the level number as the player counts it: OpenFromLevel + 2, the
    // level after the one whose win offers the skin.
    std::string LockReason() const override;

private:
    int _defaultLevel;  // level index used when the remote sequence names none
    LocalizationString _unlockOnLocal;
    int _openFromLevel;
};

}  // namespace cf
