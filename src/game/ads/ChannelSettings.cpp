/*
 * Compares the publisher's channel with the one each component is meant for, as soon as it is
 * attached. On another channel three of them destroy their object and return before touching the
 * label or button; the 4399 one just leaves its label alone.
 */
#include "game/ads/ChannelSettings.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/ads/PublisherChannel.h"
#include "publisher/zl/CoreManager.h"
#include "publisher/zl/PayManager.h"

namespace cf {

void OppoChannelSetting::OnAttach() {
    if (!PublisherChannel::IsOppo(_core.GetChannel())) {
        DestroyOwner();
        return;
    }
    _text.SetText(std::string(PREFIX) + _core.getConfigPubkitValue("QQ"));
}

void VivoEmailAddressText::OnAttach() {
    if (!PublisherChannel::IsVivo(_core.GetChannel())) {
        DestroyOwner();
        return;
    }
    _text.SetText(std::string(PREFIX) + _core.getConfigPubkitValue("Email"));
}

void Channel4399Setting::OnAttach() { Apply(); }
void Channel4399Setting::OnEnable() { Apply(); }

void Channel4399Setting::Apply() {
    if (!PublisherChannel::Is4399(_core.GetChannel())) return;
    if (UiText* label = OwnerComponent<UiText>()) label->SetText(TEXT);
}

void MoreGameBtn::OnAttach() {
    if (!PublisherChannel::IsOppo(_core.GetChannel())) {
        DestroyOwner();
        return;
    }
    // Tied to the owner's lifetime because the handler uses this component.
    _button.OnClickAsObservable().Subscribe([this](const Unit&) { _pay.OpenMoreGame(); }).AddTo(OwnerLifetime());
}

}  // namespace cf
