#include "exporter/csl_json_writer.h"

#include "exporter/clean_up.h"
#include "exporter/json_name.h"
#include "exporter/plain_runs.h"
#include "exporter/text_escape.h"

namespace bib::exporter {
namespace {

std::string_view typeName(Kind kind) {
  switch (kind) {
    case Kind::book:
    case Kind::editedBook: return "book";
    case Kind::chapter: return "chapter";
    case Kind::article: return "article-journal";
    case Kind::thesis: return "thesis";
    case Kind::report: return "report";
    case Kind::webpage: return "webpage";
    case Kind::other: break;
  }
  return "document";
}

}  // namespace

void CslJsonWriter::begin() { out_.write("["); }

void CslJsonWriter::finish() { out_.write(firstEntry_ ? "]\n" : "\n]\n"); }

void CslJsonWriter::write(const Entry& entry, const FirstName& keyName, std::string_view key,
                   const Decoding& decoding) {
  opening(key, typeName(entry.kind));
  names("author", entry.authorLists, keyName, decoding);
  names("editor", entry.editorLists, keyName, decoding);
  field("title", entry.title, decoding);
  field("container-title", entry.container, decoding);
  field("volume", entry.volume, decoding);
  field("issue", entry.issue, decoding);
  // Many entries have no pages, and most years are four digits, the first
  // no zero, without a letter: the calls are made for the others only. The
  // type, always written, came first: the opening is a piece of its own.
  // A modern record's date may have a month, a day and an original year.
  if (!entry.pages.empty()) pages(entry.pages, decoding);
  const Year& year = entry.year;
  if (year.digits.size() == 4 && year.digits.front() != '0' && year.suffix.empty() &&
      !entry.modern) {
    out_.write(",\n    \"issued\": {\"date-parts\": [[", std::string_view(year.digits.data(), 4),
               "]]}");
  } else {
    issued(year, entry.more, decoding);
  }
  field("publisher-place", entry.place, decoding);
  field("publisher", entry.publisher, decoding);
  if (entry.modern) modernFields(entry.more, decoding);
  joinedField("note", notesText(entry.notes, decoding, built_), decoding);
  joinedField("keyword", keywordsText(entry.keywordLists, decoding, built_), decoding);
  out_.write("\n  }");
}

// A key is nearly always plain ASCII and a type always is: after the first
// entry, the entry's opening, its id and its type are one write.
inline void CslJsonWriter::opening(std::string_view key, std::string_view type) {
  if (!firstEntry_ && !key.empty()) {
    constexpr std::string_view kId = ",\n  {\n    \"id\": \"";
    constexpr std::string_view kType = "\",\n    \"type\": \"";
    PlainPieces pieces(out_, kId.size() + key.size() + kType.size() + type.size() + 1);
    if (pieces.fits()) {
      pieces.piece(kId);
      if (pieces.plain<PlainSet::json>(key)) {
        pieces.piece(kType);
        pieces.piece(type);
        pieces.piece("\"");
        pieces.commit();
        firstMember_ = false;
        return;
      }
    }
  }
  out_.write(firstEntry_ ? "\n  {" : ",\n  {");
  firstEntry_ = false;
  firstMember_ = true;
  utf8Field("id", key);
  utf8Field("type", type);
}

inline void CslJsonWriter::member(std::string_view name) {
  if (firstMember_) {
    out_.write("\n    \"", name, "\": ");
  } else {
    out_.write(",\n    \"", name, "\": ");
  }
  firstMember_ = false;
}

// Most fields are plain text: one pass into the output's room tests and
// copies them, neither decoded nor escaped.
inline void CslJsonWriter::field(std::string_view name, std::string_view cp850,
                                 const Decoding& decoding) {
  if (cp850.empty()) return;
  if (firstMember_) {
    if (isPlainText(cp850, PlainSet::json)) {
      member(name);
      out_.write("\"", cp850, "\"");
      return;
    }
  } else if (writeIfPlain<PlainSet::json>(out_, cp850, "\"", ",\n    \"", name, "\": \"")) {
    return;
  }
  utf8Field(name, value_.of(cp850, decoding));
}

inline void CslJsonWriter::utf8Field(std::string_view name, std::string_view utf8) {
  if (utf8.empty()) return;
  member(name);
  writeJsonString(out_, utf8);
}

void CslJsonWriter::names(std::string_view field, const std::vector<std::string_view>& lists,
                          const FirstName& keyName, const Decoding& decoding) {
  bool first = true;
  forEachName(lists, keyName, decoding, lists_, scratch_, [&](const Name& name) {
    // Each opening by its literal, a piece of known length.
    if (first) {
      member(field);
      writeJsonNameAfter(out_, "[\n      {", name);
    } else {
      writeJsonNameAfter(out_, ",\n      {", name);
    }
    first = false;
  });
  if (!first) out_.write("\n    ]");
}

void CslJsonWriter::pages(std::string_view cp850, const Decoding& decoding) {
  if (cp850.empty()) return;
  const PageRange range = splitPages(cp850);
  // Blanks alone: the range has neither side.
  if (range.first.empty()) return;
  // Page numbers are nearly always plain: then they go out as they are,
  // tested as they are copied, neither decoded nor escaped. The type,
  // always written, came first: the opening is a piece of its own.
  constexpr std::string_view kOpening = ",\n    \"page\": \"";
  PlainPieces pieces(out_, kOpening.size() + range.first.size() + 1 + range.last.size() + 1);
  if (pieces.fits()) {
    pieces.piece(kOpening);
    if (pieces.plain<PlainSet::json>(range.first)) {
      if (!range.last.empty()) pieces.piece("-");
      if (pieces.plain<PlainSet::json>(range.last)) {
        pieces.piece("\"");
        pieces.commit();
        return;
      }
    }
  }
  built_.clear();
  decoding.appendUtf8(range.first, built_);
  if (!range.last.empty()) {
    built_.push_back('-');
    decoding.appendUtf8(range.last, built_);
  }
  utf8Field("page", built_);
}

void CslJsonWriter::issued(const Year& year, const ModernFields& more, const Decoding& decoding) {
  if (year.empty()) return;
  if (year.digits.empty()) {
    member("issued");
    // Text that is no year stays, as the date's literal.
    out_.write("{\"literal\": ");
    writeJsonString(out_, value_.of(year.literal, decoding));
    out_.put('}');
    return;
  }
  // The type, always written, came first: the opening is a piece of its own.
  out_.write(",\n    \"issued\": {\"date-parts\": [");
  dateParts(year.digits, more.month, more.day);
  // A range of days is a second date: "March 3-5" is the 3rd to the 5th.
  if (more.lastDay != 0) {
    out_.write(", ");
    dateParts(year.digits, more.month, more.lastDay);
  }
  out_.write("]}");
  if (!year.suffix.empty()) utf8Field("year-suffix", year.suffix);
  if (!more.originalYear.empty()) {
    out_.write(",\n    \"original-date\": {\"date-parts\": [");
    dateParts(more.originalYear, 0, 0);
    out_.write("]}");
  }
}

// "[1999, 8, 2]": the year, and the month and day where they are known.
void CslJsonWriter::dateParts(std::string_view digits, int month, int day) {
  // A JSON number has no leading zeros: "0990" is 990.
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  out_.write("[", digits);
  if (month != 0) out_.write(", ", std::to_string(month));
  if (month != 0 && day != 0) out_.write(", ", std::to_string(day));
  out_.put(']');
}

void CslJsonWriter::modernFields(const ModernFields& more, const Decoding& decoding) {
  field("DOI", more.doi, decoding);
  field("URL", more.url, decoding);
  field("event-place", more.eventPlace, decoding);
  field("edition", more.edition, decoding);
  field("genre", more.genre, decoding);
}

}  // namespace bib::exporter
