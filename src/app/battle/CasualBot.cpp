#include "app/battle/CasualBot.h"

#include <algorithm>
#include <vector>

#include "app/battle/BotBoard.h"
#include "app/battle/BotFinger.h"
#include "engine/core/Time.h"

namespace cf {

namespace {

// A weaker choice is one of the next few cells down the list, not the worst cell on the map: a
// person misjudges, they don't play at random.
constexpr int WEAKER_CHOICES = 2;

}  // namespace

CasualBot::CasualBot(const CasualBotPace& pace, std::uint64_t seed) : _pace(pace), _random(seed ^ STREAM) {}

void CasualBot::Think(BotBoard& board) {
    const double now = board.Clock.GameTime();
    switch (_phase) {
        case Phase::Watching: Watch(board, now); return;
        case Phase::Reacting: {
            if (now < _pressAt || board.Finger.IsBusy()) return;
            // What was seen a moment ago may be gone: the order is the one the board shows now.
            const std::optional<BotOrder> order = Choose(board);
            if (!order || !board.Drag(*order)) {
                _phase = Phase::Watching;
                _nextLook = now + _pace.LookSeconds;
                return;
            }
            _phase = Phase::Dragging;
            return;
        }
        case Phase::Dragging:
            if (board.Finger.IsBusy()) return;
            _phase = Phase::Watching;
            _nextOrder = now + Draw(_pace.BetweenOrders);
            _nextLook = now + _pace.LookSeconds;
            return;
    }
}

// A person keeps an eye on the board between orders: a threat may be answered at once, a new
// attack waits for the pause after the last order.
void CasualBot::Watch(const BotBoard& board, double now) {
    if (now < _nextLook || board.Finger.IsBusy()) return;
    _nextLook = now + _pace.LookSeconds;
    const bool seesThreats = !Chance(_pace.MissedThreatChance);
    const BoardLook look(board);
    if (seesThreats && look.Rescue()) {
        React(Intent::Rescue, now);
        return;
    }
    if (now < _nextOrder) return;
    if (!look.Conquests().empty() || look.Regroup()) React(seesThreats ? Intent::Any : Intent::Attack, now);
}

void CasualBot::React(Intent intent, double now) {
    _intent = intent;
    _phase = Phase::Reacting;
    _pressAt = now + Draw(_pace.Reaction);
}

std::optional<BotOrder> CasualBot::Choose(const BotBoard& board) {
    // The draw is made every time, so one choice's outcome never shifts the next one's draws.
    const bool choosesWeaker = Chance(_pace.WeakerChoiceChance);
    const BoardLook look(board);
    if (_intent != Intent::Attack) {
        if (std::optional<BotOrder> rescue = look.Rescue()) return rescue;
        if (_intent == Intent::Rescue) return std::nullopt;
    }
    std::vector<BotOrder> conquests = look.Conquests();
    if (!conquests.empty()) {
        const int others = std::min(static_cast<int>(conquests.size()) - 1, WEAKER_CHOICES);
        const int pick = choosesWeaker && others > 0 ? _random.Range(1, others + 1) : 0;
        return std::move(conquests[static_cast<std::size_t>(pick)]);
    }
    return look.Regroup();
}

double CasualBot::Draw(const SecondsRange& range) { return range.Min + (range.Max - range.Min) * _random.Value(); }

bool CasualBot::Chance(double chance) {
    const float draw = _random.Value();
    return chance >= 1.0 || draw < chance;
}

}  // namespace cf
