#pragma once

namespace cf {

class Level;

// The scripted demonstration of a level: a hand pointer that plays an order on the level's
// demonstration cells until the player starts a selection of their own. This build has the
// element's interface only: no level has a demonstration yet, so ShowTutor shows nothing and
// Hide has nothing to hide.
//
// Lifetime: one for the game, on the canvas.
class TutorialUI {
public:
    // Whether `level` carries a demonstration (at least two demonstration cells).
    bool Valid(const Level&) const { return false; }
    // Play starts on `level`: its demonstration, when it has one.
    void ShowTutor(Level&) {}
    // The level ended or play is interrupted.
    void Hide() {}
    bool IsShown() const { return false; }
};

}  // namespace cf
