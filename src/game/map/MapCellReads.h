#pragma once

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "game/map/CellRulesData.h"
#include "game/map/CellTemplate.h"
#include "game/map/TeamID.h"

namespace cf {

class BaseBonusView;
class MapCell;
class MutantUnit;
class SceneObject;

// What a cell shows to code that only looks at it: views, logs, bots, queries and checks. Each
// read is the MapCell member of the same name, kept out of line, so that a change to how cells
// work rebuilds only the code that drives them. Whoever commands a cell (attacks, captures,
// growth, highlights) includes MapCell.h.
namespace MapCellReads {

const std::string& Name(const MapCell& cell);
glm::vec3 Position(const MapCell& cell);
SceneObject& Object(const MapCell& cell);

const CellTemplate& Authored(const MapCell& cell);
std::int32_t StartPower(const MapCell& cell);
float HitRadius(const MapCell& cell);

const IReadOnlyReactiveProperty<TeamID>& Owner(const MapCell& cell);
bool IsPlayerCell(const MapCell& cell);
// Never null after the cell's Init.
const IReadOnlyReactiveProperty<MutantUnit*>& CurrentUnit(const MapCell& cell);
bool CanAttack(const MapCell& cell);
BaseBonusView* CurrentBonus(const MapCell& cell);

const CellRulesData& CurrentRules(const MapCell& cell);
float GrowthInterval(const MapCell& cell);
bool IsCounting(const MapCell& cell);

}  // namespace MapCellReads

}  // namespace cf
