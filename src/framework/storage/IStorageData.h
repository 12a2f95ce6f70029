#pragma once

namespace cf {

// The base of a record kept whole by a StorageModule: its format version, which migrations
// read and raise. A record also has a parameterless constructor and to_json/from_json.
struct IStorageData {
    int Version = 0;
};

}  // namespace cf
