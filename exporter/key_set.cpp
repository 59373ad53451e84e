#include "exporter/key_set.h"

#include <cstring>
#include <new>
#include <stdexcept>

namespace bib::exporter {
namespace {

constexpr std::size_t kFirstSlots = 1024;

std::uint64_t hashOf(std::string_view key) {
  // FNV-1a: keys are short, and their last characters, the year and the
  // letter, tell them apart as much as their first.
  std::uint64_t hash = 0xCBF29CE484222325ull;
  for (const char c : key) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001B3ull;
  }
  return hash ^ (hash >> 29);
}

}  // namespace

KeySet::KeySet() : slots_(kFirstSlots, 0) {}

std::size_t KeySet::slotOf(std::string_view key) const {
  const std::size_t mask = slots_.size() - 1;
  std::size_t slot = static_cast<std::size_t>(hashOf(key)) & mask;
  while (slots_[slot] != 0 && keyAt(slots_[slot]) != key) slot = (slot + 1) & mask;
  return slot;
}

char* KeySet::entryAt(std::uint32_t ref) const {
  const std::size_t place = ref - 1;
  return chunks_[place / kChunkSize].get() + place % kChunkSize;
}

std::string_view KeySet::keyAt(std::uint32_t ref) const {
  const char* entry = entryAt(ref);
  return {entry + kHeaderSize, static_cast<unsigned char>(entry[4])};
}

std::uint32_t* KeySet::find(std::string_view key) {
  const std::uint32_t ref = slots_[slotOf(key)];
  return ref == 0 ? nullptr : std::launder(reinterpret_cast<std::uint32_t*>(entryAt(ref)));
}

std::uint32_t* KeySet::add(std::string_view key) {
  if (key.size() > kMaxKeyLength) key = key.substr(0, kMaxKeyLength);
  if (2 * (count_ + 1) > slots_.size()) grow();
  const std::uint32_t ref = store(key);
  slots_[slotOf(key)] = ref;
  ++count_;
  return std::launder(reinterpret_cast<std::uint32_t*>(entryAt(ref)));
}

std::uint32_t KeySet::store(std::string_view key) {
  const std::size_t size = kHeaderSize + key.size();
  // Entries are aligned to 4 bytes for their counts.
  const std::size_t start = (used_ + 3) & ~std::size_t{3};
  if (start + size > kChunkSize) {
    if ((chunks_.size() + 1) * kChunkSize > 0xFFFFFFFFull) {
      throw std::length_error("more keys than the key set holds");
    }
    chunks_.push_back(std::make_unique<char[]>(kChunkSize));
    used_ = 0;
    return store(key);
  }
  char* entry = chunks_.back().get() + start;
  new (entry) std::uint32_t(0);
  entry[4] = static_cast<char>(key.size());
  std::memcpy(entry + kHeaderSize, key.data(), key.size());
  used_ = start + size;
  return static_cast<std::uint32_t>((chunks_.size() - 1) * kChunkSize + start + 1);
}

void KeySet::grow() {
  std::vector<std::uint32_t> old(slots_.size() * 2, 0);
  old.swap(slots_);
  for (const std::uint32_t ref : old) {
    if (ref != 0) slots_[slotOf(keyAt(ref))] = ref;
  }
}

std::size_t KeySet::bytesHeld() const {
  return chunks_.size() * kChunkSize + slots_.size() * sizeof(std::uint32_t);
}

}  // namespace bib::exporter
