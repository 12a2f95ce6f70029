// The readers of authored JSON content, on any bytes: each must report problems, never crash.
// (The skins list has a target of its own, fuzz_skins_json.)
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "app/content/BalanceTablesLoader.h"
#include "app/content/BotPaceLoader.h"
#include "app/content/CameraSettingsLoader.h"
#include "engine/json/JsonFile.h"
#include "game/ai/EnemyTuningLoader.h"
#include "game/economy/EconomyContent.h"
#include "game/frontend/hud/HudContent.h"
#include "game/frontend/localization/LocalizationContent.h"
#include "game/map/LevelTemplateLoader.h"
#include "game/map/LevelsCatalogLoader.h"
#include "game/map/presentation/ColorsContentLoader.h"
#include "game/units/presentation/StacksConfigLoader.h"
#include "publisher/local/PublisherContent.h"

namespace {

using namespace cf;

// The folder is made the first time a file-based reader is chosen, reused for later inputs and
// removed by its destructor at exit.
const fuzz::ScratchDir& Scratch() {
    static const fuzz::ScratchDir dir;
    return dir;
}

// Readers that take a file; the catalog also reads the level files it names, found beside it.
void ReadAsFile(unsigned which, std::string_view text) {
    std::vector<std::string> problems;
    // Receives 0 to 5, the choices 6 to 11 less six; 5 falls to the default branch.
    switch (which) {
        case 0: {
            // A fixed level next to the catalog, so that an input naming "level.json" leads on
            // into reading a level file.
            Scratch().Write("levels/level.json", R"({"name": "a", "camera": [0, 11, -6.5], "cells": []})");
            LevelsCatalogLoader::Load(Scratch().Write("levels/levels.json", text));
            break;
        }
        case 1: BalanceTablesLoader::LoadUpgrades(Scratch().Write("upgrades.json", text), problems); break;
        case 2: BalanceTablesLoader::LoadRestartFactors(Scratch().Write("restart_factors.json", text), problems); break;
        case 3: CameraSettingsLoader::Load(Scratch().Write("camera.json", text), problems); break;
        case 4: PublisherContent::Load(Scratch().Write("publisher.json", text).string(), problems); break;
        // This reader takes a folder, not a file, so the input becomes its config.json beside a
        // fixed language file, and the scratch folder itself is passed.
        default: {
            Scratch().Write("localization/en.xml", R"(<Language><T key="a">A</T></Language>)");
            Scratch().Write("localization/config.json", text);
            LocalizationContent::Load(Scratch().Path());
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The count must match the cases below: 0 to 5 and 12 parse from memory, 6 to 11 go through a
    // file. A first byte of 19 gives 19 % 13 = 6, the levels catalog. Changing the count sends
    // existing corpus inputs to other readers. Empty input picks reader 0 with empty text.
    const fuzz::Choice choice = fuzz::Choose(fuzz::Text(data, size), 13);
    const std::string_view text = choice.Rest;
    switch (choice.Which) {
        case 0: LevelTemplateLoader::Parse(text, "level.json"); break;
        case 1: EnemyTuningLoader::Parse(text, "enemy_tuning.json"); break;
        case 2: HudContent::Parse(text, "hud.json"); break;
        case 3: EconomyContent::Parse(text, "economy.json"); break;
        case 4: ColorsContentLoader::Parse(text, "colors.json"); break;
        case 5: StacksConfigLoader::Parse(text, "stacks.json"); break;
        case 12: {
            // The problems are collected because the reader needs somewhere to put them; the
            // target doesn't look at them.
            std::vector<std::string> problems;
            BotPaceLoader::Parse(text, "bots.json", problems);
            break;
        }
        // Takes 6 off so that the file readers count from 0. Choice 12 has its own case above and
        // must not arrive here, as it would become 6 and run the localization reader.
        default: ReadAsFile(choice.Which - 6, text); break;
    }
    return 0;
}
