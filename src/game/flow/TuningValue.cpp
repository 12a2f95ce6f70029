/*
 * Keeps one process-wide record of the keys read between ExpectFill and Filled. Filled leaves the
 * list in place for EarlyReads, and the first ExpectFill after it clears the list.
 */
#include "game/flow/TuningValue.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace cf {

namespace {

struct EarlyReadRecord {
    std::vector<std::string> Keys;
    bool WaitEnded = true;  // the last wait ended in a fill: the next one starts afresh
};

EarlyReadRecord& Record() {
    static EarlyReadRecord record;
    return record;
}

}  // namespace

void TuningReads::ExpectFill() {
    EarlyReadRecord& record = Record();
    // A second ExpectFill before the fill keeps the keys noted so far, since the same wait goes
    // on.
    if (record.WaitEnded) record.Keys.clear();
    record.WaitEnded = false;
    _waiting = true;
}

void TuningReads::Filled() {
    _waiting = false;
    Record().WaitEnded = true;
}

const std::vector<std::string>& TuningReads::EarlyReads() { return Record().Keys; }

void TuningReads::NoteEarlyRead(std::string key) {
    std::vector<std::string>& keys = Record().Keys;
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return;
    Log::Errorf("Tuning value \"{}\" was read before the remote values were filled; its reader has the default "
                "instead of the remote value.", key);
    keys.push_back(std::move(key));
}

}  // namespace cf
