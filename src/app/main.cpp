#include <cstdlib>
#include <memory>

#include "app/ContentRoot.h"
#include "app/Demo.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

int main(int argc, char** argv) {
    using namespace cf;
    ParsedOptions parsed = ParseOptions(argc, argv);
    if (parsed.exitCode) return *parsed.exitCode;
    const Options& options = parsed.options;
    if (!options.logPath.empty() && !Log::OpenFile(options.logPath)) return EXIT_FAILURE;

    RuntimeOptions runtimeOptions;
    runtimeOptions.Headless = options.headless;
    runtimeOptions.Seed = options.seed;
    runtimeOptions.Frames = options.frames;
    runtimeOptions.Platform.Audio = !options.headless;
    auto runtime = Runtime::Create(runtimeOptions);
    if (!runtime) return EXIT_FAILURE;
    if (!options.screenshotPath.empty()) runtime->RequestScreenshotAtEnd(options.screenshotPath);

    const auto content = ContentRoot(options.contentPath, argv[0]);
    // Until the game is wired in, every run is the runtime's demo.
    Demo demo(*runtime, content);
    runtime->Run();
    return EXIT_SUCCESS;
}
