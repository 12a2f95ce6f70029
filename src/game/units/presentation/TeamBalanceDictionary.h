#pragma once

#include "engine/core/Lifetime.h"
#include "framework/storage/SerializableDictionary.h"
#include "game/map/TeamID.h"
#include "game/units/presentation/BalanceBarPartUI.h"

namespace cf {

// The segments of the balance bar by team, in their left-to-right order. Teams without an entry
// are not counted. Handles, so a segment destroyed on its own is skipped rather than touched.
class TeamBalanceDictionary : public SerializableDictionary<TeamID, Handle<BalanceBarPartUI>> {};

}  // namespace cf
