/*
 * Checks how DVR's static tuning fields are filled from remote variables: which keys are asked for
 * and in what order, which values are accepted, and what is logged when one is refused. A test
 * passes a JSON document through FillFrom, or a RecordingLookup straight to DVR::Fill, then reads
 * the fields and the captured log. The fields are shared by the whole process, so the fixture
 * fills them with defaults again when a test ends. The last test covers reads made between
 * TuningReads::ExpectFill and the fill.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/flow/DVR.h"
#include "publisher/local/RemoteConfig.h"

namespace cf {
namespace {

// Answers every lookup with its default and remembers what was asked, in order.
class RecordingLookup final : public IRemoteVariables {
public:
    // Mutable because the lookups are const in the interface but still have to record their calls.
    mutable std::vector<std::string> Asked;  // "key=default"

private:
    bool LookupBool(std::string_view key, bool value) const override { return Record(key, value ? "true" : "false", value); }
    double LookupDouble(std::string_view key, double value) const override { return Record(key, fmt::format("{}", value), value); }
    std::int64_t LookupLong(std::string_view key, std::int64_t value) const override {
        return Record(key, fmt::format("{}", value), value);
    }
    std::string LookupString(std::string_view key, const std::string& value) const override {
        return Record(key, value, value);
    }
    // Returns the value it was given, so a fill through this class leaves each field at the
    // default it was asked with.
    template <class T>
    T Record(std::string_view key, const std::string& text, T value) const {
        Asked.push_back(std::string(key) + "=" + text);
        return value;
    }
};

class DVRTest : public ::testing::Test {
protected:
    // Other tests in this binary see the defaults again.
    ~DVRTest() override { DVR::Fill(RemoteConfig()); }

    // A fill also resets fields the document doesn't name, so values from an earlier FillFrom
    // don't carry over.
    static void FillFrom(const nlohmann::json& document) { DVR::Fill(RemoteConfig::FromJson(document, "test")); }
};

TEST_F(DVRTest, AsksEveryKeyWithItsDefaultInDeclarationOrder) {
    const std::vector<std::string> expected = {
        "B_ENABLE_GDPR=true",
        "B_ENABLE_IDFA=true",
        "B_UNIT_GROWTH=true",
        "F_START_LEVEL=0",
        "S_STOP_ATTACK=1,1,1,1,1,1,1,0",
        "F_INTS_REWARDS=60",
        "F_INTS_INTERVAL=40",
        "F_UPGRADE_START=3",
        "B_ARROW_SNAPPING=true",
        "B_INTERNET_BLOCK=false",
        "B_LEVELEND_COINS=true",
        "F_INTS_WINSCREEN=30",
        "I_STORAGE_LEVELS=0",
        "S_COUNTER_ATTACK=0",
        "S_SKINS_SEQUENCE=1:2,2:6,4:10,5:14,3:24",
        "B_LOCATION_MAGNET=false",
        "B_OUTLINE_ENABLED=true",
        "F_RW_INTERVAL_MOD=1",
        "F_INTS_LEVEL_START=0",
        "F_SUICIDE_INTERVAL=999",
        "S_DODGE_PROBABILITY=0",
        "B_INTS_WHILE_WINNING=true",
        "S_DEFEND_PROBABILITY=0",
        "F_GROWTH_SPEED_FACTOR=1",
        "F_END_INTS_LEVEL_START=1",
        "F_MID_INTS_LEVEL_START=1",
        "B_NEIGHBOUR_ONLY_ATTACK=false",
        "B_COUNTER_ATTACK_INT_OFF=false",
        "F_ATTACK_INTERVAL_FACTOR=1",
        "I_WINS_TO_GET_HIGH_SKILL=3",
        "B_INTS_TUTORIAL_EACH_TIME=true",
        "S_STOP_ATTACK_SKILLED_PLAYERS=0.5",
        "B_DIFFICULTY_ADAPTIVE_ACTIVATED=false",
        "F_COUNTER_ATTACK_INCREASE_SKILLED_PLAYERS=0.1",
        "F_DODGE_PROBABILITY_INCREASE_SKILLED_PLAYERS=0.1",
        "F_DEFEND_PROBABILITY_INCREASE_SKILLED_PLAYERS=0.1",
    };
    FillFrom({{"F_SUICIDE_INTERVAL", 5}});  // a changed field must not change the default asked with
    RecordingLookup lookup;
    DVR::Fill(lookup);
    EXPECT_EQ(lookup.Asked, expected);

    // The console lists the same variables, in the same order, with the values just filled.
    std::vector<std::string> listed;
    for (const auto& variable : DVR::List()) {
        // A key is the variable's name behind a two-character type prefix: B_ for bool, F_ for
        // double, I_ for integer and S_ for string.
        EXPECT_EQ(variable.Key.substr(2), variable.Name);
        listed.push_back(variable.Key + "=" + variable.Value);
    }
    EXPECT_EQ(listed, expected);
}

TEST_F(DVRTest, WithoutRemoteValuesEveryFieldHoldsItsDefault) {
    // One double, one integer and one string are moved off their defaults first; otherwise the
    // checks would pass even if the second fill did nothing.
    FillFrom({{"F_SUICIDE_INTERVAL", 5}, {"I_WINS_TO_GET_HIGH_SKILL", 9}, {"S_COUNTER_ATTACK", "0.3"}});
    DVR::Fill(RemoteConfig());
    EXPECT_EQ(DVR::SUICIDE_INTERVAL, 999.0);
    EXPECT_EQ(DVR::WINS_TO_GET_HIGH_SKILL, 3);
    EXPECT_EQ(DVR::COUNTER_ATTACK, "0");
}

TEST_F(DVRTest, TakesTheRemoteValuesThatHaveTheRightType) {
    LogCapture log;
    FillFrom({
        {"F_START_LEVEL", 2.5},
        {"S_STOP_ATTACK", "1,0"},
        {"B_ARROW_SNAPPING", false},
        {"F_SUICIDE_INTERVAL", 20},       // a whole number for a double
        {"I_WINS_TO_GET_HIGH_SKILL", 5},
        {"B_UNIT_GROWTH", "no"},          // wrong type: the default holds
        {"I_STORAGE_LEVELS", 1.5},        // wrong type: not a whole number
    });
    EXPECT_EQ(DVR::START_LEVEL, 2.5);
    EXPECT_EQ(DVR::STOP_ATTACK, "1,0");
    EXPECT_FALSE(DVR::ARROW_SNAPPING);
    EXPECT_EQ(DVR::SUICIDE_INTERVAL, 20.0);
    EXPECT_EQ(DVR::WINS_TO_GET_HIGH_SKILL, 5);
    EXPECT_TRUE(DVR::UNIT_GROWTH);
    // 1.5 is refused outright and not cut to 1, so the field holds its default 0.
    EXPECT_EQ(DVR::STORAGE_LEVELS, 0);
    EXPECT_TRUE(log.Contains("\"B_UNIT_GROWTH\""));
    EXPECT_TRUE(log.Contains("\"I_STORAGE_LEVELS\""));
}

TEST_F(DVRTest, KeepsButReportsListsThatDoNotParse) {
    LogCapture log;
    FillFrom({{"S_COUNTER_ATTACK", "0.2,word"}, {"S_SKINS_SEQUENCE", "1:2,1:6"}, {"S_DODGE_PROBABILITY", "0.1,0.2"}});
    // The readers fall back to their own defaults; the text itself stays as it came.
    EXPECT_EQ(DVR::COUNTER_ATTACK, "0.2,word");
    // The first list has a word among its numbers. The second is made of well-formed pairs but
    // uses 1 on the left twice. The third parses, so its key must not appear in the log.
    EXPECT_TRUE(log.Contains("\"S_COUNTER_ATTACK\""));
    EXPECT_TRUE(log.Contains("\"S_SKINS_SEQUENCE\""));
    EXPECT_FALSE(log.Contains("\"S_DODGE_PROBABILITY\""));
}

// Recognises the warning by its wording. If that text changes, the tests expecting one warning
// fail, but the one expecting none would pass without checking anything.
long OutOfRangeWarnings(const LogCapture& log) {
    return std::count_if(log.Lines().begin(), log.Lines().end(),
                         [](const std::string& line) { return line.find("is outside") != std::string::npos; });
}

// A remote value outside its range would stall a level (growth that never comes), flood it
// (enemies acting every frame) or overflow a reader's integer: it keeps its default, said once.
TEST_F(DVRTest, NumbersOutsideTheirRangeKeepTheDefaultWithOneWarningNamingTheKey) {
    struct Case {
        const char* Key;
        nlohmann::json Value;
        // A pointer to the field, so that the value is read after the fill and not when the table
        // is built.
        const TuningValue<double>* Field;
        double Default;
    };
    // Both ends of a range are tried: the growth factor refuses 1e30 and also 0, which would stop
    // growth. The suicide interval refuses 0.001 because it is positive but far too short, while
    // the next test shows that -1 is accepted.
    const std::vector<Case> cases{
        {"F_GROWTH_SPEED_FACTOR", 1e30, &DVR::GROWTH_SPEED_FACTOR, 1.0},
        {"F_GROWTH_SPEED_FACTOR", 0, &DVR::GROWTH_SPEED_FACTOR, 1.0},
        {"F_ATTACK_INTERVAL_FACTOR", -1, &DVR::ATTACK_INTERVAL_FACTOR, 1.0},
        {"F_ATTACK_INTERVAL_FACTOR", 0, &DVR::ATTACK_INTERVAL_FACTOR, 1.0},
        {"F_RW_INTERVAL_MOD", -2, &DVR::RW_INTERVAL_MOD, 1.0},
        {"F_START_LEVEL", 1e300, &DVR::START_LEVEL, 0.0},
        {"F_START_LEVEL", -3, &DVR::START_LEVEL, 0.0},
        {"F_UPGRADE_START", 1e12, &DVR::UPGRADE_START, 3.0},
        {"F_INTS_INTERVAL", -40, &DVR::INTS_INTERVAL, 40.0},
        {"F_SUICIDE_INTERVAL", 0.001, &DVR::SUICIDE_INTERVAL, 999.0},
        {"F_DODGE_PROBABILITY_INCREASE_SKILLED_PLAYERS", 7, &DVR::DODGE_PROBABILITY_INCREASE_SKILLED_PLAYERS, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Key) + " = " + c.Value.dump());
        // A new capture for each case, so the count of one belongs to this key alone.
        LogCapture log;
        FillFrom({{c.Key, c.Value}});
        EXPECT_EQ(*c.Field, c.Default);
        EXPECT_EQ(OutOfRangeWarnings(log), 1);
        EXPECT_TRUE(log.Contains(std::string("\"") + c.Key + "\""));
    }

    LogCapture log;
    // Five billion doesn't fit in 32 bits, where the largest signed value is 2147483647; the
    // default 3 must stay instead of a wrapped number.
    FillFrom({{"I_WINS_TO_GET_HIGH_SKILL", 5'000'000'000}});
    EXPECT_EQ(DVR::WINS_TO_GET_HIGH_SKILL, 3);
    EXPECT_TRUE(log.Contains("\"I_WINS_TO_GET_HIGH_SKILL\""));
}

TEST_F(DVRTest, NumbersAtTheEdgesOfTheirRangeAndSwitchesOffAreTaken) {
    LogCapture log;
    // These values sit on or near the limits: 0.05 is taken for the attack interval factor where
    // the test above has 0 refused, and 0 wins is a valid count.
    FillFrom({{"F_GROWTH_SPEED_FACTOR", 20},
              {"F_ATTACK_INTERVAL_FACTOR", 0.05},
              {"F_START_LEVEL", 100000},
              {"F_SUICIDE_INTERVAL", -1},  // 0 or less switches suicide turns off
              {"I_WINS_TO_GET_HIGH_SKILL", 0}});
    EXPECT_EQ(DVR::GROWTH_SPEED_FACTOR, 20.0);
    EXPECT_EQ(DVR::ATTACK_INTERVAL_FACTOR, 0.05);
    EXPECT_EQ(DVR::START_LEVEL, 100000.0);
    EXPECT_EQ(DVR::SUICIDE_INTERVAL, -1.0);
    EXPECT_EQ(DVR::WINS_TO_GET_HIGH_SKILL, 0);
    EXPECT_EQ(OutOfRangeWarnings(log), 0);
}

// Between the composition root's start and the fill, a read gets the written default, not the
// remote value: each such read is reported once by key, and the start-up tests ask for none.
TEST_F(DVRTest, AReadBeforeTheFillIsReportedOnceNamingItsKey) {
#ifdef NDEBUG
    // The skip returns from the test, so nothing below runs in builds without assertions.
    GTEST_SKIP() << "reads are checked only in builds with assertions";
#endif
    LogCapture log;
    // From here until the next fill, reading a field counts as an early read.
    TuningReads::ExpectFill();
    // Converting the field to bool is what makes the read; it yields the written default.
    const bool magnet = DVR::LOCATION_MAGNET;
    EXPECT_FALSE(magnet);
    // Read twice on purpose: the key must appear once in EarlyReads and in one log line, however
    // often the field is used.
    EXPECT_EQ(static_cast<float>(DVR::SUICIDE_INTERVAL), 999.0f);
    EXPECT_EQ(static_cast<float>(DVR::SUICIDE_INTERVAL), 999.0f);
    EXPECT_EQ(TuningReads::EarlyReads(), (std::vector<std::string>{"B_LOCATION_MAGNET", "F_SUICIDE_INTERVAL"}));
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& line) { return line.find("\"F_SUICIDE_INTERVAL\"") != std::string::npos; }),
              1);

    FillFrom({{"F_SUICIDE_INTERVAL", 20}});
    // This read comes after the fill, so the list below still holds just the two earlier keys.
    EXPECT_EQ(DVR::SUICIDE_INTERVAL, 20.0);
    EXPECT_EQ(TuningReads::EarlyReads().size(), 2u) << "a read after the fill is no early read";

    // The next composition starts afresh.
    TuningReads::ExpectFill();
    EXPECT_TRUE(TuningReads::EarlyReads().empty());
    // Ends the waiting period that ExpectFill has just opened again.
    DVR::Fill(RemoteConfig());
}

}  // namespace
}  // namespace cf
