#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "app/ContentRoot.h"
#include "app/Demo.h"
#include "app/Options.h"
#include "app/battle/BalanceReport.h"
#include "app/battle/HeadlessBattle.h"
#include "app/content/ContentValidator.h"
#include "app/content/GameContentLoader.h"
#include "app/game/HeadlessGame.h"
#include "app/window/LanguageOption.h"
#include "app/window/WindowRun.h"
#include "engine/core/Log.h"
#include "engine/platform/StopSignal.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/runtime/Runtime.h"
#include "framework/storage/IStorageProperty.h"
#include "game/flow/DVR.h"
#include "game/flow/TuningValue.h"
#include "publisher/PublisherServices.h"

namespace {

using namespace cf;

int ValidateContent(const std::filesystem::path& dir) {
    const GameContentLoad loaded = GameContentLoader::Load(dir);
    const std::vector<std::string> problems = ContentValidator::Validate(dir, loaded);
    ContentValidator::WriteReport(std::cout, dir, problems, loaded.Warnings);
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

std::filesystem::path PrefsPathFrom(const Options& options) {
    return options.prefsPath.empty() ? PrefsStore::DefaultPath() : std::filesystem::path(options.prefsPath);
}

constexpr const char* STORE_FILE_NAME = "store.json";

// The level a person would play next: the saved level index.
int StoredLevelIndex(const Options& options) {
    const PrefsStore prefs(PrefsPathFrom(options));
    // Bounded so that the indexes of the levels played after it can't overflow.
    return std::clamp(prefs.GetInt(StorageKeyOf("LevelIndex"), 0), 0, 1'000'000'000);
}

PublisherSettings PublisherFrom(const Options& options, const std::filesystem::path& contentDir) {
    PublisherSettings settings;
    settings.RemoteConfigPath = options.remoteConfigPath;
    settings.Ads = ParseAdsMode(options.ads).value_or(AdsMode::Simulated);
    settings.Store = ParseStoreMode(options.store).value_or(StoreMode::Simulated);
    // The store's own record lies beside the save, so that wiping the save keeps the purchases.
    settings.PurchasesPath = (PrefsPathFrom(options).parent_path() / STORE_FILE_NAME).string();
    settings.AnalyticsPath = options.analyticsPath;
    settings.Channel = options.channel;
    settings.ContentDir = contentDir.string();
    return settings;
}

// Lone battles and the balance report build no publisher services of their own; their remote
// values still tune the battles. The whole game, in the window or headless, fills the tuning
// from its own publisher services once they are up: one fill per process.
void FillTuning(const Options& options, const std::filesystem::path& contentDir) {
    PublisherServices publisher(PublisherFrom(options, contentDir), PlatformHooks{});
    publisher.Update(0.0);
    DVR::Fill(publisher.Hub());
}

int PlayHeadless(const GameContent& content, const std::filesystem::path& contentDir, const Options& options) {
    BattleRequest request;
    request.Bonuses = options.bonuses;
    request.ContentDir = contentDir.string();
    request.Seed = options.seed;
    request.Bot = options.bot;
    request.TimeLimit = options.timeLimit;
    request.Frames = options.frames;
    const int first = options.level ? *options.level : StoredLevelIndex(options);
    for (int played = 0; played < options.levels; ++played) {
        request.LevelIndex = first + played;
        const BattleResult result = HeadlessBattle::Play(content, request);
        // A battle cut short by a stop signal has no result to print.
        if (StopSignal::Received() != 0) break;
        std::cout << result.Line() << std::endl;
    }
    return EXIT_SUCCESS;
}

int PlayHeadlessGame(const GameContent& content, const std::filesystem::path& contentDir, const Options& options) {
    GameRunRequest request;
    request.ContentDir = contentDir;
    request.PrefsPath = PrefsPathFrom(options);
    request.LevelIndex = options.level;
    request.Levels = options.levels;
    request.Seed = options.seed;
    request.Bot = options.bot;
    request.TimeLimit = options.timeLimit;
    request.Frames = options.frames;
    request.Publisher = PublisherFrom(options, contentDir);
    request.EventLogPath = options.eventLogPath;
    request.Offline = options.offline;
    request.BuysUpgrades = !options.noUpgrades;
    const bool played = HeadlessGame::Play(content, request, [](const LevelReport& level) { std::cout << level.Line() << std::endl; });
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}

// The sections written by hand below the generated table (from the first "## " heading on),
// which a regenerated report keeps.
std::string HandWrittenSections(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::size_t at = text.starts_with("## ") ? 0 : text.find("\n## ");
    return at == std::string::npos ? std::string() : "\n" + text.substr(at == 0 ? 0 : at + 1);
}

int WriteBalanceReport(const GameContent& content, const Options& options) {
    BalanceOptions balance;
    if (options.botChosen) balance.Bots = {options.bot};
    BalanceReport report(content, balance);
    report.Play([](const std::string& bot, const BattleResult& result) {
        std::cout << "bot=" << bot << ' ' << result.Line() << std::endl;
    });
    if (StopSignal::Received() != 0) return EXIT_FAILURE;
    const std::string kept = HandWrittenSections(options.balanceReportPath);
    std::ofstream out(options.balanceReportPath);
    out << report.Markdown() << kept;
    if (!out) {
        std::cerr << "Can't write the balance report to " << options.balanceReportPath << '\n';
        return EXIT_FAILURE;
    }
    std::cout << "Balance report written to " << options.balanceReportPath << std::endl;
    return EXIT_SUCCESS;
}

int RunDemo(const Options& options, const std::filesystem::path& content) {
    RuntimeOptions runtimeOptions;
    runtimeOptions.Headless = options.headless;
    runtimeOptions.Seed = options.seed;
    runtimeOptions.Frames = options.frames;
    runtimeOptions.Platform.Audio = !options.headless;
    auto runtime = Runtime::Create(runtimeOptions);
    if (!runtime) return EXIT_FAILURE;
    if (!options.screenshotPath.empty()) runtime->RequestScreenshotAtEnd(options.screenshotPath);
    Demo demo(*runtime, content);
    runtime->Run();
    return EXIT_SUCCESS;
}

// The content read and checked: null, with its problems written out, when it has any; its
// warnings are logged.
std::unique_ptr<GameContentLoad> CheckedLoad(const std::filesystem::path& content) {
    auto loaded = std::make_unique<GameContentLoad>(GameContentLoader::Load(content));
    if (const auto problems = ContentValidator::Validate(content, *loaded); !problems.empty()) {
        std::cerr << "cellfront can't start: the content has problems\n";
        ContentValidator::WriteReport(std::cerr, content, problems);
        return nullptr;
    }
    for (const std::string& warning : loaded->Warnings) Log::Warning(warning);
    return loaded;
}

// The content read and checked on a thread of its own while SDL opens the window and the save
// is opened (the two take about as long), waited for when the game is made.
ContentSource CheckedBehindTheWindow(const std::filesystem::path& content) {
    auto loading = std::make_shared<std::future<std::unique_ptr<GameContentLoad>>>(
        std::async(std::launch::async, [content] { return CheckedLoad(content); }));
    auto loaded = std::make_shared<std::unique_ptr<GameContentLoad>>();
    return [loading, loaded]() -> const GameContent* {
        if (loading->valid()) *loaded = loading->get();
        return *loaded ? &(*loaded)->Content : nullptr;
    };
}

int PlayInWindow(const ContentSource& content, const std::filesystem::path& contentDir, const Options& options) {
    WindowRunOptions run;
    run.Game.ContentDir = contentDir;
    run.Game.LevelIndex = options.level;
    run.Game.Bot = options.botChosen ? options.bot : std::string();
    run.Game.Lang = LanguageOption::Override(options.lang);
    run.PrefsPath = PrefsPathFrom(options);
    run.Seed = options.seed;
    run.Frames = options.frames;
    run.ScreenshotPath = options.screenshotPath;
    run.ScriptPath = options.scriptPath;
    run.FrameStats = options.frameStats;
    run.Game.Publisher = PublisherFrom(options, contentDir);
    run.Game.EventLogPath = options.eventLogPath;
    run.Game.Offline = options.offline;
    run.Game.Debug = options.debug;
    run.TimeServerUrl = options.timeServer;
    run.RecordPath = options.recordPath;
    run.ReplayPath = options.replayPath;
    run.Headless = options.headless;
    return WindowRun::Play(content, std::move(run));
}

}  // namespace

int main(int argc, char** argv) {
    ParsedOptions parsed = ParseOptions(argc, argv);
    if (parsed.exitCode) return *parsed.exitCode;
    const Options& options = parsed.options;
    if (!options.logPath.empty() && !Log::OpenFile(options.logPath)) return EXIT_FAILURE;

    const auto content = ContentRoot(options.contentPath, argv[0]);
    if (options.validateContent)
        return ValidateContent(options.validateContentPath.empty() ? content : std::filesystem::path(options.validateContentPath));
    if (options.demo) return RunDemo(options, content);

    // From here on the game is being built: nothing may read the tuning before it is filled.
    TuningReads::ExpectFill();
    // The game never starts on content with problems; what it plays on is the load checked.
    const bool window = !options.headless && options.replayPath.empty() && options.balanceReportPath.empty();
    if (window) return PlayInWindow(CheckedBehindTheWindow(content), content, options);
    const std::unique_ptr<GameContentLoad> checked = CheckedLoad(content);
    if (!checked) return EXIT_FAILURE;
    const GameContentLoad& loaded = *checked;
    if (options.headless || !options.balanceReportPath.empty()) StopSignal::Install();
    // The headless whole game fills the tuning through its own publisher services, once.
    if ((options.headless && options.battleOnly) || !options.balanceReportPath.empty()) FillTuning(options, content);
    int exitCode = EXIT_SUCCESS;
    if (!options.replayPath.empty())
        exitCode = PlayInWindow([&loaded] { return &loaded.Content; }, content, options);
    else if (!options.balanceReportPath.empty())
        exitCode = WriteBalanceReport(loaded.Content, options);
    else if (options.headless && options.battleOnly)
        exitCode = PlayHeadless(loaded.Content, content, options);
    else
        exitCode = PlayHeadlessGame(loaded.Content, content, options);
    if (const int signal = StopSignal::Received()) {
        std::cerr << "cellfront: stopped by signal " << signal << '\n';
        return 128 + signal;
    }
    return exitCode;
}
