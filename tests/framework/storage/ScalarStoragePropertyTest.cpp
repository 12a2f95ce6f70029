/*
 * Runs one set of checks over the integer, boolean, float and string properties, followed by tests
 * for a single type. A kind supplies the property class, two different values and a way to read
 * the raw entry from the store. The shared tests cover loading, the order of notifying and
 * writing, and debug mode. A property has to be loaded before it is set, because loading gives it
 * the key and the store to save to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/storage/StoragePropertyBool.h"
#include "framework/storage/StoragePropertyFloat.h"
#include "framework/storage/StoragePropertyInt.h"
#include "framework/storage/StoragePropertyString.h"

namespace cf {
namespace {

// Per property class: its value type, two distinct values, and how the store holds them.
struct IntKind {
    using Property = StoragePropertyInt;
    static std::int32_t A() { return 3; }
    static std::int32_t B() { return -8; }
    // The fallback is neither of the two values, so a missing key cannot be mistaken for a saved
    // one. The other kinds do the same.
    static std::int32_t Stored(const PrefsStore& prefs) { return prefs.GetInt("KEY", 12345); }
};
struct BoolKind {
    using Property = StoragePropertyBool;
    static bool A() { return true; }
    static bool B() { return false; }
    // Read as an integer because that is how the store holds a boolean.
    static std::int32_t Stored(const PrefsStore& prefs) { return prefs.GetInt("KEY", 12345); }
};
struct FloatKind {
    using Property = StoragePropertyFloat;
    // Both values have an exact binary form, so they can be compared for equality after a round
    // trip.
    static float A() { return 1.5f; }
    static float B() { return -0.25f; }
    static float Stored(const PrefsStore& prefs) { return prefs.GetFloat("KEY", 12345.0f); }
};
struct StringKind {
    using Property = StoragePropertyString;
    static std::string A() { return "first"; }
    static std::string B() { return "second"; }
    static std::string Stored(const PrefsStore& prefs) { return prefs.GetString("KEY", "(none)"); }
};

template <class Kind>
class ScalarStorageProperty : public testing::Test {
protected:
    using Property = typename Kind::Property;
    using Value = std::remove_cvref_t<decltype(Kind::A())>;

    // What the store holds after saving `value`.
    static auto Encoded(const Value& value) {
        // Saves through a real property into a separate store, so the expected entry has the
        // stored form without touching the one under test. For true this gives 1. The load must
        // come first or nothing would be saved.
        PrefsStore scratch = PrefsStore::InMemory();
        Property property(value);
        property.Load("Key", scratch);
        property.SetValue(value);
        return Kind::Stored(scratch);
    }

    PrefsStore prefs = PrefsStore::InMemory();
};

using Kinds = testing::Types<IntKind, BoolKind, FloatKind, StringKind>;
// Each typed test below is run once per kind. The fixture's members need the "this" prefix there
// because the base class depends on the type parameter.
TYPED_TEST_SUITE(ScalarStorageProperty, Kinds);

TYPED_TEST(ScalarStorageProperty, LoadsTheSavedValueOrKeepsTheAuthoredOne) {
    typename TestFixture::Property fresh(TypeParam::A());
    fresh.Load("key", this->prefs);
    EXPECT_EQ(fresh.PropertyName(), "KEY");
    EXPECT_EQ(fresh.Value(), TypeParam::A());
    EXPECT_FALSE(this->prefs.HasKey("KEY")) << "loading writes nothing";

    fresh.SetValue(TypeParam::B());
    // Authored with the other value, so reading B can only mean that it came from the store.
    typename TestFixture::Property reloaded(TypeParam::A());
    reloaded.Load("Key", this->prefs);
    EXPECT_EQ(reloaded.Value(), TypeParam::B());
}

TYPED_TEST(ScalarStorageProperty, NotifiesOnlyChangesButWritesEverySet) {
    typename TestFixture::Property property(TypeParam::A());
    property.Load("Key", this->prefs);
    std::vector<typename TestFixture::Value> seen;
    std::vector<decltype(TypeParam::Stored(this->prefs))> storedWhenNotified;
    // Subscribing calls back at once with the current value, so one entry is present in both lists
    // before anything is set.
    auto subscription = property.Subscribe([&](const auto& value) {
        seen.push_back(value);
        storedWhenNotified.push_back(TypeParam::Stored(this->prefs));
    });

    property.SetValue(TypeParam::B());
    // Subscribers run before the write: the store still has nothing.
    ASSERT_EQ(storedWhenNotified.size(), 2u);
    // Compared with an empty store, which gives the fallback: the second call came before the new
    // value was written.
    EXPECT_EQ(storedWhenNotified[1], TypeParam::Stored(PrefsStore::InMemory()));
    EXPECT_EQ(TypeParam::Stored(this->prefs), this->Encoded(TypeParam::B()));

    // With the key removed, setting the same value again proves the write: the entry comes back
    // while the list of notifications does not grow.
    ASSERT_TRUE(this->prefs.DeleteKey("KEY"));
    property.SetValue(TypeParam::B());
    EXPECT_EQ(seen, (std::vector<typename TestFixture::Value>{TypeParam::A(), TypeParam::B()}));
    EXPECT_EQ(TypeParam::Stored(this->prefs), this->Encoded(TypeParam::B())) << "an unchanged value is written again";
}

TYPED_TEST(ScalarStorageProperty, DebugPropertyNeverTouchesTheStore) {
    {
        typename TestFixture::Property saved(TypeParam::A());
        saved.Load("Key", this->prefs);
        // Puts a value in the store that the debug property would pick up if it read there.
        saved.SetValue(TypeParam::B());
    }
    typename TestFixture::Property debug(TypeParam::A(), StorageMode::Debug);
    debug.Load("Key", this->prefs);
    EXPECT_TRUE(debug.IsDebug());
    EXPECT_EQ(debug.Value(), TypeParam::A());

    // Emptied first so that a write by the debug property would show as a new key.
    ASSERT_TRUE(this->prefs.DeleteAll());
    debug.SetValue(TypeParam::B());
    EXPECT_EQ(debug.Value(), TypeParam::B());
    EXPECT_FALSE(this->prefs.HasKey("KEY"));
}

TEST(StoragePropertyBool, ReadsIntegersAboveZeroAsTrueAndSavesOneOrZero) {
    struct Case {
        const char* name;
        // Empty means the key is not written at all, which differs from a stored 0.
        std::optional<std::int32_t> stored;
        bool authored;
        bool expected;
    };
    // Where a number is stored, the authored value is the opposite of the expected one, so a
    // property that ignored the store would fail.
    const Case cases[] = {
        {"one", 1, false, true},    {"five", 5, false, true}, {"zero", 0, true, false},
        {"minus one", -1, true, false}, {"missing, authored true", {}, true, true},
        {"missing, authored false", {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrefsStore prefs = PrefsStore::InMemory();
        if (c.stored) {
            ASSERT_TRUE(prefs.SetInt("NOADS", *c.stored));
        }
        StoragePropertyBool property(c.authored);
        property.Load("NoAds", prefs);
        EXPECT_EQ(property.Value(), c.expected);
    }

    PrefsStore prefs = PrefsStore::InMemory();
    StoragePropertyBool property;
    property.Load("NoAds", prefs);
    property.SetValue(true);
    // The fallback of -1 keeps a missing key apart from both saved forms.
    EXPECT_EQ(prefs.GetInt("NOADS", -1), 1);
    property.SetValue(false);
    EXPECT_EQ(prefs.GetInt("NOADS", -1), 0);
}

TEST(StoragePropertyInt, SetBeforeLoadIsReportedAndNotSaved) {
    LogCapture log;
    StoragePropertyInt property(1);
    // There is no load before this, so the value changes only in memory and a message is logged.
    property.SetValue(2);
    EXPECT_EQ(property.Value(), 2);
    EXPECT_TRUE(log.Contains("set before it was loaded"));
}

}  // namespace
}  // namespace cf
