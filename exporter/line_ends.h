#pragma once
// Where the lines of a record file end: at CR LF; a bare CR or LF stays in
// its line.

#include <cstddef>
#include <string_view>

namespace bib::exporter {

inline constexpr std::string_view kLineEndBytes = "\r\n";
inline constexpr char kRecordEndMark = '\xAE';

// Where the first CR LF at or after `from` begins, or npos.
inline std::size_t findLineEnd(std::string_view text, std::size_t from) {
  return text.find(kLineEndBytes, from);
}

}  // namespace bib::exporter
