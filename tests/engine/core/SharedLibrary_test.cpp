/*
 * Binds functions from the C library by name and checks how failures are gathered into one error.
 */
#include "engine/core/SharedLibrary.h"

#include <gtest/gtest.h>

TEST(SharedLibrary, BindsWhatItFindsAndNamesWhatItCannotOpenOrFind) {
  SharedLibrary c("libc.so.6");
  int (*abs)(int) = nullptr;
  c.Bind(abs, "abs");
  ASSERT_TRUE(c.ok()) << c.error();
  EXPECT_EQ(abs(-3), 3);
  EXPECT_EQ(c.error(), "");

  void (*none)() = nullptr;
  void (*nor)() = nullptr;
  c.Bind(none, "ovaro_no_such_function");
  c.Bind(nor, "ovaro_nor_this_one");
  EXPECT_FALSE(c.ok());
  EXPECT_EQ(none, nullptr);
  // Missing names add up in the order they were bound.
  EXPECT_EQ(c.error(), "libc.so.6 lacks ovaro_no_such_function, ovaro_nor_this_one");

  SharedLibrary missing("libovaro-missing.so.0");
  missing.Bind(abs, "abs");
  EXPECT_FALSE(missing.ok());
  // It still pointed at the first library's function; the failed bind cleared it.
  EXPECT_EQ(abs, nullptr);
  EXPECT_NE(missing.error().find("libovaro-missing.so.0"), std::string::npos) << missing.error();
}
