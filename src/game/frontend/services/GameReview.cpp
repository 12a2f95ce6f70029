/*
 * Passes straight on to the caller's next step; an empty callback is skipped, since calling one
 * would throw.
 */
#include "game/frontend/services/GameReview.h"

namespace cf {

GameReview::GameReview(GameStorage& storage, int levelForRate, std::unique_ptr<IInAppReview> review)
    : _levelForRate(levelForRate), _androidReview(std::move(review)), _gameStorage(storage) {}

void GameReview::ShowRate(std::function<void()> callback) {
    if (callback) callback();
}

}  // namespace cf
