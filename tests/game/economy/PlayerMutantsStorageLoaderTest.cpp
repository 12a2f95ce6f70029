/*
 * Tests how the skin list is read from JSON and how it recovers from bad input. Parse and Load
 * give back the usable skins together with a list of problems, so a test checks both: what was
 * kept and what was said about the rest. Skin 0 is present in the result even when the input lacks
 * it or cannot be read. The last test applies the same loader to the real content and compares it
 * with the default unlock sequence and the localized texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/economy/PlayerMutantsStorage.h"
#include "game/economy/PlayerMutantsStorageLoader.h"
#include "game/flow/SkinLevelPurposesSequence.h"
#include "game/flow/DVR.h"
#include "game/frontend/localization/LocalizationContent.h"
#include "game/frontend/localization/LocalizationService.h"

namespace cf {
namespace {

std::filesystem::path ContentDir() {
    // Climbs from this source file to the content folder at the root of the tree, so the test
    // finds the real data by where the source lies. Moving this file to another depth means
    // changing the number of steps.
    return std::filesystem::path(__FILE__).parent_path() / ".." / ".." / ".." / "content";
}

// Keeps the order of the loaded list, so comparing the result also checks which skin stands first.
std::vector<int> Ids(const PlayerMutantsStorageLoad& load) {
    std::vector<int> ids;
    for (const PlayerSkinData& skin : load.Skins) ids.push_back(skin.ID());
    return ids;
}

const std::string CLASSIC =
    R"({"id": 0, "name": "skin_name_classic", "look": {"body": "round", "pattern": "solid", "accessory": "none",
        "eyes": "round"}, "locker": {"type": "default"}})";

// Puts the entry under test after a valid default skin. It therefore has index 1, which is why the
// expected problems start with /skins/1, and a missing default skin cannot add a second problem.
std::string Document(const std::string& second) { return R"({"skins": [)" + CLASSIC + "," + second + "]}"; }

TEST(PlayerMutantsStorageLoader, ReadsEveryFieldOfASkin) {
    const PlayerMutantsStorageLoad load = PlayerMutantsStorageLoader::Parse(
        Document(R"({"id": 7, "name": "skin_name_angel", "icon": "angel_icon",
                     "look": {"body": "star", "pattern": "stripes", "patternColor": "#10203040",
                              "accessory": "halo", "accessoryColor": "#FFD84D", "eyes": "cyclops"},
                     "locker": {"type": "level", "defaultLevel": 9, "unlockOnLocal": "skin_unlock_on_level"}})"),
        "skins.json");
    ASSERT_TRUE(load.Problems.empty()) << load.Problems.front();
    // Has to stop the test on failure, since the next line indexes the second skin.
    ASSERT_EQ(Ids(load), (std::vector<int>{0, 7}));
    const PlayerSkinData& skin = load.Skins[1];
    EXPECT_EQ(skin.Name().Key(), "skin_name_angel");
    EXPECT_EQ(skin.Icon(), "angel_icon");
    EXPECT_EQ(skin.Look().Body, SkinBody::Star);
    EXPECT_EQ(skin.Look().Pattern, SkinPattern::Stripes);
    // Eight hex digits are read as red, green, blue and alpha in that order; the accessory colour
    // below has six and leaves alpha out.
    EXPECT_EQ(skin.Look().PatternColor, (Color{0x10, 0x20, 0x30, 0x40}));
    EXPECT_EQ(skin.Look().Accessory, SkinAccessory::Halo);
    EXPECT_EQ(skin.Look().AccessoryColor, Color::FromHex(0xFFD84D));
    EXPECT_EQ(skin.Look().Eyes, SkinEyes::Cyclops);
    // The cast below is unchecked, so the type must be confirmed first and a mismatch must end the
    // test.
    ASSERT_EQ(skin.SkinLocker().Type(), SkinLockerType::Level);
    const auto& locker = static_cast<const LevelSkinLocker&>(skin.SkinLocker());
    EXPECT_EQ(locker.DefaultLevel(), 9);
    EXPECT_EQ(locker.UnlockOnLocal().Key(), "skin_unlock_on_level");
}

struct BadSkin {
    std::string Entry;    // the second skin of the document
    std::string Problem;  // what the message must say, with the pointer
};

class PlayerMutantsStorageLoaderRejects : public ::testing::TestWithParam<BadSkin> {};

// A bad skin is named with its field and left out; the default skin stays.
TEST_P(PlayerMutantsStorageLoaderRejects, TheSkinAndSaysWhere) {
    const PlayerMutantsStorageLoad load = PlayerMutantsStorageLoader::Parse(Document(GetParam().Entry), "skins.json");
    ASSERT_EQ(load.Problems.size(), 1u);
    // The text passed as the second argument of Parse prefixes the message, followed by a pointer
    // to the field. The whole string is compared, so rewording a message in the loader breaks
    // these cases.
    EXPECT_EQ(load.Problems[0], "skins.json: " + GetParam().Problem);
    EXPECT_EQ(Ids(load), std::vector<int>{0});
}

// LOOK and LOCKER are valid members without braces or separating commas, so an entry can leave one
// out or replace it and supply its own commas.
const std::string LOOK = R"("look": {"body": "round", "pattern": "solid", "accessory": "none", "eyes": "round"})";
const std::string LOCKER = R"("locker": {"type": "default"})";

// Each entry has a single fault, because the test demands exactly one problem. The pointer names
// the field even when it is absent, as with look/eyes, and an unknown field rejects the skin
// instead of being ignored. The last entry is sound by itself and fails only because id 0 is
// already taken by the first skin.
INSTANTIATE_TEST_SUITE_P(
    Fields, PlayerMutantsStorageLoaderRejects,
    ::testing::Values(
        BadSkin{R"({"id": 1, "name": "n", "look": {"body": "blob", "pattern": "solid", "accessory": "none",
                 "eyes": "round"}, )" + LOCKER + "}",
                "/skins/1/look/body: 'blob' is not one of round, square, bean, star"},
        BadSkin{R"({"id": 1, "name": "n", "look": {"body": "round", "pattern": "solid", "accessory": "cape",
                 "eyes": "round"}, )" + LOCKER + "}",
                "/skins/1/look/accessory: 'cape' is not one of none, hat, horns, crown, halo, bow"},
        BadSkin{R"({"id": 1, "name": "n", "look": {"body": "round", "pattern": "spots", "patternColor": "red",
                 "accessory": "none", "eyes": "round"}, )" + LOCKER + "}",
                "/skins/1/look/patternColor: 'red' is not a colour (#RRGGBB or #RRGGBBAA)"},
        BadSkin{R"({"id": 1, "name": "n", "look": {"body": "round", "pattern": "solid", "accessory": "none"}, )" +
                    LOCKER + "}",
                "/skins/1/look/eyes: is missing"},
        BadSkin{R"({"id": 1, "name": "n", )" + LOOK + "}", "/skins/1/locker: is missing"},
        BadSkin{R"({"id": 1, "name": "n", )" + LOOK + R"(, "locker": {"type": "shop"}})",
                "/skins/1/locker/type: 'shop' is not one of default, level"},
        BadSkin{R"({"id": 1, "name": "n", )" + LOOK +
                    R"(, "locker": {"type": "level", "defaultLevel": -2, "unlockOnLocal": "k"}})",
                "/skins/1/locker/defaultLevel: must be 0 or more"},
        BadSkin{R"({"id": 1, "name": "n", )" + LOOK + R"(, "locker": {"type": "level", "defaultLevel": 2}})",
                "/skins/1/locker/unlockOnLocal: is missing"},
        BadSkin{R"({"id": 1.5, "name": "n", )" + LOOK + ", " + LOCKER + "}",
                "/skins/1/id: must be an integer from -2147483648 to 2147483647"},
        BadSkin{R"({"id": 1, "name": "n", "colour": "#FFFFFF", )" + LOOK + ", " + LOCKER + "}",
                "/skins/1/colour: is not a known field"},
        BadSkin{R"({"id": 0, "name": "n", )" + LOOK + ", " + LOCKER + "}", "/skins/1/id: skin 0 is listed twice"}));

TEST(PlayerMutantsStorageLoader, WithoutTheDefaultSkinTheClassicOneStandsFirst) {
    const PlayerMutantsStorageLoad load = PlayerMutantsStorageLoader::Parse(
        R"({"skins": [{"id": 3, "name": "n", )" + LOOK + ", " + LOCKER + "}]}", "skins.json");
    ASSERT_EQ(load.Problems.size(), 1u);
    EXPECT_EQ(load.Problems[0], "skins.json: /skins: has no default skin 0; the classic skin stands in for it");
    EXPECT_EQ(Ids(load), (std::vector<int>{0, 3}));
}

TEST(PlayerMutantsStorageLoader, AnUnreadableFileLeavesTheClassicSkinAlone) {
    // Three different failures: JSON cut off midway, a well-formed document with no skins, and a
    // root that is an array instead of an object.
    for (const std::string& text : {std::string(R"({"skins": [)"), std::string(R"({"skins": []})"), std::string("[]")}) {
        const PlayerMutantsStorageLoad load = PlayerMutantsStorageLoader::Parse(text, "skins.json");
        EXPECT_FALSE(load.Problems.empty()) << text;
        EXPECT_EQ(Ids(load), std::vector<int>{0}) << text;
    }
    // A missing file is reported as a problem in the result, just like bad content, so callers
    // have one way to handle both.
    const PlayerMutantsStorageLoad missing = PlayerMutantsStorageLoader::Load("/nonexistent/skins.json");
    ASSERT_EQ(missing.Problems.size(), 1u);
    EXPECT_NE(missing.Problems[0].find("/nonexistent/skins.json"), std::string::npos);
    EXPECT_EQ(Ids(missing), std::vector<int>{0});
}

// The shipped skins: all read, all different, named in both languages, and every skin the
// remote sequence names by default is one that levels unlock.
TEST(ShippedSkins, AreSoundAndCoverTheUnlockSequence) {
    const PlayerMutantsStorageLoad load = PlayerMutantsStorageLoader::Load(ContentDir() / "skins.json");
    // Reports the problems one by one without stopping, so a single run lists all of them.
    for (const std::string& problem : load.Problems) ADD_FAILURE() << problem;
    ASSERT_GE(load.Skins.size(), 7u);
    EXPECT_EQ(load.Skins.front().ID(), PlayerMutantsStorage::DEFAULT_SKIN_ID);

    // Compares each pair once. Two skins with equal looks could not be told apart in the game,
    // even under different names.
    for (std::size_t i = 0; i < load.Skins.size(); ++i)
        for (std::size_t j = i + 1; j < load.Skins.size(); ++j)
            EXPECT_FALSE(load.Skins[i].Look() == load.Skins[j].Look()) << load.Skins[i].ID() << " " << load.Skins[j].ID();

    // Loads the file a second time, so the storage gets its own list and load stays intact for the
    // loops below.
    const PlayerMutantsStorage skins(PlayerMutantsStorageLoader::Load(ContentDir() / "skins.json").Skins);
    const SkinLevelPurposesSequence sequence(DVR::SKINS_SEQUENCE.Get());
    // The level in the sequence must equal the skin's authored level, so that falling back to the
    // authored one gives the same unlocks.
    for (const auto& [id, level] : sequence.Purposes()) {
        const PlayerSkinData* skin = skins.GetData(id);
        ASSERT_NE(skin, nullptr) << "skin " << id;
        ASSERT_EQ(skin->SkinLocker().Type(), SkinLockerType::Level) << "skin " << id;
        EXPECT_EQ(static_cast<const LevelSkinLocker&>(skin->SkinLocker()).DefaultLevel(), level) << "skin " << id;
    }

    Scene scene;
    auto& texts = scene.CreateObject("Localization")
                      .AddComponent<LocalizationService>(LocalizationContent::Load(ContentDir()).Config, Language::English);
    // The language is passed with each request, so both are checked although the service was
    // created with English.
    for (Language language : {Language::ChineseSimplified, Language::English}) {
        for (const PlayerSkinData& skin : load.Skins) {
            EXPECT_NE(texts.GetText(skin.Name().Key(), language), LocalizationService::MISSING_TEXT) << skin.Name().Key();
            if (skin.SkinLocker().Type() != SkinLockerType::Level) continue;
            const std::string& key = static_cast<const LevelSkinLocker&>(skin.SkinLocker()).UnlockOnLocal().Key();
            // The unlock text must keep its {0} placeholder, or the level number would have no
            // place to go.
            EXPECT_NE(texts.GetText(key, language).find("{0}"), std::string::npos) << key;
        }
    }
}

}  // namespace
}  // namespace cf
