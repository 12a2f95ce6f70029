#pragma once

#include <memory>

#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"

namespace cf {

// Makes a button play the click sound through the running audio manager. Give it the
// button's click stream; a default (empty) stream means the object has no button and nothing
// happens. The listener lives as long as the object.
class ButtonSound : public Component {
public:
    explicit ButtonSound(Observable<Unit> clicks = {}) : button(std::move(clicks)) {}

    void OnAttach() override;
    // Not copied with templates: the copy would listen to the template's button.
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    Observable<Unit> button;
};

}  // namespace cf
