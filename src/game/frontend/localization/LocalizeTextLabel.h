#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/frontend/localization/LocalizationString.h"

namespace cf {

// Sets the text of its object's text label from an authored key each time the object is
// enabled, so a label shows the run's language without code of its own.
//
// The label is found through a lookup given at construction that, for the component's object,
// returns how to set its label's text (empty when the object has no label). The lookup works on
// whatever object the component is on, so template copies write to their own label. LabelOfType<T>()
// makes the lookup for a label component T with SetText(std::string).
class LocalizeTextLabel : public Component {
public:
    using TextSink = std::function<void(const std::string&)>;
    using LabelLookup = std::function<TextSink(const LocalizeTextLabel&)>;

    LocalizeTextLabel(LocalizationString localString, LabelLookup findLabel);

    const LocalizationString& LocalString() const { return _localString; }

    void OnEnable() override;
    std::unique_ptr<Component> Clone() const override;

private:
    LocalizationString _localString;
    LabelLookup _findLabel;
};

// The lookup for a label component of type TLabel on the object.
template <class TLabel>
    requires requires(TLabel& label, const std::string& text) { label.SetText(text); }
LocalizeTextLabel::LabelLookup LabelOfType() {
    return [](const LocalizeTextLabel& localizer) -> LocalizeTextLabel::TextSink {
        TLabel* label = localizer.OwnerComponent<TLabel>();
        if (!label) return {};
        return [label](const std::string& text) { label->SetText(text); };
    };
}

}  // namespace cf
