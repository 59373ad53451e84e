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

}  // namespace bib::exporter
