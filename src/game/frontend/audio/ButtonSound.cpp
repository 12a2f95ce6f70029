#include "game/frontend/audio/ButtonSound.h"

#include "game/frontend/audio/AudioMrg.h"

namespace cf {

// The manager is looked up at each click, so a button made before it, or one that outlives
// it, still clicks when a manager runs and stays quiet when none does.
void ButtonSound::OnAttach() {
    button.Subscribe([](const Unit&) {
              if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::click_btn, false);
          })
        .AddTo(OwnerLifetime());
}

}  // namespace cf
