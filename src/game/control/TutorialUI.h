#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/CompositeDisposable.h"
#include "engine/core/Disposable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "game/control/SelectionData.h"

namespace cf {

class Camera;
class CellsSelector;
class Level;
class MapCell;
class Scheduler;
class TweenRunner;
class UiRect;

// The engine services and views the demonstration runs on; each must outlive the element.
struct TutorialUIParts {
    UiRect& Pointer;  // the hand image on the canvas, its pivot at the fingertip
    CellsSelector& Selector;
    const Camera& MainCamera;  // turns the demonstration cells into screen pixels
    TweenRunner& Tweens;
    Scheduler& Timers;  // the one-frame waits
};

// A level's scripted demonstration: a hand pointer presses on the first of the level's
// demonstration cells, drags over the others and lets go, in an endless loop, while the order
// it plays runs in TutorSelectionData for the attack arrows to draw. It never reaches the attack
// launcher, which watches only the player's selection. The demonstration is hidden the moment
// the player starts a selection of their own.
//
// Lifetime: one for the game, on its own object of the canvas; its sequence, waits and watches
// end with the element.
class TutorialUI : public Component {
public:
    static constexpr float POINTER_START_SCALE = 2.0f;  // the hand comes down from this size
    static constexpr float PRESS_DURATION = 0.25f;      // seconds of game time
    static constexpr float STEP_DURATION = 0.25f;       // seconds from one cell to the next
    static constexpr float RELEASE_PAUSE = 1.0f;        // seconds the finished order is held

    explicit TutorialUI(const TutorialUIParts& parts);
    ~TutorialUI() override;

    // Whether `level` carries a demonstration: a LevelTutorSetup with at least two cells.
    bool Valid(const Level& level) const;
    // Play starts on `level`: its demonstration, when it has one, from the next frame on; it
    // hides when the player's selection starts or ends.
    void ShowTutor(Level& level);
    // The same, with the watch on the player's selection armed one frame later.
    void ShowTutor2(Level& level);
    // Stops the demonstration, cancels its selection, hides the hand and tells OnHide.
    void Hide();

    // Every hide, whatever its cause.
    Observable<Unit> OnHide() const { return _onHide.AsObservable(); }
    // The demonstration is running or about to start.
    bool IsShown() const { return _shown; }
    // Screen pixels.
    glm::vec2 PointerPosition() const;

    SelectionData TutorSelectionData;

    std::unique_ptr<Component> Clone() const override { return nullptr; }
    void OnDestroy() override;

private:
    bool Start(Level& level);
    void StopRoutines();
    void WatchPlayerSelection();
    void StartTutor(const std::vector<MapCell*>& cells);
    glm::vec2 ScreenOf(const MapCell& cell) const;
    void PlacePointer(glm::vec2 screen);
    glm::vec3 PointerScreenPos() const;

    UiRect& _pointer;
    CellsSelector& _cellSelector;
    const Camera& _camera;
    TweenRunner& _tweens;
    Scheduler& _timers;
    Subject<Unit> _onHide;
    Sequence _tutorSequence;
    Disposable _tutorStart;  // the one-frame wait before the sequence is built
    std::unique_ptr<CompositeDisposable> _selectionComposite;
    bool _shown = false;
    std::uint64_t _showings = 0;  // counts every start and hide, so a watch sees one that came meanwhile
};

}  // namespace cf
