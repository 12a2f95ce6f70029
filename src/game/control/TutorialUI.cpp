/*
 * Plays a level's scripted drag with a hand pointer until the player acts. Both show methods go
 * through Start, which clears the previous run and waits a frame before StartTutor builds one
 * looping sequence. That sequence moves the hand and feeds TutorSelectionData together, so the
 * demonstrated order follows the hand. Watches on the player's selection lead to Hide, which stops
 * the run and tells the listeners, and _showings ties a watch to the showing it was made for.
 */
#include "game/control/TutorialUI.h"

#include <glm/common.hpp>

#include "engine/loop/Scheduler.h"
#include "engine/reactive/Operators.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiRect.h"
#include "framework/camera/Camera.h"
#include "game/control/CellsSelector.h"
#include "game/control/LevelTutorSetup.h"
#include "game/map/Level.h"
#include "game/map/MapCellReads.h"

namespace cf {
namespace {

const LevelTutorSetup* SetupOf(const Level& level) { return level.Owner().GetComponent<LevelTutorSetup>(); }

}  // namespace

TutorialUI::TutorialUI(const TutorialUIParts& parts)
    : _pointer(parts.Pointer),
      _cellSelector(parts.Selector),
      _camera(parts.MainCamera),
      _tweens(parts.Tweens),
      _timers(parts.Timers) {}

TutorialUI::~TutorialUI() { StopRoutines(); }

void TutorialUI::OnDestroy() {
    StopRoutines();
    _selectionComposite.reset();
}

bool TutorialUI::Valid(const Level& level) const {
    const LevelTutorSetup* setup = SetupOf(level);
    // A drag needs one cell to press on and one to move to. A level without the component is not
    // valid either, and Start relies on this check before it reads the cells.
    return setup && setup->TutorCells().size() >= 2;
}

void TutorialUI::ShowTutor(Level& level) {
    if (!Start(level)) return;
    WatchPlayerSelection();
}

void TutorialUI::ShowTutor2(Level& level) {
    if (!Start(level)) return;
    // The wait sits among the watches, so a Hide before the next frame drops it and no watch is
    // armed for a showing that has ended.
    _selectionComposite->Add(_timers.NextFrame([this] { WatchPlayerSelection(); }));
}

bool TutorialUI::Start(Level& level) {
    if (!Valid(level)) return false;
    StopRoutines();
    ++_showings;
    _selectionComposite = std::make_unique<CompositeDisposable>();
    _shown = true;
    // The lambda holds its own copy of the list, but the cells are only pointed to and must live
    // as long as the demonstration plays.
    _tutorStart = _timers.NextFrame([this, cells = SetupOf(level)->TutorCells()] { StartTutor(cells); });
    return true;
}

// Either the player's press or their release ends the demonstration; the value the property
// replays on subscription counts for the press only. A watch may hide the demonstration while
// it is being subscribed, which drops the watches made so far.
void TutorialUI::WatchPlayerSelection() {
    if (!_selectionComposite) return;
    const std::uint64_t showing = _showings;
    const auto& isSelection = _cellSelector.Data.IsSelection;
    Disposable pressed =
        First(Where(isSelection, [](bool selecting) { return selecting; })).Subscribe([this](bool) { Hide(); });
    // Subscribing can run Hide at once, and an OnHide listener may then start a new showing. The
    // composite would exist again but belong to that showing, so the counter is compared rather
    // than the pointer.
    if (showing != _showings) return;
    _selectionComposite->Add(std::move(pressed));
    _selectionComposite->Add(First(Where(Skip(isSelection, 1), [](bool selecting) { return !selecting; }))
                                 .Subscribe([this](bool) { Hide(); }));
}

void TutorialUI::Hide() {
    StopRoutines();
    // Taken out first: a watch that called Hide is disposed while it runs, safely.
    const std::unique_ptr<CompositeDisposable> watches = std::move(_selectionComposite);
    // The state is settled before OnHide goes out, so a listener may call ShowTutor without the
    // rest of this method undoing it.
    ++_showings;
    _shown = false;
    TutorSelectionData.Unselect();
    _pointer.Owner().SetActive(false);
    _onHide.OnNext(Unit{});
}

void TutorialUI::StopRoutines() {
    _tutorStart.Dispose();
    _tutorSequence.Kill();
    _tutorSequence = Sequence();
}

void TutorialUI::StartTutor(const std::vector<MapCell*>& cells) {
    _tutorStart.Dispose();
    if (cells.size() < 2) return;
    SceneObject& hand = _pointer.Owner();
    hand.SetActive(true);
    const glm::vec2 first = ScreenOf(*cells.front());
    PlacePointer(first);
    hand.SetLocalScale(glm::vec3(POINTER_START_SCALE));

    Sequence sequence = _tweens.CreateSequence();
    // The pointer's moves are tweens of a fraction from 0, so every pass of the loop starts
    // them from the same places, whatever the previous pass left behind.
    sequence.AppendCallback([this, first] {
        PlacePointer(first);
        _pointer.Owner().SetLocalScale(glm::vec3(POINTER_START_SCALE));
    });
    sequence.Append(_tweens.To<float>([] { return POINTER_START_SCALE; },
                                      [this](float scale) { _pointer.Owner().SetLocalScale(glm::vec3(scale)); }, 1.0f,
                                      PRESS_DURATION));
    MapCell* start = cells.front();
    sequence.AppendCallback([this, start] { TutorSelectionData.StartSelection(start, PointerScreenPos()); });
    glm::vec2 from = first;
    for (std::size_t i = 1; i < cells.size(); ++i) {
        // Positions are taken once, as the sequence is built; a camera that moves later does not
        // shift the path.
        const glm::vec2 to = ScreenOf(*cells[i]);
        sequence.Append(_tweens.To<float>([] { return 0.0f; },
                                          [this, from, to](float t) {
                                              PlacePointer(glm::mix(from, to, t));
                                              TutorSelectionData.UpdateTargetCell(nullptr, PointerScreenPos());
                                          },
                                          1.0f, STEP_DURATION)
                            .SetEase(Ease::Linear));
        // The last cell is not passed as a target: with three cells only the second is, and the
        // order ends at the pointer's position over the third. One pass then takes 0.25 + 2 x 0.25
        // + 1 = 1.75 seconds.
        if (i + 1 < cells.size()) {
            MapCell* over = cells[i];
            sequence.AppendCallback([this, over] { TutorSelectionData.UpdateTargetCell(over, PointerScreenPos()); });
        }
        from = to;
    }
    sequence.AppendInterval(RELEASE_PAUSE);
    sequence.AppendCallback([this] { TutorSelectionData.Unselect(); });
    sequence.SetLoops(-1);
    sequence.SetLink(Owner());
    _tutorSequence = sequence;
}

glm::vec2 TutorialUI::ScreenOf(const MapCell& cell) const {
    return glm::vec2(_camera.WorldToScreenPoint(MapCellReads::Position(cell)));
}

glm::vec2 TutorialUI::PointerPosition() const { return _pointer.ScreenPosition(); }

void TutorialUI::PlacePointer(glm::vec2 screen) { _pointer.SetScreenPosition(screen); }

glm::vec3 TutorialUI::PointerScreenPos() const { return glm::vec3(PointerPosition(), 0.0f); }

}  // namespace cf
