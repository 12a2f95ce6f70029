#pragma once

#include <functional>
#include <memory>

#include "game/frontend/services/AndroidGameReview.h"
#include "game/frontend/services/IOSGameReview.h"

namespace cf {

class GameStorage;

// The hook where the game would ask for a store review, at the end of a won level. It asks for
// nothing: the rate prompt goes straight on, on every platform, and the stored RateUsShowed flag
// is left alone. The store's review flow stays at hand (Android()).
//
// Lifetime: made by the composition root for the run; the storage must outlive it.
class GameReview {
public:
    static constexpr int LEVEL_FOR_RATE = 5;  // authored; not consulted while the prompt shows nothing

    explicit GameReview(GameStorage& storage, int levelForRate = LEVEL_FOR_RATE,
                        std::unique_ptr<IInAppReview> review = nullptr);

    // Calls `callback` at once, within the call.
    void ShowRate(std::function<void()> callback);
    // Whether a prompt would show: never.
    bool CanShow() const { return false; }

    int LevelForRate() const { return _levelForRate; }
    AndroidGameReview& Android() { return _androidReview; }

private:
    int _levelForRate;
    AndroidGameReview _androidReview;
    IOSGameReview _iosReview;
    GameStorage& _gameStorage;
};

}  // namespace cf
