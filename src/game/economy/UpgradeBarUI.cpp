/*
 * Keeps a row of cards in step with the stored coins and levels, and carries out purchases. A
 * change of either store leads to UpdateCards, which picks the price state of each card. A click
 * goes to CardClickedHandler, which takes coins or plays a video; both ways meet in Upgrade, where
 * storing the new level sets off the next refresh. The hint runs beside this: ShowTutor starts it,
 * and OffTutor clears its blocker, sequence and touch subscription together.
 */
#include "game/economy/UpgradeBarUI.h"

#include "engine/reactive/Operators.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenRunner.h"
#include "framework/input/InputObserver.h"
#include "game/ads/ZLAdsManager.h"
#include "game/analytics/LevelAnalytic.h"
#include "game/economy/UpgradeCardUI.h"
#include "game/flow/GameStorage.h"
#include "game/frontend/audio/AudioClipPath.h"
#include "game/frontend/audio/AudioMrg.h"
#include "game/units/UpgradeStatLevelsConfig.h"

namespace cf {

UpgradeBarUI::UpgradeBarUI(UpgradeBarParts parts)
    : _cardTemplate(std::move(parts.CardTemplate)),
      _gameStorage(parts.Storage),
      _configs(std::move(parts.Configs)),
      _levelAnalytic(parts.Analytic),
      _containerLayout(parts.ContainerLayout),
      _blocker(parts.Blocker),
      _tweens(parts.Tweens) {}

void UpgradeBarUI::OnAttach() {
    // The cards come before the subscriptions, whose refresh walks over them.
    CreateCards(_configs);
    Lifetime& lifetime = OwnerLifetime();
    _gameStorage.Coins.Subscribe([this](const std::int32_t&) { UpdateCards(); }).AddTo(lifetime);
    _gameStorage.UpgradeLevels.OnChanged().Subscribe([this](const auto*) { UpdateCards(); }).AddTo(lifetime);
}

void UpgradeBarUI::CreateCards(const std::vector<UpgradeStatConfig>& configs) {
    for (const UpgradeStatConfig& config : configs) {
        UpgradeCardUI& card = _cardTemplate(_containerLayout);
        card.Setup(config);
        _cards.push_back(&card);
        card.Clicked().Subscribe([this](UpgradeCardUI* clicked) { CardClickedHandler(*clicked); }).AddTo(OwnerLifetime());
    }
}

void UpgradeBarUI::Show(int levelIndex) {
    static_cast<void>(levelIndex);
    SetOwnerActive(true);
    ShowTutor();
    UpdateCards();
}

void UpgradeBarUI::Hide() { SetOwnerActive(false); }

bool UpgradeBarUI::IsShown() const { return Owner().ActiveSelf(); }

int UpgradeBarUI::StoredLevel(UpgradeType type) const {
    // A kind with no stored level counts as level 0.
    int level = 0;
    _gameStorage.UpgradeLevels.TryGetValue(type, level);
    return level;
}

// Asking whether a video is ready is itself reported to the publisher, so it is asked once per
// refresh, for the first card that coins can't pay; the later ones follow its answer.
void UpgradeBarUI::UpdateCards() {
    bool adAsked = false;
    bool adReady = false;
    const int coins = _gameStorage.Coins.Value();
    for (UpgradeCardUI* card : _cards) {
        const UpgradeStatLevelsConfig& table = *card->Config().LevelsConfig;
        const int level = StoredLevel(card->Config().Type);
        const UpgradeStatLevelData& entry = table.GetData(level);
        card->SetLevel(level);
        // The last entry has no step after it: with a table of 5 entries, level 4 is the end and
        // gets no price.
        if (level >= table.Count() - 1) {
            card->SetMaxLevel();
            continue;
        }
        // An entry's cost is the price of leaving its level. With 120 coins, a cost of 100 shows
        // as payable, while 150 goes on to the video question.
        if (coins >= entry.Cost) {
            card->SetCost(entry.Cost);
            continue;
        }
        if (!adAsked) adReady = ZLAdsManager::isRewardedAvailableImmediately_event(card->Place());
        adAsked = true;
        if (adReady)
            card->SetAdCost();
        else
            card->SetFailCostCost(entry.Cost);
    }
}

void UpgradeBarUI::CardClickedHandler(UpgradeCardUI& card) {
    const UpgradeType type = card.Config().Type;
    const int level = StoredLevel(type);
    const UpgradeStatLevelData& entry = card.Config().LevelsConfig->GetData(level);
    if (_gameStorage.Coins.Value() < entry.Cost) {
        // The video's outcome may arrive after the bar is gone, so the token is tested before
        // `this` or the card is touched. The type and level are captured by value, so the step
        // granted is the one that was clicked.
        const LifetimeToken alive = OwnerLifetime().Token();
        UpgradeCardUI* clicked = &card;
        ZLAdsManager::showRewarded(card.Place(), [this, alive, clicked, type, level](bool watched) {
            if (!watched || !alive.IsAlive()) return;
            Upgrade(type, true, level + 1);
            clicked->Popup();
        });
        return;
    }
    // The test above guarantees enough coins, so the balance can't drop below zero: 120 coins less
    // a cost of 100 leaves 20.
    _gameStorage.Coins.SetValue(_gameStorage.Coins.Value() - entry.Cost);
    Upgrade(type, false, level + 1);
    card.Popup();
}

void UpgradeBarUI::Upgrade(UpgradeType type, bool adWatched, int level) {
    if (adWatched)
        _levelAnalytic.TrackRewardUpgrade(type, level);
    else
        _levelAnalytic.TrackUpgrade(type, level);
    // This refreshes the cards through the subscription made in OnAttach, before Bought is
    // published.
    _gameStorage.UpgradeLevels.SetValue(type, level);
    if (AudioMrg* audio = AudioMrg::instance()) audio->PlaySound(AudioClipPath::upgrade_btn, false);
    _bought.OnNext(UpgradeBought{type, level, adWatched});
}

// The first press only ends the hint: the blocker stays under the finger until it is lifted, so
// nothing behind it (the map, a card) takes that press.
void UpgradeBarUI::ShowTutor() {
    // One level above 0 in any kind is enough to skip the hint for good.
    for (const int level : _gameStorage.UpgradeLevels.Values())
        if (level > 0) return;
    // Clears a hint still running from an earlier call, so two sequences never pop the cards at
    // once.
    OffTutor();
    _blocker.SetActive(true);
    _tutorSequence = _tweens.CreateSequence();
    for (UpgradeCardUI* card : _cards) {
        _tutorSequence.AppendCallback([card] { card->Popup(); });
        _tutorSequence.AppendInterval(TUTOR_CARD_SECONDS);
    }
    // Loops until killed; with three cards one round takes three seconds. Unscaled time keeps it
    // going when game time is slowed or stopped.
    _tutorSequence.SetLoops(-1).SetClock(Clock::Unscaled).SetLink(Owner());
    _tutorClick = First(InputObserver::OnTouchStartAsObservable()).Subscribe([this](InputObserver::Data) {
        _tutorSequence.Rewind();
        _tutorSequence.Kill();
        _tutorClick = First(InputObserver::OnTouchEndedAsObservable()).Subscribe([this](InputObserver::Data) {
            OffTutor();
        });
    });
}

void UpgradeBarUI::OffTutor() {
    // Both are tested because between the first touch and its release the sequence is already
    // killed while the subscription still waits.
    if (!_tutorSequence.IsActive() && _tutorClick.IsDisposed()) return;
    _blocker.SetActive(false);
    _tutorSequence.Rewind();
    _tutorSequence.Kill();
    _tutorSequence = Sequence();
    // Moved out before disposal, so the member is already empty when the subscription ends; this
    // can run from inside that subscription's own callback.
    Disposable click = std::move(_tutorClick);
    _tutorClick = Disposable();
    click.Dispose();
}

}  // namespace cf
