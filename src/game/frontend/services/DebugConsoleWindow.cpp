/*
 * Shows the tuning variables as pages of text. ToggleConsole takes a snapshot into _text and
 * returns to the first line; Scroll moves _firstLine within that snapshot, and both end in
 * ShowPage, which cuts out the page and writes it to the label. A variable that changes while the
 * console is open appears only after it is hidden and shown again.
 */
#include "game/frontend/services/DebugConsoleWindow.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/flow/DVR.h"

namespace cf {
namespace {

// Keeps empty lines, which the list uses as spacing and which count towards a page.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

}  // namespace

DebugConsoleWindow::DebugConsoleWindow(UiButton& button, SceneObject& console, UiText& consoleText)
    : _button(button), _console(console), _consoleText(consoleText) {}

void DebugConsoleWindow::OnAttach() {
    _button.OnClickAsObservable().Subscribe([this](const Unit&) { ToggleConsole(); }).AddTo(OwnerLifetime());
}

std::string DebugConsoleWindow::ParametersText() {
    std::string text = "PARAMETERS:";
    for (const DVR::Variable& variable : DVR::List()) {
        text += "\n\n";
        text += variable.Name;
        text += "\n";
        text += variable.Value;
    }
    return text;
}

bool DebugConsoleWindow::ConsoleActive() const { return _console.ActiveSelf(); }

void DebugConsoleWindow::ToggleConsole() {
    _console.SetActive(!_console.ActiveSelf());
    if (!ConsoleActive()) return;
    _text = ParametersText();
    _firstLine = 0;
    ShowPage();
}

void DebugConsoleWindow::Scroll(int pages) {
    const int lines = static_cast<int>(Lines(_text).size());
    // The last page is kept full: with 100 lines, last is 66, so a page down from 34 stops at 66
    // rather than 68. A list that fits one page gives 0 and does not scroll.
    const int last = std::max(0, lines - PAGE_LINES);
    _firstLine = std::clamp(_firstLine + pages * PAGE_LINES, 0, last);
    ShowPage();
}

void DebugConsoleWindow::ShowPage() {
    const std::vector<std::string> lines = Lines(_text);
    std::string page;
    const int end = std::min(static_cast<int>(lines.size()), _firstLine + PAGE_LINES);
    for (int i = _firstLine; i < end; ++i) {
        if (i > _firstLine) page += '\n';
        page += lines[static_cast<std::size_t>(i)];
    }
    _consoleText.SetText(page);
}

}  // namespace cf
