#pragma once

#include <memory>
#include <string>

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"

namespace cf {

class Scheduler;
class UiText;

// A short text toast over everything: ShowTip() shows a text at full opacity, and
// SHOW_SECONDS of real time later it is transparent again. Real time, because a toast may well
// show over a window that holds game time still. A new tip replaces the one showing and gets its
// full time.
//
// Lifetime: lives on the toast's object, the text below it; while it lives it is `instance`,
// which is empty once it has gone. Its wait ends with it. Built by code; not copied with
// templates.
class GameTip : public Component {
public:
    static constexpr double SHOW_SECONDS = 2.0;

    static inline GameTip* instance = nullptr;

    GameTip(UiText& infoText, Scheduler& scheduler);

    void ShowTip(const std::string& text);

    UiText& InfoText() const { return infoText; }

    void OnAttach() override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    UiText& infoText;
    Scheduler& _scheduler;
    Disposable _hide;
};

}  // namespace cf
