#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Disposable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "game/economy/UpgradeStatConfig.h"

namespace cf {

class GameStorage;
class LevelAnalytic;
class SceneObject;
class TweenRunner;
class UpgradeCardUI;

// An upgrade step the player has just bought.
struct UpgradeBought {
    UpgradeType Type = UpgradeType::PowerStart;
    int Level = 0;           // the new stored level, 0-based
    bool AdWatched = false;  // paid with a rewarded video rather than coins
};

// What the upgrade bar is made of and works with; the references must outlive the bar.
struct UpgradeBarParts {
    // Makes one card (not yet set up) under the container: the bar's card template.
    std::function<UpgradeCardUI&(SceneObject& container)> CardTemplate;
    GameStorage& Storage;
    std::vector<UpgradeStatConfig> Configs;  // one card each, in this order
    LevelAnalytic& Analytic;
    SceneObject& ContainerLayout;  // the cards' parent
    SceneObject& Blocker;          // takes every press while the first-visit hint runs
    TweenRunner& Tweens;
};

// The main menu's bar of upgrade cards. A card shows its kind's stored level and the price of
// the next step: coins when the player has enough, otherwise a free step for a rewarded video
// when one is ready (one readiness question per refresh, for the first card that can't be paid),
// otherwise the price over a dimmed card. A click buys the step with coins, or with the video.
// While no upgrade has ever been bought, showing the bar runs a hint that pops the cards in turn
// under a blocker, until the first touch anywhere.
//
// Lifetime: on the bar's object, which is inactive while the bar is hidden; the cards and the
// blocker are below it. The cards are made when the component is attached; their refresh on
// every change of the stored coins and upgrade levels, the hint and its touch subscription, and
// advert outcomes all end with the object (an outcome that comes later is dropped). Built by
// code; not copied with templates.
class UpgradeBarUI : public Component {
public:
    static constexpr float TUTOR_CARD_SECONDS = 1.0f;  // real time between two cards' pop-ups

    explicit UpgradeBarUI(UpgradeBarParts parts);

    // The main menu opens on `levelIndex` (the stored, 0-based index); it changes nothing shown.
    void Show(int levelIndex);
    void Hide();
    bool IsShown() const;

    void UpdateCards();
    void ShowTutor();
    void OffTutor();
    bool TutorRunning() const { return _tutorSequence.IsActive(); }
    void CardClickedHandler(UpgradeCardUI& card);
    void Upgrade(UpgradeType type, bool adWatched, int level);

    const std::vector<UpgradeCardUI*>& Cards() const { return _cards; }
    SceneObject& Blocker() const { return _blocker; }
    // Every step bought, after it was stored.
    Observable<UpgradeBought> Bought() const { return _bought.AsObservable(); }

    void OnAttach() override;
    std::unique_ptr<Component> Clone() const override { return nullptr; }

private:
    void CreateCards(const std::vector<UpgradeStatConfig>& configs);
    int StoredLevel(UpgradeType type) const;

    std::function<UpgradeCardUI&(SceneObject&)> _cardTemplate;
    GameStorage& _gameStorage;
    std::vector<UpgradeStatConfig> _configs;
    LevelAnalytic& _levelAnalytic;
    SceneObject& _containerLayout;
    SceneObject& _blocker;
    TweenRunner& _tweens;

    std::vector<UpgradeCardUI*> _cards;
    Sequence _tutorSequence;
    Disposable _tutorClick;
    Subject<UpgradeBought> _bought;
};

}  // namespace cf
