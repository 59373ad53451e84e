#pragma once
// The keys an export has given out, the one thing whose memory grows with
// the output. A key is kept as its bytes after a 4-byte repeat count and a
// length byte, in chunks of 64 KiB that never move, and found through an
// open-addressed table of 4-byte slots that is at most half full. A key of
// 12 characters thus takes 17 bytes in the chunks and 8 to 16 in the table:
// about 30 bytes a key, some 30 MB for a million references. Growing the
// table briefly holds the old one beside the new, twice as large.
//
// The chunks address at most 4 GiB of keys (some 200 million); adding past
// that throws std::length_error.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace bib::exporter {

class KeySet {
 public:
  static constexpr std::size_t kMaxKeyLength = 255;

  KeySet();

  // The repeat count of `key`, or nullptr when it was never added. The
  // count stays where it is for the life of the set.
  std::uint32_t* find(std::string_view key);
  // Adds a key that is not in the set (at most kMaxKeyLength bytes) and
  // returns its repeat count, 0.
  std::uint32_t* add(std::string_view key);

  std::size_t size() const { return count_; }
  // Bytes held for the keys: the chunks and the table.
  std::size_t bytesHeld() const;

 private:
  static constexpr std::size_t kChunkSize = 64 * 1024;
  static constexpr std::size_t kHeaderSize = 5;

  std::size_t slotOf(std::string_view key) const;
  char* entryAt(std::uint32_t ref) const;
  std::string_view keyAt(std::uint32_t ref) const;
  std::uint32_t store(std::string_view key);
  void grow();

  std::vector<std::unique_ptr<char[]>> chunks_;
  std::size_t used_ = kChunkSize;  // in the last chunk; full before the first
  std::vector<std::uint32_t> slots_;  // 0 for an empty slot, else 1 + the entry's place
  std::size_t count_ = 0;
};

}  // namespace bib::exporter
