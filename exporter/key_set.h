#pragma once
// The keys an export has given out, the one thing whose memory grows with
// the output. A key is kept as a length byte and its bytes, unaligned, in
// chunks of 64 KiB that never move, and found through an open-addressed
// table of 8-byte slots (the key's place and 32 bits of its hash, so a
// probe touches a key only when the hashes agree, and growing the table
// reads no key) that is at most three quarters full: a new key's probe
// passes some eight slots on average, about a cache line, and the tables
// made on the way, each of them zeroed by the kernel page by page, take
// half the room they would at half full. How often a key was asked for
// again, which the letters after a repeated key count, is kept apart, in a
// table of the same kind for the keys that were repeated: most keys never
// are. A key of 12 characters thus takes 13 bytes in the chunks and 11 to
// 22 in the table: 24 to 35 bytes a key, at most 35 MB for a million
// references, and 11 to 22 more for each key repeated. Growing a table
// briefly holds the old one beside the new, twice as large.
//
// The chunks address at most 4 GiB of keys (some 300 million), the tables
// at most 2^31 of them; adding past that throws std::length_error.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace bib::exporter {

class KeySet {
 public:
  static constexpr std::size_t kMaxKeyLength = 255;

  KeySet();

  struct Inserted {
    // The key's place, for nextRepeat().
    std::uint32_t ref;
    bool isNew;
  };
  // Adds `key` (its first kMaxKeyLength bytes) unless it is there already.
  Inserted insert(std::string_view key) { return insert(key, hashOf(key)); }
  // The same with the key's hashOf(), taken already.
  Inserted insert(std::string_view key, std::uint64_t hash);

  // Counts one more repeat of the key at `ref`: 1 the first time.
  std::uint32_t nextRepeat(std::uint32_t ref);

  // Sends for the memory of the slot where `key` would be found, so that
  // an insert() a little later finds it in the cache; returns its hash.
  std::uint64_t prefetch(std::string_view key) const;

  // The hash the set files `key` under.
  static std::uint64_t hashOf(std::string_view key);

  std::size_t size() const { return count_; }
  // Bytes held for the keys: the chunks and the table.
  std::size_t bytesHeld() const;

 private:
  static constexpr std::size_t kChunkSize = 64 * 1024;

  std::size_t slotOf(std::string_view key, std::uint64_t hash) const;
  std::string_view keyAt(std::uint32_t ref) const;
  std::uint32_t store(std::string_view key);
  void newChunk();
  void grow();
  void growRepeats();

  // Memory of `size` bytes, zeroed; a large block is asked to live on huge
  // pages, since the table is probed at random and every probe would
  // otherwise miss the TLB as well as the cache.
  struct FreeBlock {
    void operator()(void* block) const;
  };
  using Slots = std::unique_ptr<std::uint64_t[], FreeBlock>;
  static Slots newSlots(std::size_t count);

  std::vector<std::unique_ptr<char[]>> chunks_;
  std::size_t used_ = kChunkSize;  // in the last chunk; full before the first
  // 0 for an empty slot, else the hash's high half and 1 + the entry's place.
  Slots slots_;
  std::size_t slotCount_ = 0;
  std::size_t count_ = 0;
  // 0 for an empty slot, else the key's place above its count; none until
  // a key is repeated.
  Slots repeats_;
  std::size_t repeatSlotCount_ = 0;
  std::size_t repeatCount_ = 0;
};

}  // namespace bib::exporter
