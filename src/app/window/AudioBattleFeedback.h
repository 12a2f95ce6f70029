#pragma once

#include "game/units/IBattleFeedback.h"

namespace cf {

// The battle's sounds through the audio manager (AudioMrg::instance(), silent while there is
// none) and its vibrations through the vibration switch (Vibrator).
class AudioBattleFeedback final : public IBattleFeedback {
public:
    void PlaySound(std::string_view name, bool loop = false) override;
    void Vibrate(HapticPattern pattern) override;
};

}  // namespace cf
