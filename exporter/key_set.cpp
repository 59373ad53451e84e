#include "exporter/key_set.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#include "common/short_copy.h"
#include "exporter/word_loads.h"

namespace bib::exporter {
namespace {

constexpr std::size_t kFirstSlots = 1024;
constexpr std::size_t kHugePage = 2 * 1024 * 1024;

}  // namespace

namespace {

__extension__ using Wide = unsigned __int128;

// One multiply folds a word in; the halves of its product together depend
// on every bit of the word.
std::uint64_t mix(std::uint64_t hash, std::uint64_t word) {
  const Wide product = static_cast<Wide>(hash ^ word) * 0x9E3779B97F4A7C15ull;
  return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

}  // namespace

// Eight bytes a step, the last word overlapping the one before it, so a
// key of a dozen bytes takes two multiplies where a byte at a time took a
// chain of twelve; the length goes in first, so that the overlap does not
// make two keys one.
std::uint64_t KeySet::hashOf(std::string_view key) {
  if (key.size() > kMaxKeyLength) key = key.substr(0, kMaxKeyLength);
  const char* at = key.data();
  const std::size_t size = key.size();
  std::uint64_t hash = 0x243F6A8885A308D3ull ^ size;
  if (size >= 8) {
    for (std::size_t k = 0; k + 8 < size; k += 8) hash = mix(hash, loadWord(at + k));
    hash = mix(hash, loadWord(at + size - 8));
  } else if (size >= 4) {
    hash = mix(hash, (std::uint64_t{loadHalf(at)} << 32) | loadHalf(at + size - 4));
  } else {
    std::uint64_t word = 0;
    for (std::size_t k = 0; k < size; ++k) word = (word << 8) | static_cast<unsigned char>(at[k]);
    hash = mix(hash, word);
  }
  return mix(hash, 0x452821E638D01377ull);
}

void KeySet::FreeBlock::operator()(void* block) const { std::free(block); }

KeySet::Slots KeySet::newSlots(std::size_t count) {
  const std::size_t bytes = count * sizeof(std::uint64_t);
  const bool huge = bytes >= kHugePage;
  void* block = huge ? std::aligned_alloc(kHugePage, bytes) : std::malloc(bytes);
  if (block == nullptr) throw std::bad_alloc();
  // Only a hint: without huge pages the table works the same, more slowly.
  if (huge) ::madvise(block, bytes, MADV_HUGEPAGE);
  std::memset(block, 0, bytes);
  return Slots(static_cast<std::uint64_t*>(block));
}

KeySet::KeySet() : slots_(newSlots(kFirstSlots)), slotCount_(kFirstSlots) {}

namespace {

std::uint32_t refOf(std::uint64_t slot) { return static_cast<std::uint32_t>(slot); }
std::uint32_t tagOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

}  // namespace

// The slot that holds `key`, or the empty one where it would go; the
// search starts where the high half of the hash points.
inline std::size_t KeySet::slotOf(std::string_view key, std::uint64_t hash) const {
  const std::size_t mask = slotCount_ - 1;
  const std::uint32_t tag = tagOf(hash);
  for (std::size_t slot = tag & mask;; slot = (slot + 1) & mask) {
    const std::uint64_t held = slots_[slot];
    if (held == 0) return slot;
    if (static_cast<std::uint32_t>(held >> 32) == tag && keyAt(refOf(held)) == key) return slot;
  }
}

std::string_view KeySet::keyAt(std::uint32_t ref) const {
  const std::size_t place = ref - 1;
  const char* entry = chunks_[place / kChunkSize].get() + place % kChunkSize;
  return {entry + 1, static_cast<unsigned char>(entry[0])};
}

std::uint64_t KeySet::prefetch(std::string_view key) const {
  const std::uint64_t hash = hashOf(key);
  __builtin_prefetch(&slots_[tagOf(hash) & (slotCount_ - 1)]);
  return hash;
}

KeySet::Inserted KeySet::insert(std::string_view key, std::uint64_t hash) {
  if (key.size() > kMaxKeyLength) key = key.substr(0, kMaxKeyLength);
  std::size_t slot = slotOf(key, hash);
  if (slots_[slot] != 0) return {refOf(slots_[slot]), false};
  // At most three quarters full (see key_set.h).
  if (4 * (count_ + 1) > 3 * slotCount_) {
    grow();
    slot = slotOf(key, hash);
  }
  const std::uint32_t ref = store(key);
  slots_[slot] = (std::uint64_t{tagOf(hash)} << 32) | ref;
  ++count_;
  return {ref, true};
}

// The entry's length byte and bytes go where the last one ended; a short
// key is copied inline.
inline std::uint32_t KeySet::store(std::string_view key) {
  if (used_ + 1 + key.size() > kChunkSize) newChunk();
  char* entry = chunks_.back().get() + used_;
  entry[0] = static_cast<char>(key.size());
  copyShortBytes(entry + 1, key.data(), key.size());
  const std::size_t start = used_;
  used_ += 1 + key.size();
  return static_cast<std::uint32_t>((chunks_.size() - 1) * kChunkSize + start + 1);
}

void KeySet::newChunk() {
  if ((chunks_.size() + 1) * kChunkSize > 0xFFFFFFFFull) {
    throw std::length_error("more keys than the key set holds");
  }
  chunks_.push_back(std::make_unique_for_overwrite<char[]>(kChunkSize));
  used_ = 0;
}

// Found by the key's place, whose bits a multiply spreads; the slot keeps
// the place above the count, so a count of 0 never makes a slot look empty.
std::uint32_t KeySet::nextRepeat(std::uint32_t ref) {
  if (4 * (repeatCount_ + 1) > 3 * repeatSlotCount_) growRepeats();
  const std::size_t mask = repeatSlotCount_ - 1;
  std::size_t slot = (ref * 0x9E3779B97F4A7C15ull) >> 32 & mask;
  for (; repeats_[slot] != 0; slot = (slot + 1) & mask) {
    if (refOf(repeats_[slot] >> 32) == ref) return static_cast<std::uint32_t>(++repeats_[slot]);
  }
  ++repeatCount_;
  repeats_[slot] = (std::uint64_t{ref} << 32) | 1;
  return 1;
}

void KeySet::growRepeats() {
  const std::size_t oldCount = repeatSlotCount_;
  repeatSlotCount_ = oldCount == 0 ? 64 : 2 * oldCount;
  Slots old = newSlots(repeatSlotCount_);
  old.swap(repeats_);
  const std::size_t mask = repeatSlotCount_ - 1;
  for (std::size_t k = 0; k < oldCount; ++k) {
    const std::uint64_t held = old[k];
    if (held == 0) continue;
    const std::uint32_t ref = refOf(held >> 32);
    std::size_t slot = (ref * 0x9E3779B97F4A7C15ull) >> 32 & mask;
    while (repeats_[slot] != 0) slot = (slot + 1) & mask;
    repeats_[slot] = held;
  }
}

void KeySet::grow() {
  Slots old = newSlots(slotCount_ * 2);
  old.swap(slots_);
  const std::size_t oldCount = slotCount_;
  slotCount_ *= 2;
  const std::size_t mask = slotCount_ - 1;
  // Every key is new to the larger table, and the half of its hash that
  // the slot keeps is where it starts: no key is read again.
  for (std::size_t k = 0; k < oldCount; ++k) {
    const std::uint64_t held = old[k];
    if (held == 0) continue;
    std::size_t slot = static_cast<std::size_t>(held >> 32) & mask;
    while (slots_[slot] != 0) slot = (slot + 1) & mask;
    slots_[slot] = held;
  }
}

std::size_t KeySet::bytesHeld() const {
  return chunks_.size() * kChunkSize + (slotCount_ + repeatSlotCount_) * sizeof(std::uint64_t);
}

}  // namespace bib::exporter
