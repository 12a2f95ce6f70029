/*
 * Starts a whole flow world under one channel name after another and checks what that name
 * changes: the settings window's extra lines and button, the skin window's decline text, and the
 * coins and skins given at the start. The channel goes in when the world is built, and preferences
 * a case needs are written before Start(), so that the start finds them. Each case has its own
 * world, so a second start is imitated by writing by hand what the first one leaves behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/ads/ChannelSettings.h"
#include "game/ads/CommonChannelSetting.h"
#include "game/economy/SkinWindowUI.h"
#include "game/fixtures/FlowFixture.h"
#include "game/flow/GameStorage.h"
#include "game/frontend/hud/MenuSettingsWindowUI.h"

namespace cf::testing {
namespace {

// The texts a component of type T shows in the settings window, or none when it went.
template <class T>
const UiText* ChannelLabel(FlowWorld& world) {
    // The component only marks which channel the line belongs to; the words come from the UiText
    // on the same object. Null therefore means either that the component is gone or that its
    // object carries no text.
    const T* found = world.game->HeadsUpDisplay().SettingsWindow.Owner().GetComponentInChildren<T>(true);
    // The template keyword is needed because the type of found depends on T; without it the <
    // would be read as less-than.
    return found ? found->Owner().template GetComponent<UiText>() : nullptr;
}

// Each channel's lines and buttons, as the channel name says (exactly, case and all).
TEST(ChannelAdaptationsTest, EachChannelShowsItsOwnLinesAndButtons) {
    struct Case {
        const char* Channel;
        const char* QQLine;     // null: none
        const char* EmailLine;  // null: none
        bool MoreGames;
        const char* Decline;    // the skin window's "No, thanks"
    };
    // The near misses matter as much as the hits: the capitalised name and the one without the
    // "ad" prefix expect the same as "desktop", so a match that ignored case or took part of a
    // name would fail here.
    const std::vector<Case> cases = {
        {"desktop", nullptr, nullptr, false, "No, thanks"},
        {"oppo", "客服 QQ:2873461950", nullptr, true, "No, thanks"},
        {"opposd", "客服 QQ:2873461950", nullptr, true, "No, thanks"},
        {"Oppo", nullptr, nullptr, false, "No, thanks"},
        {"vivo", nullptr, "反馈邮箱:support@cellfront-games.cn", false, "No, thanks"},
        {"ad4399", nullptr, nullptr, false, "放弃"},
        {"4399", nullptr, nullptr, false, "No, thanks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Channel);
        FlowWorld world({.Channel = c.Channel});
        world.Start();
        world.Frames(2);
        const UiText* qq = ChannelLabel<OppoChannelSetting>(world);
        const UiText* email = ChannelLabel<VivoEmailAddressText>(world);
        // Null becomes the word "none" on both sides, because a std::string must not be compared
        // with a null pointer, and a failure then prints readable texts.
        EXPECT_EQ(qq ? qq->Text() : std::string("none"), c.QQLine ? c.QQLine : "none");
        EXPECT_EQ(email ? email->Text() : std::string("none"), c.EmailLine ? c.EmailLine : "none");
        EXPECT_EQ(world.game->HeadsUpDisplay().SettingsWindow.Owner().GetComponentInChildren<MoreGameBtn>(true) != nullptr,
                  c.MoreGames);
        SkinWindowUI& skinWindow = *world.Screens().SkinWindow;
        skinWindow.Owner().SetActive(true);
        const UiText* decline = skinWindow.DefaultButton().Owner().GetComponentInChildren<UiText>(true);
        // ASSERT leaves the whole test, not just this row, so the channels after it are not tried.
        ASSERT_TRUE(decline);
        EXPECT_EQ(decline->Text(), c.Decline);
    }
}

TEST(ChannelAdaptationsTest, TheMoreGamesButtonOpensThePublishersPageOnOppo) {
    FlowWorld world({.Channel = "oppo"});
    world.Start();
    MenuSettingsWindowUI& settings = world.game->HeadsUpDisplay().SettingsWindow;
    settings.Show([] {});
    world.RunFor(1.0);
    const MoreGameBtn* more = settings.Owner().GetComponentInChildren<MoreGameBtn>();
    ASSERT_TRUE(more);
    world.Tap(*more->Owner().GetComponent<UiButton>());
    world.Frames(2);
    // The whole list is compared, so opening the page twice fails as well.
    EXPECT_EQ(world.opened, (std::vector<std::string>{"https://cellfront-games.cn/games"}));
}

// A new installation on the common channel starts rich, once: a second start keeps what the
// player has since spent. The first skins go only to a player owning five skins or fewer.
TEST(ChannelAdaptationsTest, TheCommonChannelGrantsCoinsAndSkinsOncePerInstallation) {
    {
        SCOPED_TRACE("first start");
        FlowWorld world({.Channel = "common"});
        world.Start();
        EXPECT_EQ(world.game->Storage().Coins.Value(), CommonChannelSetting::COINS);
        for (int id = 0; id <= 5; ++id) EXPECT_TRUE(world.game->Storage().Skins.Contain(id)) << id;
        // With ids 0 to 5 all found above, a count of six leaves no room for a duplicate or a
        // seventh skin.
        EXPECT_EQ(world.game->Storage().Skins.Count(), 6u) << "each skin once";
        EXPECT_EQ(world.prefs.GetInt("CommonChannelSettingStr"), 1);
    }
    {
        SCOPED_TRACE("five skins owned: the missing first skins are added");
        FlowWorld world({.Channel = "common"});
        world.prefs.SetString("SKINS", R"({"_list":[0,2,3,4,6]})");
        world.Start();
        // Of ids 0 to 5 only 1 and 5 are missing here; they are appended after the owned skins,
        // whose order stays as stored.
        EXPECT_EQ(world.game->Storage().Skins.List(), (std::vector<int>{0, 2, 3, 4, 6, 1, 5}));
    }
    {
        SCOPED_TRACE("more than five skins owned: none are added");
        FlowWorld world({.Channel = "common"});
        world.prefs.SetString("SKINS", R"({"_list":[0,1,2,3,4,6]})");
        world.Start();
        // The skin limit does not hold back the coins: with six skins owned, id 5 stays missing
        // but the coins are still granted.
        EXPECT_EQ(world.game->Storage().Coins.Value(), CommonChannelSetting::COINS);
        EXPECT_EQ(world.game->Storage().Skins.List(), (std::vector<int>{0, 1, 2, 3, 4, 6}));
    }
    {
        SCOPED_TRACE("second start");
        FlowWorld world({.StoredCoins = 120, .Channel = "common"});
        // This is the flag the first start was seen to set; with it present, the 120 coins are
        // neither replaced nor added to.
        world.prefs.SetInt("CommonChannelSettingStr", 1);
        world.Start();
        EXPECT_EQ(world.game->Storage().Coins.Value(), 120);
    }
    {
        SCOPED_TRACE("another channel");
        FlowWorld world({.Channel = "Common"});
        world.Start();
        EXPECT_EQ(world.game->Storage().Coins.Value(), 0);
        EXPECT_EQ(world.prefs.GetInt("CommonChannelSettingStr"), 0);
    }
}

}  // namespace
}  // namespace cf::testing
