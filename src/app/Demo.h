#pragma once

#include <filesystem>
#include <memory>

namespace cf {

class Runtime;

// The runtime's demo: shapes moved by tweens and sequences, a reactive click counter, a label
// in Chinese and English, and a sound on every press. It exercises the whole platform path
// (window, input, drawing, text, audio) before the game exists. Lives as long as the run.
class Demo {
public:
    Demo(Runtime& runtime, const std::filesystem::path& contentRoot);
    Demo(const Demo&) = delete;
    Demo& operator=(const Demo&) = delete;
    ~Demo();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace cf
