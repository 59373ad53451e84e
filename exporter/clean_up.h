#pragma once
// What the record converter leaves in fields that the person never typed as
// part of them: blanks at either end, the journal's closing comma, the
// collection title's closing period or blank, the keywords' brackets. And
// the two fields whose text the formats split: the year and the pages.

#include <string_view>

#include "exporter/entry.h"

namespace bib::exporter {

// Without blanks (or control bytes) at either end. Inline: every field
// and every name passes through it, most with nothing to take away.
inline std::string_view trimmed(std::string_view text) {
  const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

// "Journal of Memory," as the article writer leaves it: without the comma.
std::string_view journalName(std::string_view text);

// "Memory and text." or "Memory and text, " as the chapter writer leaves
// the collection title: without the closing period, comma or blank.
std::string_view collectionTitle(std::string_view text);

// "[memory, schema]": the list between the brackets. A bracket that is
// missing at either end (a description straight before the keywords cuts
// the opening one) takes nothing else away.
std::string_view keywordList(std::string_view text);

// "1991" and "1991b" are a year with or without its letter; anything else
// that is not blank ("19).", "85") is kept whole as text. Inline: every
// entry's year passes through it, and the Year it gives is stored in place.
inline Year parseYear(std::string_view text) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  text = trimmed(text);
  Year year;
  const bool fourDigits = text.size() >= 4 && isDigit(text[0]) && isDigit(text[1]) &&
                          isDigit(text[2]) && isDigit(text[3]);
  if (fourDigits && text.size() == 4) {
    year.digits = text;
  } else if (fourDigits && text.size() == 5 && text[4] >= 'a' && text[4] <= 'z') {
    year.digits = text.substr(0, 4);
    year.suffix = text.substr(4);
  } else {
    year.literal = text;
  }
  return year;
}

// A note, without blanks at its ends; a blank one adds nothing.
inline void addNote(Entry& entry, std::string_view text) {
  text = trimmed(text);
  if (!text.empty()) entry.notes.push_back(text);
}

// A keyword field's list; an empty one adds nothing.
inline void addKeywords(Entry& entry, std::string_view text) {
  text = keywordList(text);
  if (!text.empty()) entry.keywordLists.push_back(text);
}

// "365-397": the first and the last page; a text without a range, or with
// nothing on one side of it, is the first page alone, kept whole.
struct PageRange {
  std::string_view first;
  std::string_view last;
};
PageRange splitPages(std::string_view text);

// Calls each(keyword) for every non-empty keyword of a ","-separated list.
template <typename Each>
void forEachKeyword(std::string_view list, Each each) {
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string_view keyword = trimmed(list.substr(0, comma));
    if (!keyword.empty()) each(keyword);
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
}

}  // namespace bib::exporter
