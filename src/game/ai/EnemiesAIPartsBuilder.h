#pragma once

#include "game/ai/EnemiesAI.h"
#include "game/map/ILevelPartsBuilder.h"

namespace cf {

// Gives every freshly built level its enemy controller: the level's enemy settings are read
// (problems are logged with file and field, and a team with a broken entry never moves), and
// an EnemiesAI goes on an object of its own under the level's root, so it ends with the level.
//
// Lifetime: one for the game, registered with the LevelBulder; the services must outlive it.
class EnemiesAIPartsBuilder final : public ILevelPartsBuilder {
public:
    explicit EnemiesAIPartsBuilder(EnemiesAIServices services) : _services(std::move(services)) {}

    void BuildParts(Level& level, const LevelTemplate& levelTemplate) override;

private:
    EnemiesAIServices _services;
};

}  // namespace cf
