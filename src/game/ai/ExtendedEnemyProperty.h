#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "engine/reactive/ReactiveProperty.h"

namespace cf {

class ICustomEnemyProperty;

// One enemy reaction as the controller sees it: its delay range and its chance for the
// current level, computed by a chance chain from the stored level index.
//
// Lifetime: the chain and the level property given to Setup must outlive it.
class ExtendedEnemyProperty {
public:
    // `delay`: x = shortest, y = longest wait before the reaction, in seconds of game time.
    explicit ExtendedEnemyProperty(glm::vec2 delay = {0.0f, 0.0f}) : _delay(delay) {}
    ExtendedEnemyProperty(const ExtendedEnemyProperty&) = delete;
    ExtendedEnemyProperty& operator=(const ExtendedEnemyProperty&) = delete;

    glm::vec2 Delay() const { return _delay; }

    void Setup(ICustomEnemyProperty& property, const IReadOnlyReactiveProperty<std::int32_t>& levelProperty) {
        _property = &property;
        _levelProperty = &levelProperty;
    }

    // The chain's chance for the current level index, computed now; the observable is the
    // chain's own, so later changes (an advert softening the chance) reach its holders. Before
    // Setup: a chance of 0, reported.
    const IReadOnlyReactiveProperty<float>& GetPercentage();

private:
    glm::vec2 _delay;
    ICustomEnemyProperty* _property = nullptr;
    const IReadOnlyReactiveProperty<std::int32_t>* _levelProperty = nullptr;
    ReactiveProperty<float> _unset{0.0f};
};

}  // namespace cf
