#include "game/frontend/services/GameReview.h"

namespace cf {

GameReview::GameReview(int levelForRate, std::unique_ptr<IInAppReview> review)
    : _levelForRate(levelForRate), _androidReview(std::move(review)) {}

void GameReview::ShowRate(std::function<void()> callback) {
    if (callback) callback();
}

}  // namespace cf
