#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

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
#include "engine/prefs/PrefsStore.h"
#include "engine/runtime/Runtime.h"
#include "framework/storage/IStorageProperty.h"
#include "game/flow/DVR.h"
#include "publisher/PublisherServices.h"

namespace {

using namespace cf;

int ValidateContent(const std::filesystem::path& dir) {
    const std::vector<std::string> problems = ContentValidator::Validate(dir);
    ContentValidator::WriteReport(std::cout, dir, problems, ContentValidator::Warnings(dir));
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

std::filesystem::path PrefsPathFrom(const Options& options) {
    return options.prefsPath.empty() ? PrefsStore::DefaultPath() : std::filesystem::path(options.prefsPath);
}

// The level a person would play next: the saved level index.
int StoredLevelIndex(const Options& options) {
    const PrefsStore prefs(PrefsPathFrom(options));
    return std::max(0, prefs.GetInt(StorageKeyOf("LevelIndex"), 0));
}

PublisherSettings PublisherFrom(const Options& options, const std::filesystem::path& contentDir) {
    PublisherSettings settings;
    settings.RemoteConfigPath = options.remoteConfigPath;
    settings.Ads = ParseAdsMode(options.ads).value_or(AdsMode::Simulated);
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

int PlayHeadless(const GameContent& content, const Options& options) {
    BattleRequest request;
    request.Seed = options.seed;
    request.Bot = options.bot;
    request.TimeLimit = options.timeLimit;
    request.Frames = options.frames;
    const int first = options.level ? *options.level : StoredLevelIndex(options);
    for (int index = first; index < first + options.levels; ++index) {
        request.LevelIndex = index;
        std::cout << HeadlessBattle::Play(content, request).Line() << std::endl;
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
    const bool played = HeadlessGame::Play(content, request, [](const LevelReport& level) { std::cout << level.Line() << std::endl; });
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}

int WriteBalanceReport(const GameContent& content, const Options& options) {
    BalanceOptions balance;
    balance.Bot = options.bot;
    BalanceReport report(content, balance);
    report.Play([](const BattleResult& result) { std::cout << result.Line() << std::endl; });
    std::ofstream out(options.balanceReportPath);
    out << report.Markdown();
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

int PlayInWindow(const GameContent& content, const std::filesystem::path& contentDir, const Options& options) {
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

    // The game never starts on content with problems.
    if (const auto problems = ContentValidator::Validate(content); !problems.empty()) {
        std::cerr << "cellfront can't start: the content has problems\n";
        ContentValidator::WriteReport(std::cerr, content, problems);
        return EXIT_FAILURE;
    }
    const GameContentLoad loaded = GameContentLoader::Load(content);
    for (const std::string& warning : loaded.Warnings) Log::Warning(warning);
    if ((options.headless && options.battleOnly) || !options.balanceReportPath.empty()) FillTuning(options, content);
    if (!options.balanceReportPath.empty()) return WriteBalanceReport(loaded.Content, options);
    if (options.headless && options.battleOnly) return PlayHeadless(loaded.Content, options);
    if (options.headless) return PlayHeadlessGame(loaded.Content, content, options);
    return PlayInWindow(loaded.Content, content, options);
}
