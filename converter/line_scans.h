#pragma once
// The two ways the converter walks a line besides text searches: backward
// scans from a landmark towards position 1, and forward searches towards the
// end. Neither reads outside 1..length, whatever its start.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "common/line_view.h"

namespace bib::converter {

constexpr bool isDigit(int byte) { return byte >= '0' && byte <= '9'; }

// First position from `start` down to `lowest` whose byte satisfies `stop`,
// or 0 when there is none (also when start lies below lowest).
template <typename Stop>
int scanBack(LineView line, int start, Stop stop, int lowest = 1) {
  for (int pos = std::min(start, line.length()); pos >= lowest; --pos) {
    if (stop(pos)) return pos;
  }
  return 0;
}

// Backward scan that stops on any byte of `stops`: the nearest of the
// library's searches for each of them, each confined to the bytes after
// the nearest stop found so far.
inline int scanBackTo(LineView line, int start, std::string_view stops) {
  const char* bytes = line.view().data();
  const int end = std::min(start, line.length());
  int found = 0;
  for (const char stop : stops) {
    if (end <= found) break;
    const void* hit = ::memrchr(bytes + found, stop, static_cast<std::size_t>(end - found));
    if (hit != nullptr) found = static_cast<int>(static_cast<const char*>(hit) - bytes) + 1;
  }
  return found;
}

// First position from `start` on whose byte satisfies `stop`. A search that
// meets none stops one past the end of the line, so whatever is cut at its
// result ends with the line.
template <typename Stop>
int searchForward(LineView line, int start, Stop stop) {
  int pos = std::max(start, 1);
  while (pos <= line.length() && !stop(pos)) ++pos;
  return pos <= line.length() ? pos : line.length() + 1;
}

// Forward search that stops on any byte of `stops`: the nearest of the
// library's searches for each of them, each confined to the bytes before
// the nearest stop found so far.
inline int searchForwardTo(LineView line, int start, std::string_view stops) {
  const char* bytes = line.view().data();
  const int first = std::max(start, 1);
  int found = line.length() + 1;
  for (const char stop : stops) {
    if (found <= first) break;
    const void* hit =
        std::memchr(bytes + (first - 1), stop, static_cast<std::size_t>(found - first));
    if (hit != nullptr) found = static_cast<int>(static_cast<const char*>(hit) - bytes) + 1;
  }
  return found;
}

// The first occurrence of `text` from `from` on, as line.find gives it, but
// found through its byte at `anchor`: a text that begins with a common byte
// ("." of ".,") is found in fewer steps through a rarer one (its ",").
inline int findByAnchor(LineView line, std::string_view text, std::size_t anchor,
                        int from = 1) {
  const std::string_view bytes = line.view();
  std::size_t start = static_cast<std::size_t>(std::max(from, 1) - 1);
  while (start + text.size() <= bytes.size()) {
    const std::size_t searched = start + anchor;
    const void* hit = std::memchr(bytes.data() + searched, text[anchor], bytes.size() - searched);
    if (hit == nullptr) return 0;
    start = static_cast<std::size_t>(static_cast<const char*>(hit) - bytes.data()) - anchor;
    if (start + text.size() > bytes.size()) return 0;
    if (bytes.substr(start, text.size()) == text) return static_cast<int>(start) + 1;
    ++start;
  }
  return 0;
}

}  // namespace bib::converter
