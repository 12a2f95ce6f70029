/*
 * Sets up small battles for enemy AI tests: helper functions write a level document, and AiBattle
 * turns it into a running level that it steps frame by frame. The document goes through the
 * template loader into the level builder, and the enemy controller is attached by a parts builder
 * that gets the random source, customer and selector. Cell lookups and player orders go through
 * the builder's current level, so a level has to be built first. Results are read back from the
 * captured log. The DVR variables are shared by the whole process, so the destructor refills them.
 */
#include "AiBattleFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "game/flow/DVR.h"
#include "game/map/Level.h"
#include "game/map/LevelTemplateLoader.h"
#include "game/map/LoggerHelper.h"
#include "game/map/MapCell.h"
#include "game/map/MapCellsContainer.h"
#include "game/map/TeamIDExtensions.h"
#include "game/units/MutantFactory.h"
#include "game/units/MutantUnit.h"
#include "publisher/local/RemoteConfig.h"

namespace cf {

nlohmann::json AiLevel(const std::vector<AiCell>& cells, nlohmann::json enemies, nlohmann::json walls) {
    nlohmann::json rules = nlohmann::json::object();
    for (const char* team : {"None", "Player", "Enemy_1", "Enemy_2", "Enemy_3"})
        rules[team] = {{"growthInterval", 100000.0}, {"growthPower", 1}, {"maxPower", 100}};
    nlohmann::json cellList = nlohmann::json::array();
    for (const AiCell& cell : cells) {
        cellList.push_back({{"name", cell.Name},
                            {"position", {cell.X, cell.Z}},
                            {"hitRadius", 0.4},
                            {"triggerRadius", 0.4},
                            {"team", TeamIDExtensions::Name(cell.Team)},
                            {"power", cell.Power}});
    }
    // The JSON library turns a braced list into an object when each element is a pair that starts
    // with a string, and into an array otherwise. So this whole list becomes an object, while the
    // three camera numbers become an array.
    return {{"name", "ai_fixture"}, {"marchingSpeed", 0.01}, {"camera", {0.0, 10.0, 0.0}},
            {"rules", rules},       {"cells", cellList},     {"enemies", std::move(enemies)},
            {"obstacles", std::move(walls)}};
}

nlohmann::json AiWall(float x1, float z1, float x2, float z2) {
    return {{"shape", "segment"}, {"from", {x1, z1}}, {"to", {x2, z2}}, {"thickness", 0.1}};
}

nlohmann::json AiEnemy(float shortest, float longest, int allowedAttackPlayerTurn) {
    return {{"minMaxAttackInterval", {shortest, longest}}, {"allowedAttackPlayerTurn", allowedAttackPlayerTurn}};
}

// The services hold pointers to members of this object. Those members are declared before
// _services, so they exist when their addresses are taken and are destroyed after it.
AiBattle::AiBattle()
    : _services(EngineServices{.time = &time,
                               .random = &engineRandom,
                               .updates = &updates,
                               .scheduler = &scheduler,
                               .tweens = &tweens,
                               .scene = &scene}) {
    // Both hooks capture this, which stays valid because the class can't be copied.
    loop.SetTweenHook([this](const Time& clocks) { tweens.Advance(clocks); });
    loop.SetDestroyHook([this](const Time&) { scene.FlushDestroyed(); });
    for (TeamID team : {TeamID::None, TeamID::Player, TeamID::Enemy_1, TeamID::Enemy_2, TeamID::Enemy_3}) {
        // The template stacks live in a scene of their own, so flushing the battle scene leaves
        // them alone.
        SceneObject& stack = templates.CreateObject("Mutant " + TeamIDExtensions::Name(team));
        stack.AddComponent<MutantUnit>();
        mutants.SetTemplate(team, &stack);
    }
    storage.Load(prefs);
}

// Takes things down in reverse order of use: the level first, then the parts builder that was
// given the selector, then the selector that was given the builder. The builder is null when no
// level was ever built. The flush comes last among the scene work, to remove what the steps before
// it marked as destroyed.
AiBattle::~AiBattle() {
    if (_builder) _builder->ClearLevel();
    _aiBuilder.reset();
    _selector.reset();
    _builder.reset();
    scene.FlushDestroyed();
    DVR::Fill(RemoteConfig());
}

// Made on first use and kept for later builds, so a second level in the same battle meets the same
// customer.
LevelEnemyCustomer& AiBattle::Customer() {
    if (!_customer) {
        _customer = std::make_unique<LevelEnemyCustomer>(storage, intersitialShowing.AsObservable(), tuning);
        _customer->Init();
    }
    return *_customer;
}

Level& AiBattle::Build(const nlohmann::json& document) {
    LevelTemplateLoad loaded = LevelTemplateLoader::FromJson(document, "ai_fixture.json");
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(loaded.Problems.empty()) << loaded.Problems.front();
    // The old level is cleared while its builder still exists, and the two objects that refer to
    // that builder go before it is replaced further down.
    if (_builder) _builder->ClearLevel();
    _aiBuilder.reset();
    _selector.reset();
    SceneObject& game = scene.CreateObject("Game");
    LevelsStorageDistributor levels(0, {LevelsStorage("ai", {loaded.Template})});
    BattleServices battle{time, scheduler, updates, tweens, feedback, battleEvents};
    _builder = std::make_unique<LevelBulder>(game, battle, mutants, std::move(levels),
                                             LevelsDataConfig(std::vector<LevelData>{{10}}), storage);
    _selector = std::make_unique<CellsSelector>(*_builder, time);
    _aiBuilder = std::make_unique<EnemiesAIPartsBuilder>(EnemiesAIServices{scheduler, *enemyRandom, Customer(), *_selector});
    // Must come before BuildLevel, or the level would be built without the enemy controller.
    _builder->AddPartsBuilder(*_aiBuilder);
    Level* level = _builder->BuildLevel();
    level->Init(growth);
    return *level;
}

Level& AiBattle::Play(const nlohmann::json& document) {
    Level& level = Build(document);
    level.StartCounting();
    return level;
}

EnemiesAI& AiBattle::AI() const {
    auto* enemiesAI = dynamic_cast<EnemiesAI*>(_builder->CurrentLevel()->EnemiesAI());
    return *enemiesAI;
}

// Searches the current level on every call and takes the first cell with that name. The name must
// exist there, since the result is dereferenced directly.
MapCell& AiBattle::Cell(const std::string& name) const {
    const auto& cells = _builder->CurrentLevel()->CellContainer().Cells();
    const auto found = std::find_if(cells.begin(), cells.end(), [&](const MapCell* cell) { return cell->Name() == name; });
    return **found;
}

void AiBattle::Discard() { _builder->ClearLevel(); }

void AiBattle::Advance(double seconds) {
    // Rounds up to whole frames. The small subtraction stops a division that lands just above a
    // whole number from adding a frame: 0.9 s gives 54 frames, not 55, while 0.01 s still gives 1.
    const auto frames = static_cast<int>(std::ceil(seconds / Time::FixedStep - 1e-6));
    for (int i = 0; i < frames; ++i) loop.Step(Time::FixedStep);
}

void AiBattle::Release(const std::string& attacker, const std::string& target) {
    SelectionData& data = _selector->Data;
    data.StartSelection(&Cell(attacker), glm::vec3(0.0f));
    // With an empty target the drag is left out, so the selection finishes without a target cell.
    if (!target.empty()) data.UpdateTargetCell(&Cell(target), glm::vec3(0.0f));
    data.FinishSelection(nullptr);
}

void AiBattle::Capture(const std::string& cell, TeamID team, int power) {
    MapCell& taken = Cell(cell);
    // The beaten stack is fetched first, because after the capture the cell holds the new one.
    MutantUnit* beaten = taken.CurrentUnit().Value();
    MutantUnit& unit = _builder->CurrentLevel()->MutantFactory().CreateMutant(team);
    unit.Power.SetValue(power);
    taken.CaptureCell(unit);
    beaten->PlayDead();
}

void AiBattle::Busy(const std::string& cell) { Cell(cell).CurrentUnit().Value()->SetState(UnitState::Merge); }

void AiBattle::FixReactionDelays() {
    // Equal ends make the wait the same whatever is drawn: 1 + draw * (1 - 1) is 1 s.
    tuning.CounterAttack = {{0.0f, ""}, {1.0f, 1.0f}};
    tuning.Dodge = {{0.0f, ""}, {0.5f, 0.5f}};
    tuning.Defend = {{0.0f, ""}, {0.5f, 0.5f}};
}

std::vector<std::string> AiBattle::EnemyLines() const {
    std::vector<std::string> lines;
    for (const std::string& line : _log.Lines())
        if (line.starts_with("<b>◘ ENEMY ")) lines.push_back(line);
    return lines;
}

// Rebuilds the expected text from the cells as they are now. If a cell has changed hands since the
// line was logged, the colours no longer match.
std::string AiBattle::Line(const std::string& kind, const std::string& from, const std::string& to) const {
    return "<b>◘ ENEMY " + kind + " from " + LoggerHelper::ColorizeCell(Cell(from)) + " to " +
           LoggerHelper::ColorizeCell(Cell(to)) + "</b>";
}

}  // namespace cf
