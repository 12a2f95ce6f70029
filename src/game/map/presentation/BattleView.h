#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Disposable.h"
#include "game/control/presentation/ArrowsPresenter.h"
#include "game/map/presentation/BattleEffects.h"
#include "game/map/presentation/BattleRenderer.h"
#include "game/map/presentation/ColorsContentLoader.h"
#include "game/map/presentation/LevelViews.h"
#include "game/map/presentation/ParticleSystem.h"
#include "game/units/presentation/FallenBodies.h"
#include "game/units/presentation/StacksConfig.h"

namespace cf {

class Camera;
class Random;
class Renderer;
class SelectionData;
class TextRenderer;
class Time;
class TweenRunner;
class UpdateList;

// The authored look of the battle.
struct BattleViewContent {
    ColorsContent Colors;
    StacksConfig Stacks = StacksConfig::Default();
    ArrowsSettings Arrows;

    // content/colors.json and content/stacks.json under `contentRoot`; each problem is logged
    // and its value falls back to the shipped look.
    static BattleViewContent Load(const std::filesystem::path& contentRoot);
};

// Everything that makes the battle visible, in one place for the composition root: the views
// every built level gets (register PartsBuilder() with the LevelBulder and give it
// ColorsScheme()), the attack arrows (ListenFor each SelectionData), the effects, and the
// per-frame drawing through the main camera.
//
// Lifetime: one for the game. The engine services must outlive it; the effects are moved on
// the game clock by a per-frame callback that ends with it.
class BattleView {
public:
    BattleView(const Time& time, Random& random, UpdateList& updates, TweenRunner& tweens, BattleViewContent content);
    BattleView(const BattleView&) = delete;
    BattleView& operator=(const BattleView&) = delete;

    ILevelPartsBuilder& PartsBuilder() { return _views; }
    const CellsColorsScheme& ColorsScheme() const { return _content.Colors.Scheme; }
    const BattlePalette& Palette() const { return _content.Colors.Palette; }
    void ListenFor(const SelectionData& data) { _arrows.ListenFor(data); }
    // Outlines are drawn until told otherwise; the game's quality switch sets it once started.
    void SetOutlineEnabled(bool enabled) { _renderer.SetOutlineEnabled(enabled); }
    void SetSpritesEnabled(bool enabled) { _renderer.SetSpritesEnabled(enabled); }
    // The player's settings: team shapes with the accessible palette, and the outcome preview
    // on the arrow; both off until told.
    void SetTeamMarkers(bool shown) { _renderer.SetTeamMarkers(shown ? &_content.Colors.Scheme : nullptr); }
    void SetOutcomePreview(bool shown) { _renderer.SetOutcomePreview(shown); }

    void Draw(Renderer& renderer, TextRenderer* text, const Camera& camera) { _renderer.Draw(renderer, text, camera); }

    const LevelViews& Views() const { return _views; }
    const BattleRenderer& GetRenderer() const { return _renderer; }
    const ArrowsPresenter& Arrows() const { return _arrows; }
    ParticleSystem& Particles() { return _particles; }
    BattleEffects& Effects() { return _effects; }
    LevelViews& Views() { return _views; }
    const FallenBodies& Fallen() const { return _fallen; }

private:
    BattleViewContent _content;
    ParticleSystem _particles;
    BattleEffects _effects;
    FallenBodies _fallen;
    ArrowsPresenter _arrows;
    LevelViews _views;
    BattleRenderer _renderer;
    Disposable _update;
};

}  // namespace cf
