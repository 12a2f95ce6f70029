/*
 * Opens the C library and a library that doesn't exist, and checks what Take and Error give for
 * each.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/platform/SharedLibrary.h"

namespace cf {
namespace {

TEST(SharedLibraryTest, GivesTheFunctionsItHasAndSaysWhyNotForTheRest) {
    SharedLibrary c("libc.so.6");
    ASSERT_TRUE(c.Loaded()) << c.Error();
    decltype(&std::strlen) length = nullptr;
    ASSERT_TRUE(c.Take(length, "strlen"));
    EXPECT_EQ(length("four"), 4u);

    // Starts non-null, so the check below shows that a failed Take clears the pointer; length,
    // still set from above, does the same job for the absent library.
    decltype(&std::strlen) missing = &std::strlen;
    EXPECT_FALSE(c.Take(missing, "no_such_function_anywhere"));
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(c.Error().find("no_such_function_anywhere"), std::string::npos) << c.Error();

    SharedLibrary absent("libno-such-library.so.1");
    EXPECT_FALSE(absent.Loaded());
    EXPECT_FALSE(absent.Error().empty());
    EXPECT_FALSE(absent.Take(length, "strlen"));
    EXPECT_EQ(length, nullptr);
}

}  // namespace
}  // namespace cf
