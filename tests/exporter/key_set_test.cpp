// The key set on its own, grown far past its first table: every key is
// found again after any number of doublings, with the count it was given.

#include <gtest/gtest.h>

#include <string>

#include "exporter/key_set.h"

namespace bib::exporter::testing {
namespace {

std::string keyNumber(int k) { return "Key" + std::to_string(k) + "x"; }

// 300 000 keys take a table of 2^19 slots, 4 MiB: the large tables are
// made otherwise than the first small ones. Every third key is repeated,
// a few times each, through a table of counts that grows as well.
TEST(KeySet, KeysAndTheirCountsSurviveEveryGrowth) {
  constexpr int kKeys = 300000;
  const auto repeatsOf = [](int k) { return static_cast<std::uint32_t>(k % 3 == 0 ? k % 7 : 0); };
  KeySet set;
  for (int k = 0; k < kKeys; ++k) {
    const KeySet::Inserted added = set.insert(keyNumber(k));
    ASSERT_TRUE(added.isNew) << k;
    for (std::uint32_t n = 1; n <= repeatsOf(k); ++n) ASSERT_EQ(set.nextRepeat(added.ref), n);
  }
  EXPECT_EQ(set.size(), static_cast<std::size_t>(kKeys));
  // The table is at most three quarters full.
  EXPECT_GE(set.bytesHeld(), 4 * kKeys * sizeof(std::uint64_t) / 3);
  for (int k = 0; k < kKeys; ++k) {
    const KeySet::Inserted again = set.insert(keyNumber(k));
    ASSERT_FALSE(again.isNew) << k;
    ASSERT_EQ(set.nextRepeat(again.ref), repeatsOf(k) + 1) << k;
  }
  EXPECT_TRUE(set.insert("Key-1x").isNew);
  EXPECT_EQ(set.size(), static_cast<std::size_t>(kKeys) + 1);
}

// Keys longer than the set keeps are one key by their first bytes.
TEST(KeySet, KeysPastTheLengthLimitMeetAtTheirStart) {
  KeySet set;
  const std::string stem(KeySet::kMaxKeyLength, 'k');
  EXPECT_TRUE(set.insert(stem + "a").isNew);
  EXPECT_FALSE(set.insert(stem + "b").isNew);
  EXPECT_FALSE(set.insert(stem).isNew);
  EXPECT_TRUE(set.insert(stem.substr(1)).isNew);
}

}  // namespace
}  // namespace bib::exporter::testing
