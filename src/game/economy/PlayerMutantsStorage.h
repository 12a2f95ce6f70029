#pragma once

#include <span>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/economy/PlayerSkinData.h"
#include "game/economy/SkinsContent.h"

namespace cf {

// The skins of the player's units, in authored order, with one stack template per skin: an
// object carrying a MutantUnit and the skin's look (SkinLookComponent; none for the classic
// look, whose stacks wear their power bands' bodies), kept in a template scene of its own that
// is never live and only copied by the unit factory.
//
// There is always a default skin 0: one missing from the skins given is reported and the classic
// look stands in for it.
//
// Lifetime: made once by the composition root from the loaded content and kept for the run;
// the templates and the skin data it hands out live as long as it does.
class PlayerMutantsStorage {
public:
    static constexpr int DEFAULT_SKIN_ID = SkinContent::DEFAULT_ID;
    static constexpr const char* CLASSIC_NAME = SkinContent::CLASSIC_NAME;  // text key of the classic skin

    // The default skin as shipped: the classic look, never locked.
    static PlayerSkinData ClassicSkin();

    explicit PlayerMutantsStorage(std::vector<PlayerSkinData> mutants);
    PlayerMutantsStorage(const PlayerMutantsStorage&) = delete;
    PlayerMutantsStorage& operator=(const PlayerMutantsStorage&) = delete;

    // The first skin with that id, or null.
    const PlayerSkinData* GetData(int id) const;
    PlayerSkinData* GetData(int id);
    // Never null.
    const PlayerSkinData* GetDefault() const { return GetData(DEFAULT_SKIN_ID); }
    std::span<const PlayerSkinData> Mutants() const { return _mutants; }
    std::span<PlayerSkinData> Mutants() { return _mutants; }

private:
    Scene _templates;
    std::vector<PlayerSkinData> _mutants;
};

}  // namespace cf
