/*
 * Checks that to_int truncates toward zero, turns NaN and negative infinity into 0 and caps 1e300
 * at INT_MAX.
 */
#include "platform/core/numbers.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Numbers, ToIntTruncatesAndSurvivesEveryReal) {
  EXPECT_EQ(to_int(2.9), 2);
  EXPECT_EQ(to_int(-2.9), -2);
  EXPECT_EQ(to_int(std::nan("")), 0);
  EXPECT_EQ(to_int(-HUGE_VAL), 0);
  EXPECT_EQ(to_int(1e300), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace platform
