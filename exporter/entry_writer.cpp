#include "exporter/entry_writer.h"

#include "exporter/clean_up.h"

namespace bib::exporter {

void joinNotes(const std::vector<std::string_view>& notes, const Decoding& decoding,
               std::string& out) {
  out.clear();
  for (const std::string_view note : notes) {
    if (!out.empty()) out.append(noteSeparator(out));
    decoding.appendUtf8(note, out);
  }
}

void joinKeywords(const std::vector<std::string_view>& lists, const Decoding& decoding,
                  std::string& out) {
  out.clear();
  for (const std::string_view list : lists) {
    forEachKeyword(list, [&](std::string_view keyword) {
      if (!out.empty()) out.append(", ");
      decoding.appendUtf8(keyword, out);
    });
  }
}

bool isJoinedAlready(std::string_view list) {
  // What the join would take for a blank: trimmed()'s bytes.
  const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  if (list.empty() || isBlank(list.front()) || isBlank(list.back()) || list.front() == ',' ||
      list.back() == ',') {
    return false;
  }
  // A comma is neither the first byte nor the last, and the one after it is
  // a blank, so a keyword follows it within the list.
  for (std::size_t at = list.find(','); at != std::string_view::npos; at = list.find(',', at + 1)) {
    if (isBlank(list[at - 1]) || list[at + 1] != ' ' || isBlank(list[at + 2]) ||
        list[at + 2] == ',') {
      return false;
    }
  }
  return true;
}

}  // namespace bib::exporter
