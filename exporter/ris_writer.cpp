#include "exporter/ris_writer.h"

#include "exporter/clean_up.h"
#include "exporter/plain_runs.h"
#include "exporter/text_escape.h"

namespace bib::exporter {
namespace {

constexpr std::string_view kRisLineEnd = "\r\n";

std::string_view typeName(Kind kind) {
  switch (kind) {
    case Kind::book: return "BOOK";
    case Kind::editedBook: return "EDBOOK";
    case Kind::chapter: return "CHAP";
    case Kind::article: return "JOUR";
    case Kind::thesis: return "THES";
    case Kind::report: return "RPRT";
    case Kind::webpage: return "ELEC";
    case Kind::other: break;
  }
  return "GEN";
}

}  // namespace

void RisWriter::write(const Entry& entry, const FirstName& keyName, std::string_view key,
                   const Decoding& decoding) {
  // The type is a plain literal, the key nearly always plain.
  out_.write("TY  - ", typeName(entry.kind), kRisLineEnd);
  if (!writeIfPlain<PlainSet::ris>(out_, key, kRisLineEnd, "ID  - ")) tagged("ID", key);
  names("AU", entry.authorLists, keyName, decoding);
  names("A2", entry.editorLists, keyName, decoding);
  field("TI", entry.title, decoding);
  // A web site has the tag of a book's title, as Zotero and EndNote read it.
  field(entry.containerKind == ContainerKind::journal ? "JO" : "T2", entry.container, decoding);
  field("VL", entry.volume, decoding);
  field("IS", entry.issue, decoding);
  // Many entries have no pages.
  if (!entry.pages.empty()) {
    const PageRange pages = splitPages(entry.pages);
    field("SP", pages.first, decoding);
    field("EP", pages.last, decoding);
  }
  if (entry.year.digits.size() == 4) {
    // Four digits: a piece of known length.
    out_.write("PY  - ", std::string_view(entry.year.digits.data(), 4), kRisLineEnd);
  } else if (!entry.year.digits.empty()) {
    tagged("PY", entry.year.digits);
  } else {
    field("PY", entry.year.literal, decoding);
  }
  field("CY", entry.place, decoding);
  field("PB", entry.publisher, decoding);
  if (entry.modern) modernFields(entry, decoding);
  const JoinedText note = notesText(entry.notes, decoding, built_);
  if (!note.utf8) {
    field("N1", note.text, decoding);
  } else if (!note.text.empty()) {
    tagged("N1", note.text);
  }
  for (const std::string_view list : entry.keywordLists) {
    forEachKeyword(list, [&](std::string_view keyword) { field("KW", keyword, decoding); });
  }
  out_.write("ER  - ", kRisLineEnd, kRisLineEnd);
}

inline void RisWriter::tagged(std::string_view tag, std::string_view utf8) {
  out_.write(tag, "  - ");
  writeRisValue(out_, utf8);
  out_.write(kRisLineEnd);
}

// Most fields are plain text: one pass into the output's room tests and
// copies them, neither decoded nor looked at again.
inline void RisWriter::field(std::string_view tag, std::string_view cp850,
                             const Decoding& decoding) {
  if (cp850.empty()) return;
  if (writeIfPlain<PlainSet::ris>(out_, cp850, kRisLineEnd, tag, "  - ")) return;
  tagged(tag, value_.of(cp850, decoding));
}

void RisWriter::names(std::string_view tag, const std::vector<std::string_view>& lists,
                      const FirstName& keyName, const Decoding& decoding) {
  forEachName(lists, keyName, decoding, lists_, scratch_, [&](const Name& name) {
    // Most names are plain text held in the list as they are written: the
    // list's piece goes out. The other plain names go out from their parts,
    // not joined first.
    if (name.heldJoined()) {
      out_.write(tag, "  - ", name.joined(), kRisLineEnd);
      return;
    }
    const bool withGiven = !name.literal && !name.given.empty();
    if (name.plain || (isPlainText(name.vonLast, PlainSet::ris) &&
                       (!withGiven || isPlainText(name.given, PlainSet::ris)))) {
      if (withGiven) {
        out_.write(tag, "  - ", name.vonLast, ", ", name.given, kRisLineEnd);
      } else {
        out_.write(tag, "  - ", name.vonLast, kRisLineEnd);
      }
      return;
    }
    built_.assign(name.vonLast);
    if (!name.literal && !name.given.empty()) built_.append(", ").append(name.given);
    tagged(tag, built_);
  });
}

// What a modern record has beyond the classic fields. A month and day go
// into DA as "1999/08/02/" ("1999/08//" without the day; a range of days
// keeps its first); the original year, of "1977/1983", into OP.
void RisWriter::modernFields(const Entry& entry, const Decoding& decoding) {
  const Year& year = entry.year;
  const ModernFields& more = entry.more;
  if (more.month != 0 && year.digits.size() == 4) {
    built_.assign(year.digits);
    built_.push_back('/');
    appendTwoDigits(more.month);
    built_.push_back('/');
    if (more.day != 0) appendTwoDigits(more.day);
    built_.push_back('/');
    tagged("DA", built_);
  }
  field("OP", more.originalYear, decoding);
  field("ET", more.edition, decoding);
  field("M3", more.genre, decoding);
  field("DO", more.doi, decoding);
  field("UR", more.url, decoding);
  // RIS has no place of an event; its place of publication stands in.
  if (entry.place.empty()) field("CY", more.eventPlace, decoding);
}

void RisWriter::appendTwoDigits(int number) {
  built_.push_back(static_cast<char>('0' + number / 10));
  built_.push_back(static_cast<char>('0' + number % 10));
}

}  // namespace bib::exporter
