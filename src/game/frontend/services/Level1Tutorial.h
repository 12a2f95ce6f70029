#pragma once

#include <memory>
#include <string>

#include "engine/core/Disposable.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Component.h"

namespace cf {

class DebugInstance;
class LevelBulder;
class Scheduler;
class TutorialUI;
class UiRichText;

// What the first level's instruction works with; each must outlive it.
struct Level1TutorialParts {
    UiRichText& Text;  // the label over the map; goes with the instruction
    TutorialUI& Tutor;
    DebugInstance& Debug;
    LevelBulder& LevelBuilder;  // the current level, for the second demonstration
    Scheduler& Timers;
};

// The first level's instruction over the map: it asks the player to drag troops to a target,
// and once they have moved (the demonstration was hidden) it waits WAIT_SECONDS of game time,
// shows the demonstration once more and asks them to keep attacking. The level's end stops it.
//
// Lifetime: a part of one level, on the level's object; its label object goes with it.
class Level1Tutorial : public Component {
public:
    static constexpr double WAIT_SECONDS = 1.5;  // game time between the first move and the second step

    // `str1` and `str2` carry the label's colour and line-break markup.
    Level1Tutorial(const Level1TutorialParts& parts, std::string str1, std::string str2);

    void OnAttach() override;
    void OnDestroy() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

    const std::string& Str1() const { return _str1; }
    const std::string& Str2() const { return _str2; }
    // The label; null once it is gone.
    const UiRichText* Text() const { return _text.Get(); }

private:
    void OnPlayerMove();
    void NextStep();
    void OnGameEnd();
    void RemoveHandlers();
    void ShowText(const std::string& markup);

    Handle<UiRichText> _text;  // the canvas may go first when the game closes
    TutorialUI& _tutor;
    DebugInstance& _debug;
    LevelBulder& _levelBuilder;
    Scheduler& _timers;
    std::string _str1;
    std::string _str2;
    Disposable _onHide;
    Disposable _onGameEnd;
    Disposable _waiting;
};

}  // namespace cf
