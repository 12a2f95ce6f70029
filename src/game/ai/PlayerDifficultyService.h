#pragma once

#include <cstdint>

#include "framework/storage/BaseStorageProperty.h"

namespace cf {

// Measures the player by the saved win streak: with adaptive difficulty switched on remotely,
// a streak of WINS_TO_GET_HIGH_SKILL or more makes the player skilled, and the enemy's
// reaction chances rise by the remote increases. The remote values are read at every call.
//
// Lifetime: the win streak property must outlive the service.
class PlayerDifficultyService {
public:
    void SetWinstreakProperty(BaseStorageProperty<std::int32_t>& winStreak) { _winStreak = &winStreak; }

    bool AdaptiveDifficulty() const;
    int WinsToHighSkill() const;
    bool InHighSkillCategory() const;
    // 0 unless the player is skilled.
    float CounterAttackIncrease() const;
    float DodgeIncrease() const;
    float DefendAttackIncrease() const;

    // A win raises the streak by one, anything else clears it (saved at once).
    void LevelFinished(bool isWin);

    // 0 before a streak property is set.
    std::int32_t WinStreak() const { return _winStreak ? _winStreak->Value() : 0; }

private:
    BaseStorageProperty<std::int32_t>* _winStreak = nullptr;
};

}  // namespace cf
