/*
 * Derives the skill category from the saved streak and the remote settings at each call and keeps
 * no copy, so a changed streak or setting shows in the next increase asked for.
 */
#include "game/ai/PlayerDifficultyService.h"

#include <limits>

#include "engine/core/Log.h"
#include "game/flow/DVR.h"

namespace cf {

bool PlayerDifficultyService::AdaptiveDifficulty() const { return DVR::DIFFICULTY_ADAPTIVE_ACTIVATED; }

int PlayerDifficultyService::WinsToHighSkill() const {
    // The remote integer is 64 bits; its low 32 bits are the threshold.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(DVR::WINS_TO_GET_HIGH_SKILL));
}

bool PlayerDifficultyService::InHighSkillCategory() const {
    return AdaptiveDifficulty() && WinStreak() >= WinsToHighSkill();
}

float PlayerDifficultyService::CounterAttackIncrease() const {
    return InHighSkillCategory() ? static_cast<float>(DVR::COUNTER_ATTACK_INCREASE_SKILLED_PLAYERS) : 0.0f;
}

float PlayerDifficultyService::DodgeIncrease() const {
    return InHighSkillCategory() ? static_cast<float>(DVR::DODGE_PROBABILITY_INCREASE_SKILLED_PLAYERS) : 0.0f;
}

float PlayerDifficultyService::DefendAttackIncrease() const {
    return InHighSkillCategory() ? static_cast<float>(DVR::DEFEND_PROBABILITY_INCREASE_SKILLED_PLAYERS) : 0.0f;
}

void PlayerDifficultyService::LevelFinished(bool isWin) {
    if (!_winStreak) {
        Log::Error("PlayerDifficultyService: a level finished before the win streak was set; not counted");
        return;
    }
    // At the largest int32 a win leaves the streak as it is, since adding one would overflow.
    const std::int32_t streak = _winStreak->Value();
    if (!isWin)
        _winStreak->SetValue(0);
    else if (streak < std::numeric_limits<std::int32_t>::max())
        _winStreak->SetValue(streak + 1);
}

}  // namespace cf
