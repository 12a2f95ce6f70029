#pragma once

#include <functional>

#include "publisher/local/EventJournal.h"
#include "publisher/zl/TjManager.h"

namespace cf {

// This build's statistics manager: every event goes into the event journal, the custom events
// with their attributes and the level events with their level and score as values.
class LocalTjManager final : public Zl::TjManager {
public:
    static constexpr const char* RECEIVER = "TjManager";

    // `onLevelStart` (may be empty) hears every StartLevel, after it was recorded.
    explicit LocalTjManager(EventJournal& journal, std::function<void()> onLevelStart = {})
        : _journal(journal), _onLevelStart(std::move(onLevelStart)) {}

    void TJCustomEvent(const std::string& eventId) override;
    void TJCustomEvent(const std::string& eventId, const Zl::TjAttributes& attributes) override;
    void StartLevel(const std::string& level) override;
    void FinishLevel(const std::string& level, const std::string& score) override;
    void FailLevel(const std::string& level, const std::string& score) override;

private:
    EventJournal& _journal;
    std::function<void()> _onLevelStart;
};

}  // namespace cf
