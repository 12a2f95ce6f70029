#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace cf {

class SceneObject;
class UiButton;
class UiText;

// The debug console: its button shows or hides a list of every remote tuning variable with its
// value, in declaration order. The list is longer than a screen, so the console shows a page of
// it at a time.
//
// Lifetime: a component of the overlay; the button, the console object and its label are its
// children and go with it.
class DebugConsoleWindow : public Component {
public:
    static constexpr int PAGE_LINES = 34;

    DebugConsoleWindow(UiButton& button, SceneObject& console, UiText& consoleText);

    // Flips the console's visibility; as it shows, the list is filled afresh.
    void ToggleConsole();
    bool ConsoleActive() const;
    // "PARAMETERS:", then for every variable an empty line, its name and its value.
    const std::string& ConsoleText() const { return _text; }
    // Moves the page by `pages` (negative: back), within the list.
    void Scroll(int pages);
    int FirstLine() const { return _firstLine; }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

    static std::string ParametersText();

private:
    void ShowPage();

    UiButton& _button;
    SceneObject& _console;
    UiText& _consoleText;
    std::string _text;
    int _firstLine = 0;
};

}  // namespace cf
