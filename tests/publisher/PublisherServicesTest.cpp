/*
 * Runs the whole PublisherServices object over a temporary content folder and checks what reaches
 * its callers, the platform hooks, the log and the files on disk. A test changes settings first,
 * then calls Make, then uses the hub or managers and steps time with Update, which delivers
 * adverts' answers and store events. PublisherStoreTest adds a confirmation that the test answers
 * itself and gathers store events in one list. Calling Make or Open again stands for a later run
 * over the same files.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "publisher/PublisherServices.h"
#include "publisher/local/LocalStore.h"
#include "PublisherFixture.h"
#include "TempDir.h"

namespace cf {
namespace {

// Services over a content folder of their own, with platform hooks that record their calls.
class PublisherServicesTest : public ::testing::Test {
protected:
    // The content file must exist before Make, because the services report it missing while they
    // are being built.
    PublisherServicesTest() {
        dir.Write("publisher.json", testing::PUBLISHER_JSON);
        settings.ContentDir = dir.Path().string();
        settings.SimulatedAds.Seconds = 3.0;
    }

    // Settings have to be complete before this call. A second call replaces the earlier services,
    // so references taken from them, such as a hub or manager, must not be used afterwards.
    PublisherServices& Make() {
        services = std::make_unique<PublisherServices>(settings, Hooks());
        return *services;
    }

    // The hooks read and change the fixture when they are called, not when they are made. A test
    // can therefore turn openSucceeds off after Make, and an address is recorded even when the
    // opening then fails.
    PlatformHooks Hooks() {
        return {
            .OpenUrl = [this](const std::string& url) { opened.push_back(url); return openSucceeds; },
            .Quit = [this] { ++quits; },
            .Vibrate = [this] { ++vibrations; },
        };
    }

    // A line that isn't valid JSON makes parse throw and fails the test. Parsed objects compare
    // without regard to key order, so a check on order needs the raw line.
    std::vector<nlohmann::json> Journal() const {
        std::vector<nlohmann::json> lines;
        for (const auto& line : dir.Lines("analytics.jsonl")) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    // Declared before services so that it is destroyed after them, and the folder is still there
    // while the services shut down.
    testing::TempDir dir;
    PublisherSettings settings;
    std::unique_ptr<PublisherServices> services;
    std::vector<std::string> opened;
    bool openSucceeds = true;
    int quits = 0;
    int vibrations = 0;
};

TEST_F(PublisherServicesTest, ReportsInitialisedAtTheFirstUpdateWithTheRemoteValuesThere) {
    settings.RemoteConfigPath = dir.Write("remote.json", R"({"F_START_LEVEL": 2.5, "S_STOP_ATTACK": "1,0"})");
    PellHub& hub = Make().Hub();
    int initialised = 0;
    // Subscribing after Make is early enough, because the signal waits for the first update.
    Disposable subscription = hub.Initialized().Subscribe([&](const Unit&) { ++initialised; });
    EXPECT_FALSE(hub.IsInitialized());

    services->Update(0.016);
    EXPECT_TRUE(hub.IsInitialized());
    EXPECT_EQ(initialised, 1);
    // The fallbacks differ from the file's values, 0.0 against 2.5 and "1,1" against "1,0", so a
    // match proves that the file was read. B_ARROW_SNAPPING is not in the file and returns the
    // fallback passed in.
    EXPECT_EQ(hub.Get("F_START_LEVEL", 0.0), 2.5);
    EXPECT_EQ(hub.Get("S_STOP_ATTACK", "1,1"), "1,0");
    EXPECT_EQ(hub.Get("B_ARROW_SNAPPING", true), true);
    services->Update(0.016);
    EXPECT_EQ(initialised, 1);
}

TEST_F(PublisherServicesTest, AMissingRemoteConfigurationLeavesTheDefaults) {
    settings.RemoteConfigPath = dir.File("absent.json");
    // The capture starts before Make, so a message logged during construction is caught as well.
    LogCapture log;
    PellHub& hub = Make().Hub();
    services->Update(0.016);
    EXPECT_TRUE(hub.IsInitialized());
    EXPECT_EQ(hub.Get("F_START_LEVEL", 0.0), 0.0);
    EXPECT_TRUE(log.Contains("absent.json"));
}

TEST_F(PublisherServicesTest, SimulatedAdvertsAreReadyAndSucceedAfterAFewSeconds) {
    Zl::AdManager& ads = Make().Ads();
    int bannersLoaded = 0;
    Disposable subscription = services->Hub().BannerLoaded().Subscribe([&](const Unit&) { ++bannersLoaded; });
    EXPECT_TRUE(ads.IsAdReady("mission_rwdx"));
    // This fixture sets up no pacing for level ends, so "level_win" may open even at level 1.
    EXPECT_TRUE(ads.IsAdBeOpenInLevel("level_win", 1));
    EXPECT_TRUE(services->Hub().IsRewardedVideoAdAvailable());

    // Empty means that no answer has come, which differs from an answer of Failed or NotReady.
    // Comparing it with a result is false while it is empty.
    std::optional<Zl::ADResult> result;
    ads.OpenAd("mission_rwdx", [&](Zl::ADResult r, const Zl::ADParam&) { result = r; });
    services->Update(2.0);
    EXPECT_FALSE(result);
    services->Update(1.0);
    EXPECT_EQ(result, Zl::ADResult::Success);
    // Nobody opened a banner here. The signal comes from the services themselves and is counted
    // once over both updates.
    EXPECT_EQ(bannersLoaded, 1);
}

TEST_F(PublisherServicesTest, WithoutAdvertsEveryRequestAnswersNotReadyAfterTheCall) {
    settings.Ads = AdsMode::None;
    Zl::AdManager& ads = Make().Ads();
    int bannersLoaded = 0;
    Disposable subscription = services->Hub().BannerLoaded().Subscribe([&](const Unit&) { ++bannersLoaded; });
    std::optional<Zl::ADResult> result;
    ads.OpenAd("mission_rwdx", [&](Zl::ADResult r, const Zl::ADParam&) { result = r; });
    EXPECT_FALSE(result);
    services->Update(0.016);
    EXPECT_EQ(result, Zl::ADResult::NotReady);
    EXPECT_FALSE(ads.IsAdReady("mission_rwdx"));
    EXPECT_FALSE(services->Hub().IsInterstitialAvailable());
    // A request may come without a callback, even when there is nothing to show.
    ads.OpenAd("banner", nullptr);
    EXPECT_TRUE(services->DisplayAds().empty());
    EXPECT_EQ(bannersLoaded, 0);
}

TEST_F(PublisherServicesTest, SettingsMakeSimulatedAdvertsFail) {
    settings.SimulatedAds.Outcome = Zl::ADResult::Failed;
    std::optional<Zl::ADResult> result;
    Make().Ads().OpenAd("gift_rwdx", [&](Zl::ADResult r, const Zl::ADParam&) { result = r; });
    // A single step of the full 3.0 seconds is enough to end the advert. The configured outcome
    // replaces Success.
    services->Update(3.0);
    EXPECT_EQ(result, Zl::ADResult::Failed);
}

TEST_F(PublisherServicesTest, WritesEveryEventAsOneJsonLineWithTheNamesGiven) {
    settings.AnalyticsPath = dir.File("analytics.jsonl");
    Make();
    services->Hub().TrackProgressionEvent(ProgressionStatus::Start, "Level 4", 0);
    services->Hub().TrackDesignEvent("Level:Turn:Attack:4", 2.5f);
    services->Hub().TrackDesignEvent("Reward:Boost:4", 0.1f);
    services->Statistics().StartLevel("5");
    services->Statistics().FailLevel("5", "0");
    services->Statistics().TJCustomEvent("app_home_show");
    services->Statistics().TJCustomEvent("self_upgrade", {{"offline", "2"}});
    // The order of these pairs is deliberate: sorting by name would put "boost" first, so finding
    // "level" right after the opening brace of the attributes shows that the given order was kept.
    services->Statistics().TJCustomEvent("self_inGame", {{"level", "5"}, {"complete", "0"}, {"boost", "2"}});

    // Read while the services still run: every line is on disk as soon as it is written.
    const std::vector<nlohmann::json> lines = Journal();
    // Eight calls give eight lines. The test stops here on another count, since the checks below
    // index into the list.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"receiver": "PellHub", "kind": "progression", "event": "Level 4",
        "values": {"status": "Start", "score": 0}, "attributes": {}})"));
    EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"receiver": "PellHub", "kind": "design",
        "event": "Level:Turn:Attack:4", "values": {"value": 2.5}, "attributes": {}})"));
    // 0.1f widened to a double is about 0.10000000149, which would not equal 0.1. The writer has
    // to keep the short decimal form of the float for this to pass.
    EXPECT_EQ(lines[2]["values"]["value"], 0.1);
    EXPECT_EQ(lines[3], nlohmann::json::parse(R"({"receiver": "TjManager", "kind": "level", "event": "StartLevel",
        "values": {"level": "5"}, "attributes": {}})"));
    // The level calls take text, so the score stays the string "0", whereas the progression event
    // above writes its score as the number 0.
    EXPECT_EQ(lines[4]["values"], nlohmann::json::parse(R"({"level": "5", "score": "0"})"));
    EXPECT_EQ(lines[4]["event"], "FailLevel");
    EXPECT_EQ(lines[5]["event"], "app_home_show");
    EXPECT_EQ(lines[6]["attributes"], nlohmann::json::parse(R"({"offline": "2"})"));
    // Attributes keep the order they were given in.
    EXPECT_EQ(dir.Lines("analytics.jsonl")[7].find("\"level\""), dir.Lines("analytics.jsonl")[7].find("\"attributes\":{") + 14);

    // A later run appends to the same file.
    Make().Statistics().StartLevel("6");
    // The eight earlier lines plus the new one make nine. A file emptied on opening would hold
    // just one.
    EXPECT_EQ(Journal().size(), 9u);
}

TEST_F(PublisherServicesTest, AnAnalyticsFileThatCannotBeOpenedIsReported) {
    // The folders above the file don't exist and are not created for it. The event call must still
    // return normally.
    settings.AnalyticsPath = dir.File("no/such/folder/analytics.jsonl");
    LogCapture log;
    Make().Statistics().StartLevel("1");
    EXPECT_TRUE(log.Contains("no/such/folder/analytics.jsonl"));
}

TEST_F(PublisherServicesTest, ChannelAndConfigurationTexts) {
    Zl::CoreManager& core = Make().Core();
    EXPECT_EQ(core.GetChannel(), "desktop");
    EXPECT_EQ(core.getConfigPubkitValue("QQ"), "12345");
    EXPECT_EQ(core.getConfigPubkitValue("Email"), "help@example.cn");
    LogCapture log;
    // An unknown key gives an empty text rather than an error, and the log names the key so that
    // the gap can be found.
    EXPECT_EQ(core.getConfigPubkitValue("Phone"), "");
    EXPECT_TRUE(log.Contains("\"Phone\""));

    // The channel takes effect in newly made services. After this second Make the reference core
    // belongs to the replaced ones and must not be used.
    settings.Channel = "oppo";
    EXPECT_EQ(Make().Core().GetChannel(), "oppo");
}

TEST_F(PublisherServicesTest, PagesOpenInTheBrowser) {
    Make().Core().OpenPrivacyPolicy();
    services->Core().OpenUserAgreementByWeb();
    services->Pay().OpenMoreGame();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.cn/privacy", "https://example.cn/agreement",
                                                "https://example.cn/games"}));
    // Works on the services already made, because the hook looks at the flag on each call. A
    // refused page is logged with its address.
    openSucceeds = false;
    LogCapture log;
    services->Core().OpenPrivacyPolicy();
    EXPECT_TRUE(log.Contains("https://example.cn/privacy"));
}

TEST_F(PublisherServicesTest, ExitQuitsAndShockPhoneVibrates) {
    Make();
    EXPECT_FALSE(services->Pay().IsSupportExit());
    services->Tools().ApplicationExit();
    services->Tools().ShockPhone();
    services->Tools().ShockPhone();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(vibrations, 2);
}

TEST_F(PublisherServicesTest, MissingHooksAreReportedNotCalled) {
    // All three hooks are empty functions here, and calling one would throw
    // std::bad_function_call. The services must test for a hook first and log what they could not
    // do.
    services = std::make_unique<PublisherServices>(settings, PlatformHooks{});
    LogCapture log;
    services->Tools().ApplicationExit();
    services->Tools().ShockPhone();
    services->Core().OpenPrivacyPolicy();
    EXPECT_TRUE(log.Contains("quit"));
    EXPECT_TRUE(log.Contains("vibrat"));
    EXPECT_TRUE(log.Contains("browser"));
}

TEST_F(PublisherServicesTest, MissingContentIsReportedAndTheServicesStillRun) {
    settings.ContentDir = dir.File("nowhere");
    LogCapture log;
    Make();
    EXPECT_TRUE(log.Contains("publisher.json"));
    // The channel comes from the settings and survives the loss of the content file, while
    // configuration texts fall back to empty.
    EXPECT_EQ(services->Core().GetChannel(), "desktop");
    EXPECT_EQ(services->Core().getConfigPubkitValue("QQ"), "");
    services->Core().OpenPrivacyPolicy();
    // With no address loaded, the hook is not called at all, not even with an empty text.
    EXPECT_TRUE(opened.empty());
}

// A purchase confirmation the test answers, as the player would on the window's overlay.
class AnsweredConfirmation final : public IPurchasePresenter {
public:
    // Only notes the question and keeps the callback, so the purchase stays open until the test
    // calls Answer. A new question replaces a callback that was never answered.
    void Confirm(const StoreProduct& product, std::function<void(bool)> answer) override {
        asked.push_back(product.Id + " " + product.PriceText);
        _answer = std::move(answer);
    }
    void Answer(bool buy) {
        ASSERT_TRUE(_answer) << "nothing was asked";
        // The callback is taken out before it runs, so a question is answered at most once, and a
        // new question asked from inside the callback would not be wiped out.
        std::exchange(_answer, nullptr)(buy);
    }

    std::vector<std::string> asked;

private:
    std::function<void(bool)> _answer;
};

// The simulated store over the test's content, its record of purchases in the test's folder,
// with a confirmation attached and every store event written down.
class PublisherStoreTest : public PublisherServicesTest {
protected:
    PublisherStoreTest() { settings.PurchasesPath = dir.File("store.json"); }

    // Starts a run of the store: it renews the lifetime that holds the subscriptions, makes new
    // services, then subscribes and attaches the confirmation. Events from an earlier run stay in
    // the list, so a test that opens twice clears them itself.
    PellHub& Open() {
        lifetime = std::make_unique<Lifetime>();
        PellHub& hub = Make().Hub();
        hub.ProductFetched().Subscribe([this](const StoreProduct& p) { events.push_back("fetched " + p.Id + " " + p.PriceText); }).AddTo(*lifetime);
        hub.PurchaseSucceeded().Subscribe([this](const std::string& id) { events.push_back("bought " + id); }).AddTo(*lifetime);
        hub.PurchaseFailed().Subscribe([this](const PurchaseFailure& f) { events.push_back("failed " + f.ProductId + ": " + f.Reason); }).AddTo(*lifetime);
        hub.PurchasesRestored().Subscribe([this](const Unit&) { events.push_back("restored"); }).AddTo(*lifetime);
        attached = services->Store().AttachPresenter(confirmation);
        return hub;
    }
    // Buys "noads", answering the confirmation with `buy`.
    void Buy(bool buy) {
        // Needs two updates: the first puts the question to the confirmation, the second delivers
        // the result of the answer. A product already owned raises no question, so Answer would
        // fail the test there.
        services->Hub().BuyProduct("noads");
        services->Update(0.016);
        confirmation.Answer(buy);
        services->Update(0.016);
    }

    std::vector<std::string> events;
    AnsweredConfirmation confirmation;
    std::unique_ptr<Lifetime> lifetime;
    // Destroyed first, then lifetime, then confirmation, and all of them before the services in
    // the base class. The confirmation is thus detached while both it and the store still exist.
    Disposable attached;
};

TEST_F(PublisherStoreTest, FetchesTheProductAndSellsItOnceThePlayerConfirms) {
    PellHub& hub = Open();
    // The product can be found before any fetch. FetchProduct only causes the event that announces
    // it.
    EXPECT_FALSE(hub.FindProduct("noads")->IsPurchaseActive);
    hub.FetchProduct("noads");
    hub.BuyProduct("noads");
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(confirmation.asked.empty()) << "nothing happens inside the call";
    services->Update(0.016);
    // One update handles both requests: the fetch produces the event and the purchase produces the
    // question.
    EXPECT_EQ(events, (std::vector<std::string>{"fetched noads ¥6.00"}));
    EXPECT_EQ(confirmation.asked, (std::vector<std::string>{"noads ¥6.00"}));
    confirmation.Answer(true);
    EXPECT_EQ(events.size(), 1u) << "the answer too comes at the next update";
    services->Update(0.016);
    EXPECT_EQ(events.back(), "bought noads");
    EXPECT_TRUE(hub.FindProduct("noads")->IsPurchaseActive);
}

TEST_F(PublisherStoreTest, APurchaseFailsWhenCancelledOrWithNothingToConfirmOnOrWhenItCantBeRecorded) {
    {
        SCOPED_TRACE("cancelled");
        PellHub& hub = Open();
        Buy(false);
        EXPECT_EQ(events, (std::vector<std::string>{"failed noads: cancelled"}));
        EXPECT_FALSE(hub.FindProduct("noads")->IsPurchaseActive);
        // A cancelled purchase must leave no file behind, since the next run reads this record to
        // decide what is owned.
        EXPECT_FALSE(std::filesystem::exists(dir.File("store.json")));
    }
    {
        SCOPED_TRACE("no confirmation attached");
        events.clear();
        PellHub& hub = Open();
        // Detached before buying, so the purchase fails in one update without a question.
        attached.Dispose();
        hub.BuyProduct("noads");
        services->Update(0.016);
        EXPECT_EQ(events, (std::vector<std::string>{"failed noads: nothing can show the confirmation"}));
    }
    {
        SCOPED_TRACE("the confirmation goes while it asks");
        events.clear();
        PellHub& hub = Open();
        hub.BuyProduct("noads");
        services->Update(0.016);
        // Here the question has already been asked. Detaching counts as a cancellation, and the
        // callback still held by the confirmation is never run; the next question overwrites it.
        attached.Dispose();
        services->Update(0.016);
        EXPECT_EQ(events, (std::vector<std::string>{"failed noads: cancelled"}));
    }
    {
        SCOPED_TRACE("the record can't be written");
        events.clear();
        // The folder is missing, so writing the record fails after the player has agreed. Success
        // may be reported only once the record is written, or the purchase would be gone in the
        // next run.
        settings.PurchasesPath = dir.File("missing-folder/store.json");
        PellHub& hub = Open();
        Buy(true);
        EXPECT_EQ(events, (std::vector<std::string>{"failed noads: the purchase can't be recorded"}));
        EXPECT_FALSE(hub.FindProduct("noads")->IsPurchaseActive) << "not reported as bought";
    }
}

TEST_F(PublisherStoreTest, ThePurchaseIsFoundByTheNextRunsStoreAndBoughtAgainWithoutAsking) {
    Open();
    Buy(true);
    ASSERT_TRUE(std::filesystem::exists(dir.File("store.json")));
    // No temporary file may remain beside the finished record.
    EXPECT_FALSE(std::filesystem::exists(dir.File("store.json.tmp")));

    events.clear();
    confirmation.asked.clear();
    // The second Open uses the same record path with new services, so ownership can only come from
    // the file.
    PellHub& hub = Open();
    EXPECT_TRUE(hub.FindProduct("noads")->IsPurchaseActive);
    hub.BuyProduct("noads");
    services->Update(0.016);
    // An owned product is reported as bought again after one update, with no question and no
    // answer needed.
    EXPECT_EQ(events, (std::vector<std::string>{"bought noads"}));
    EXPECT_TRUE(confirmation.asked.empty());
}

// Each damaged record is reported, kept aside for a look, and counts as no purchase; the store
// still sells, and its next record replaces nothing of the damaged one.
TEST_F(PublisherStoreTest, ADamagedRecordIsReportedMovedAsideAndNotFatal) {
    // Each text breaks a different check. The last is well-formed JSON with a text id, but the id
    // alone fills MAX_BYTES and the 19 characters around it push the file over the limit.
    const std::vector<std::pair<std::string, std::string>> records = {
        {"not JSON", "{\"purchases\": [\"noads\""},
        {"not an object", "[\"noads\"]"},
        {"not a list", R"({"purchases": "noads"})"},
        {"not an id", R"({"purchases": [7]})"},
        {"too big", R"({"purchases": [")" + std::string(StorePurchasesFile::MAX_BYTES, 'x') + R"("]})"},
    };
    for (const auto& [what, text] : records) {
        SCOPED_TRACE(what);
        // Clears the copy left by the previous round, so the comparison below can't pass on an old
        // file. Removing a file that isn't there is no error.
        std::filesystem::remove(dir.File("store.json.damaged"));
        // From the second round on, this overwrites the valid record written by the previous
        // round's purchase.
        dir.Write("store.json", text);
        LogCapture log;
        events.clear();
        PellHub& hub = Open();
        EXPECT_TRUE(log.Contains("store.json")) << "the log names the record";
        EXPECT_FALSE(hub.FindProduct("noads")->IsPurchaseActive);
        // The copy must match the damaged text exactly, with nothing repaired or cut off.
        EXPECT_EQ(dir.Read("store.json.damaged"), text);
        // Buy relies on a question being asked, so it also confirms that the damaged record gave
        // no ownership.
        Buy(true);
        EXPECT_EQ(events, (std::vector<std::string>{"bought noads"}));
    }
}

TEST_F(PublisherStoreTest, WithoutAStoreNothingIsFetchedOrBought) {
    settings.Store = StoreMode::None;
    PellHub& hub = Open();
    EXPECT_FALSE(hub.FindProduct("noads"));
    hub.FetchProduct("noads");
    hub.BuyProduct("noads");
    services->Update(0.016);
    // A failed fetch is reported through the same signal as a failed purchase, so the two requests
    // give two equal entries. Both still wait for the update.
    EXPECT_EQ(events, (std::vector<std::string>{"failed noads: there is no store", "failed noads: there is no store"}));
    EXPECT_TRUE(confirmation.asked.empty());
}

// The store is present here, but the fixture's content lists only "noads", so the reason given
// differs from the one for having no store.
TEST_F(PublisherStoreTest, AnUnknownProductFails) {
    PellHub& hub = Open();
    EXPECT_FALSE(hub.FindProduct("gems"));
    hub.FetchProduct("gems");
    hub.BuyProduct("gems");
    services->Update(0.016);
    EXPECT_EQ(events, (std::vector<std::string>{"failed gems: unknown product", "failed gems: unknown product"}));
}

}  // namespace
}  // namespace cf
