#pragma once

#include <string>
#include <utility>
#include <vector>

namespace cf::Zl {

// Text attributes of a statistics event, kept in the order the caller gave them.
using TjAttributes = std::vector<std::pair<std::string, std::string>>;

// The Chinese publisher's statistics manager. Levels and scores are decimal text; level numbers
// count from 1. One instance serves the whole run.
class TjManager {
public:
    virtual ~TjManager() = default;

    virtual void TJCustomEvent(const std::string& eventId) = 0;
    virtual void TJCustomEvent(const std::string& eventId, const TjAttributes& attributes) = 0;
    virtual void StartLevel(const std::string& level) = 0;
    virtual void FinishLevel(const std::string& level, const std::string& score) = 0;
    virtual void FailLevel(const std::string& level, const std::string& score) = 0;
};

}  // namespace cf::Zl
