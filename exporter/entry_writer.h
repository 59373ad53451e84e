#pragma once
// What the three format writers share: the writing of one entry after
// another, and the pieces every one of them uses to turn code page 850
// field text into UTF-8 through the caller's decoding.

#include <string>
#include <string_view>
#include <vector>

#include "common/text_writer.h"
#include "exporter/decoding.h"
#include "exporter/entry.h"
#include "exporter/first_name.h"
#include "exporter/names.h"

namespace bib::exporter {

class EntryWriter {
 public:
  virtual ~EntryWriter() = default;
  // What comes before the first entry and after the last.
  virtual void begin() {}
  virtual void finish() {}
  // `keyName` holds the first name of the entry's key names, read already.
  virtual void write(const Entry& entry, const FirstName& keyName, std::string_view key,
                     const Decoding& decoding) = 0;
};

// The UTF-8 of one piece of field text, held until the next piece.
class Utf8Text {
 public:
  std::string_view of(std::string_view cp850, const Decoding& decoding) {
    // ASCII is itself in every decoding: most field text needs no copy.
    if (isAscii(cp850)) return cp850;
    text_.clear();
    decoding.appendUtf8(cp850, text_);
    return text_;
  }

 private:
  std::string text_;
};

// Calls each(name) for every name of the lists, in order. The list whose
// first name `keyName` holds goes on from that name, decoded and read once.
template <typename Each>
void forEachName(const std::vector<std::string_view>& lists, const FirstName& keyName,
                 const Decoding& decoding, Utf8Text& utf8, NameScratch& scratch, Each each) {
  for (const std::string_view list : lists) {
    const bool readBefore = keyName.isOf(list);
    if (readBefore && keyName.found()) each(keyName.name());
    NameReader reader(readBefore ? keyName.rest() : utf8.of(list, decoding), scratch);
    Name name;
    while (reader.next(name)) each(name);
  }
}

// What stands between two notes joined into one field: a blank after a
// note that ends a sentence, else a period and a blank.
inline std::string_view noteSeparator(std::string_view previous) {
  const char last = previous.empty() ? '.' : previous.back();
  return last == '.' || last == '!' || last == '?' ? " " : ". ";
}

// The notes as one text, in UTF-8, in `out`.
void joinNotes(const std::vector<std::string_view>& notes, const Decoding& decoding,
               std::string& out);

// Every keyword of the lists, in UTF-8, with ", " between them, in `out`.
void joinKeywords(const std::vector<std::string_view>& lists, const Decoding& decoding,
                  std::string& out);

// Whether a keyword list is its keywords joined already: no blank at
// either end, and each comma between two keywords with one blank after it
// and none before. Most lists are, and go out as any field does, without
// the join's copy.
bool isJoinedAlready(std::string_view list);

// The text of a field joined from several pieces of the record: the
// record's own text when there is nothing to join (the one note, the one
// keyword list that is joined already), code page 850 to write as any
// field is; else the join, in UTF-8, in the caller's `built`.
struct JoinedText {
  std::string_view text;
  bool utf8 = false;
};
// Inline, as every entry asks them.
inline JoinedText notesText(const std::vector<std::string_view>& notes, const Decoding& decoding,
                            std::string& built) {
  if (notes.size() == 1) return {notes.front()};
  joinNotes(notes, decoding, built);
  return {built, true};
}
inline JoinedText keywordsText(const std::vector<std::string_view>& lists,
                               const Decoding& decoding, std::string& built) {
  if (lists.size() == 1 && isJoinedAlready(lists.front())) return {lists.front()};
  joinKeywords(lists, decoding, built);
  return {built, true};
}

}  // namespace bib::exporter
