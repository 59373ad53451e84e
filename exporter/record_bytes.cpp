#include "exporter/record_bytes.h"

#include <algorithm>

namespace bib::exporter {
namespace {

// The room of a few records at first.
constexpr std::size_t kFirstRoom = 4 * 1024;

}  // namespace

// The room doubles, so a record's bytes move a few times at most.
void RecordBytes::grow(std::size_t more) {
  const std::size_t room = std::max({room_ * 2, size_ + more, kFirstRoom});
  auto bytes = std::make_unique_for_overwrite<char[]>(room);
  if (size_ > 0) std::memcpy(bytes.get(), bytes_.get(), size_);
  bytes_ = std::move(bytes);
  room_ = room;
}

}  // namespace bib::exporter
