/*
 * Checks z85_encode on an eight-byte vector, on all-zero and all-one groups, and its refusal of
 * input that is not whole four-byte groups, then checks startup::make_invoke_key built from the
 * real system services.
 */
#include "core/z85.h"

#include <gtest/gtest.h>

#include "platform/system.h"
#include "startup/run_sequence.h"

namespace quorvane {
namespace {

TEST(Z85, EncodesTheHelloWorldVector) {
  const std::uint8_t bytes[] = {0x86, 0x4F, 0xD2, 0x6F, 0xB5, 0x59, 0xF7, 0x5B};
  // Eight bytes are two four-byte groups, each encoding to five characters.
  EXPECT_EQ(z85_encode(bytes), "HelloWorld");
}

TEST(Z85, EncodesExtremesAndRefusesPartialGroups) {
  const std::uint8_t zeros[4] = {0, 0, 0, 0};
  const std::uint8_t ones[4] = {0xff, 0xff, 0xff, 0xff};
  EXPECT_EQ(z85_encode(zeros), "00000");
  EXPECT_EQ(z85_encode(ones), "%nSc0");
  const std::uint8_t three[3] = {1, 2, 3};
  // Three bytes are not a whole group, so the result is nullopt rather than padded output.
  EXPECT_EQ(z85_encode(three), std::nullopt);
}

TEST(InvokeKey, IsTwentyZ85CharactersAndDiffersBetweenRuns) {
  const auto system = platform::system_services();
  const auto first = startup::make_invoke_key(system);
  const auto second = startup::make_invoke_key(system);
  ASSERT_TRUE(first && second);
  // Twenty characters is four five-character groups, what z85_encode gives for 16 bytes, and two
  // calls must differ.
  EXPECT_EQ(first.value().size(), 20u);
  EXPECT_EQ(first.value().find_first_not_of(kZ85Alphabet), std::string::npos);
  EXPECT_NE(first.value(), second.value());
}

}  // namespace
}  // namespace quorvane
