/*
 * Tests the service that picks one language for the run and answers text lookups, together with
 * the string keys and label components that use it. The fixture makes its scene the active one and
 * adds services with a replaceable device code and an optional override. Services register
 * themselves as the shared instance, which LocalizationString and the labels then reach without
 * being handed it. Destroyed objects are only marked until FlushDestroyed runs, so the tests flush
 * before checking what is left.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/frontend/localization/LocalizationService.h"
#include "game/frontend/localization/LocalizationString.h"
#include "game/frontend/localization/LocalizeTextLabel.h"
#include "game/frontend/localization/LocalizationFixtures.h"

namespace cf {
namespace {

using testing::BROKEN_TABLE;
using testing::TwoLanguages;

// Stands in for the UI toolkit's text label.
class FakeLabel : public Component {
public:
    void SetText(const std::string& text) { Shown.push_back(text); }
    // Gives a copy an empty history, so texts shown on the template's label can't be mistaken for
    // the copy's.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<FakeLabel>(); }
    // Keeps every text in order rather than just the last, so that repeated writes of the same
    // text can be counted.
    std::vector<std::string> Shown;
};

struct ServiceFixture : ::testing::Test {
    Scene scene;
    std::string deviceCode = "en";

    ServiceFixture() { Scene::SetActive(&scene); }
    // Runs before the scene member is destroyed, so the active scene never points at a dead
    // object.
    ~ServiceFixture() override { Scene::SetActive(nullptr); }

    // The device code is read through a callback when the service asks for it, so a test sets
    // deviceCode before calling this. The returned reference belongs to the scene.
    LocalizationService& AddService(std::optional<Language> languageOverride = std::nullopt, LocalizationConfig config = TwoLanguages()) {
        return scene.CreateObject("Localization")
            .AddComponent<LocalizationService>(std::move(config), languageOverride, [this] { return deviceCode; });
    }
};

TEST_F(ServiceFixture, AnswersInTheDeviceLanguageAndNoneForAMissingKey) {
    LocalizationService& service = AddService();
    EXPECT_EQ(service.GetText("settings_title"), "Settings");
    LogCapture log;
    EXPECT_EQ(service.GetText("no_such_key"), "<NONE>");
    // This lookup in the run's language stays silent on a missing key; the one that names a
    // language logs the key.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ServiceFixture, KeyOnlyInTheDefaultTableIsMissingWhenTheDeviceLanguageHasItsOwnTable) {
    EXPECT_EQ(AddService().GetText("only_zh"), "<NONE>");
}

struct LanguageChoiceCase {
    const char* DeviceCode;
    std::optional<Language> Override;
    const char* Expected;  // the text of "level"
    const char* Served;    // the language the start-up line names
};

class LanguageChoice : public ServiceFixture, public ::testing::WithParamInterface<LanguageChoiceCase> {};

TEST_P(LanguageChoice, OverrideWinsOverTheDeviceAndUnknownLanguagesUseTheDefault) {
    deviceCode = GetParam().DeviceCode;
    // The capture must exist before the service is added, because the line naming the language is
    // written at start-up.
    LogCapture log;
    EXPECT_EQ(AddService(GetParam().Override).GetText("level"), GetParam().Expected);
    EXPECT_TRUE(log.Contains(std::string("Texts for ") + GetParam().Served + ":"));
}

// An override wins in both directions. Without one, "fr" and the empty code match no supported
// language, so the service serves, and names in the log, Chinese as the default.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageChoice,
                         ::testing::Values(LanguageChoiceCase{"en", std::nullopt, "Level", "English"},
                                           LanguageChoiceCase{"zh", std::nullopt, "关卡", "ChineseSimplified"},
                                           LanguageChoiceCase{"fr", std::nullopt, "关卡", "ChineseSimplified"},
                                           LanguageChoiceCase{"", std::nullopt, "关卡", "ChineseSimplified"},
                                           LanguageChoiceCase{"en", Language::ChineseSimplified, "关卡", "ChineseSimplified"},
                                           LanguageChoiceCase{"zh", Language::English, "Level", "English"}));

TEST_F(ServiceFixture, DeviceLanguageWhoseTableDoesNotParseUsesTheDefault) {
    LocalizationService& service = AddService(std::nullopt, TwoLanguages(BROKEN_TABLE));
    EXPECT_EQ(service.GetText("level"), "关卡");
    // Unlike with a valid English table, the whole default table now serves the run, so the key
    // found only there has a text.
    EXPECT_EQ(service.GetText("only_zh"), "仅中文");
}

TEST_F(ServiceFixture, LanguageIsChosenOnceForTheRun) {
    LocalizationService& service = AddService();
    // Neither the changed device code nor a second Init may switch the language already chosen.
    deviceCode = "zh";
    service.Init();
    EXPECT_EQ(service.GetText("level"), "Level");
}

TEST_F(ServiceFixture, TextInAGivenLanguageAndTheDefaultKeys) {
    LocalizationService& service = AddService();
    EXPECT_EQ(service.GetText("level", Language::ChineseSimplified), "关卡");
    EXPECT_EQ(service.GetText("level", Language::Unknown), "关卡");
    LogCapture log;
    EXPECT_EQ(service.GetText("only_zh", Language::English), "<NONE>");
    EXPECT_TRUE(log.Contains("only_zh"));
    // The keys come from the default table in its own order, so "only_zh" is listed although the
    // run is in English.
    EXPECT_EQ(service.GetAllKeys(), (std::vector<std::string>{"settings_title", "level", "only_zh"}));
}

TEST_F(ServiceFixture, FirstServiceIsTheInstanceAndSurvivesUnloadingASecondDestroysItself) {
    EXPECT_EQ(LocalizationService::Instance(), nullptr);
    LocalizationService& first = AddService();
    EXPECT_EQ(LocalizationService::Instance(), &first);

    LocalizationService& second = AddService(Language::ChineseSimplified);
    // The second service is already marked as destroyed when AddComponent returns, but the
    // reference can still be read because the flush comes afterwards.
    EXPECT_TRUE(second.Owner().IsDestroyed());
    scene.FlushDestroyed();
    EXPECT_EQ(LocalizationService::Instance(), &first);

    // Unloading marks ordinary objects for removal; the flush makes sure that the first service
    // really outlived it.
    scene.UnloadAll();
    scene.FlushDestroyed();
    ASSERT_EQ(LocalizationService::Instance(), &first);
    EXPECT_EQ(first.GetText("level"), "Level");
}

TEST_F(ServiceFixture, InstanceIsEmptyOnceTheServiceIsGoneAndANewOneTakesOver) {
    // The instance must be cleared when its service goes, otherwise the next service would take
    // itself for a duplicate and be destroyed.
    AddService().DestroyOwner();
    scene.FlushDestroyed();
    EXPECT_EQ(LocalizationService::Instance(), nullptr);
    LocalizationService& next = AddService(Language::ChineseSimplified);
    EXPECT_FALSE(next.Owner().IsDestroyed());
    EXPECT_EQ(LocalizationService::Instance(), &next);
}

TEST_F(ServiceFixture, LocalizationStringAsksTheService) {
    AddService();
    EXPECT_EQ(LocalizationString("settings_title").Value(), "Settings");
    EXPECT_EQ(LocalizationString("missing").Value(), "<NONE>");
}

TEST_F(ServiceFixture, LocalizationStringWithoutAServiceIsNoneAndSaysSo) {
    LogCapture log;
    EXPECT_EQ(LocalizationString("level").Value(), "<NONE>");
    EXPECT_TRUE(log.Contains("No localization service"));
}

TEST(LocalizationStringJson, IsWrittenAsItsKey) {
    // Stored as a plain JSON string, so content can name a text by its key with no wrapping
    // object.
    const auto key = nlohmann::json("tap_to_start").get<LocalizationString>();
    EXPECT_EQ(key.Key(), "tap_to_start");
    EXPECT_EQ(nlohmann::json(key), nlohmann::json("tap_to_start"));
}

TEST_F(ServiceFixture, LabelIsLocalizedEachTimeItIsEnabled) {
    AddService();
    SceneObject& object = scene.CreateObject("Title");
    FakeLabel& label = object.AddComponent<FakeLabel>();
    // The label goes first because the object is already active: the localizer looks it up and
    // writes the text as soon as it is added.
    object.AddComponent<LocalizeTextLabel>(LocalizationString("settings_title"), LabelOfType<FakeLabel>());
    EXPECT_EQ(label.Shown, std::vector<std::string>{"Settings"});

    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(label.Shown, (std::vector<std::string>{"Settings", "Settings"}));
}

TEST_F(ServiceFixture, LabelOnAnObjectWithoutATextLabelDoesNothing) {
    AddService();
    SceneObject& object = scene.CreateObject("Plain");
    EXPECT_NO_THROW(object.AddComponent<LocalizeTextLabel>(LocalizationString("level"), LabelOfType<FakeLabel>()));
    // An empty lookup function must be tolerated in the same way as one that finds no label.
    EXPECT_NO_THROW(object.AddComponent<LocalizeTextLabel>(LocalizationString("level"), LocalizeTextLabel::LabelLookup()));
}

TEST_F(ServiceFixture, CopiedLabelWritesToItsOwnTextLabel) {
    AddService();
    Scene templates;
    SceneObject& templ = templates.CreateObject("Template");
    // Kept inactive so that adding the localizer writes nothing yet; the first text must come from
    // enabling the copy.
    templ.SetActive(false);
    FakeLabel& templateLabel = templ.AddComponent<FakeLabel>();
    templ.AddComponent<LocalizeTextLabel>(LocalizationString("level"), LabelOfType<FakeLabel>());

    SceneObject& copy = scene.Instantiate(templ);
    copy.SetActive(true);
    // Had the copy kept a link to the template's label, the text would have turned up here.
    EXPECT_TRUE(templateLabel.Shown.empty());
    ASSERT_NE(copy.GetComponent<FakeLabel>(), nullptr);
    EXPECT_EQ(copy.GetComponent<FakeLabel>()->Shown, std::vector<std::string>{"Level"});
}

}  // namespace
}  // namespace cf
