/*
 * Loads the battle's look and builds the views, effects, arrows and renderer around it. Problems
 * the loaders report are logged and loading carries on; afterwards one per-frame callback moves
 * particles and fallen bodies by the same game-clock step.
 */
#include "game/map/presentation/BattleView.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/loop/UpdateList.h"
#include "game/units/presentation/StacksConfigLoader.h"

namespace cf {

BattleViewContent BattleViewContent::Load(const std::filesystem::path& contentRoot) {
    BattleViewContent content;
    ColorsContentLoad colors = ColorsContentLoader::Load(contentRoot / "colors.json");
    for (const std::string& problem : colors.Problems) Log::Error(problem);
    content.Colors = std::move(colors.Content);
    StacksConfigLoad stacks = StacksConfigLoader::Load(contentRoot / "stacks.json");
    for (const std::string& problem : stacks.Problems) Log::Error(problem);
    content.Stacks = std::move(stacks.Config);
    return content;
}

// Members initialise in the header's declaration order, not this list's: the content must come
// first, since the arrows, views and renderer are built from parts of it.
BattleView::BattleView(const Time& time, Random& random, UpdateList& updates, TweenRunner& tweens,
                       BattleViewContent content)
    : _content(std::move(content)),
      _effects(_particles, random),
      _fallen(_effects),
      _arrows(_content.Arrows),
      _views(_content.Stacks, UnitViewServices{time, random, tweens, _effects, _fallen}, tweens, _effects),
      _renderer(_views, _particles, _fallen, _arrows, _content.Colors.Palette, time) {
    // The callback reaches members through this; _update is declared last, so it is destroyed
    // before them.
    _update = updates.Add([this](const Time& now) {
        const auto dt = static_cast<float>(now.Delta(Clock::Game));
        _particles.Update(dt);
        _fallen.Update(dt);
    });
}

}  // namespace cf
