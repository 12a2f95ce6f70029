#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace cf {

class UiButton;
class UiText;

namespace Zl {
class CoreManager;
class PayManager;
}  // namespace Zl

// The small adaptations some store channels ask of the interface, each a component on the label
// or button it adapts, run when it is attached (the channel is known from the start). Objects
// that a channel does not use are destroyed. The publisher's managers must outlive them. Built by
// code; not copied with templates.

// On oppo channels: the label shows the publisher's customer-service QQ number.
class OppoChannelSetting : public Component {
public:
    static constexpr const char* PREFIX = "客服 QQ:";

    OppoChannelSetting(UiText& text, const Zl::CoreManager& core) : _text(text), _core(core) {}
    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    UiText& _text;
    const Zl::CoreManager& _core;
};

// On vivo channels: the label shows the publisher's feedback e-mail address.
class VivoEmailAddressText : public Component {
public:
    static constexpr const char* PREFIX = "反馈邮箱:";

    VivoEmailAddressText(UiText& text, const Zl::CoreManager& core) : _text(text), _core(core) {}
    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    UiText& _text;
    const Zl::CoreManager& _core;
};

// On the 4399 channel: the label on the same object says "放弃", also after the object's own
// localization has set its text again (it is set each time the object is enabled, after the
// components added before this one). Other channels keep the label as it is.
class Channel4399Setting : public Component {
public:
    static constexpr const char* TEXT = "放弃";

    explicit Channel4399Setting(const Zl::CoreManager& core) : _core(core) {}
    void OnAttach() override;
    void OnEnable() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void Apply();

    const Zl::CoreManager& _core;
};

// On oppo channels: a click on the button opens the publisher's more-games page.
class MoreGameBtn : public Component {
public:
    MoreGameBtn(UiButton& button, const Zl::CoreManager& core, Zl::PayManager& pay)
        : _button(button), _core(core), _pay(pay) {}
    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    UiButton& _button;
    const Zl::CoreManager& _core;
    Zl::PayManager& _pay;
};

}  // namespace cf
