#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/platform/Color.h"
#include "engine/scene/Component.h"
#include "game/units/IMutantView.h"
#include "game/units/presentation/MutantAnimator.h"
#include "game/units/presentation/MutantEmojiSpawner.h"
#include "game/units/presentation/StackTemplate.h"
#include "game/units/presentation/UnitViewServices.h"

namespace cf {

class IMutantBodyLook;
class MutantUnit;

// How a stack looks: one body per power band, shown for the stack's power and scaled within
// its band; the team colour; the team's face, turned to the dead face on death; the walk,
// attack, jump and dance animations on the stack's events; emoji on wins and deaths; and on
// death the body handed to the fallen bodies to tumble (or sink into its dead pose).
//
// The band scale is the view's own and multiplies the stack object's scale when drawn, so the
// stack's punch and shrink tweens on its object keep working whatever the power does.
//
// Lifetime: a component on the stack's object, added when the factory announces the stack.
// Every subscription and delayed call is tied to that object. The look and the services must
// outlive it.
class MutantGrowthView : public Component, public IMutantView {
public:
    static constexpr float BODY_HEIGHT = 1.1f;  // world units at scale 1

    MutantGrowthView(const StackTemplate& look, UnitViewServices services);

    void Init(const CellsColorsScheme* colorsScheme, MutantUnit& unit) override;

    // The band for `power`: the first whose range holds it, the last when none does; none for
    // a negative power or a look without bands.
    std::optional<std::size_t> FindViewData(int power) const;
    void UpdateView(int power);
    void WinDuelHandler();
    void DeadHandler();
    void Kick(const glm::vec3& forceRelative);

    MutantUnit* Unit() const { return _mutant; }
    // The band whose body shows; none while hidden.
    std::optional<std::size_t> CurrentView() const { return _currentView; }
    const MutantViewData* CurrentData() const;
    float BandScale() const { return _bandScale; }
    Color BodyColor() const { return _bodyColor; }
    FaceStyle Face() const { return _face; }
    // The skin the stack wears, found on its object at Init; null for the band's own shapes.
    const IMutantBodyLook* BodyLook() const { return _bodyLook; }
    MutantAnimator& Animator() { return _animator; }
    // True once the body was handed to the fallen bodies: the view draws nothing more.
    bool HandedOver() const { return _handedOver; }
    // World units from the feet to the top of the body, as it stands now.
    float StandingHeight() const;
    // World units from the feet to the tip of its horns, spikes or crown.
    float TopHeight() const;
    // The renderer's memory of the sprite the body was last drawn with: its pixel height (0
    // before), to hold a size band a little longer, and the sprite itself, to stand in for a new
    // look on a frame that has no paints left.
    struct DrawnSprite {
        float Height = 0.0f;
        std::uint64_t Key = 0;
        std::uint64_t Identity = 0;  // what it shows apart from pose and size: kind, skin, face, colour
        glm::ivec2 Size{0};
        glm::vec2 Pivot{0.0f};  // the feet's place in the sprite, pixels
    };
    DrawnSprite LastSprite;

    // Views are attached when a stack is made, never copied with a template.
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    glm::vec3 HeadPoint() const;
    void ScheduleHit();

    const StackTemplate& _look;
    UnitViewServices _services;
    MutantUnit* _mutant = nullptr;
    MutantAnimator _animator;
    MutantEmojiSpawner _emoji;
    std::optional<std::size_t> _currentView;
    float _bandScale = 1.0f;
    Color _bodyColor = Colors::White;
    FaceStyle _face = FaceStyle::Happy;
    bool _handedOver = false;
    const IMutantBodyLook* _bodyLook = nullptr;
};

}  // namespace cf
