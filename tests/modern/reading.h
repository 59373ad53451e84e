#pragma once
// The modern reading as its tests drive it. A case is typed here in UTF-8
// and read in its code page 850 form, the bytes of a DOS line; a text that
// holds characters code page 850 lacks goes through the UTF-8 reading of a
// Linux file instead, which gives the same form with stand-in bytes. The
// fields come back in UTF-8, one a line, so a table of cases reads as the
// references do and a failure shows the field that differs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "common/code_page.h"
#include "common/code_page_table.h"
#include "common/stand_ins.h"
#include "common/utf8.h"
#include "modern/characters.h"
#include "modern/read_reference.h"
#include "modern/reference.h"
#include "modern/tokens.h"
#include "modern/write_record.h"
#include "tests/support/text_files.h"

namespace bib::modern::testing {

// A text of the test in the form the reading sees: code page 850 bytes,
// and the stand-ins of the characters the code page lacks, if any.
class LineForm {
 public:
  explicit LineForm(std::string_view utf8) {
    const CodePageConverter toCodePage("CP850", "UTF-8");
    bytes_ = toCodePage.convert(utf8);
    if (bib::testing::utf8Of(bytes_) == utf8) return;
    // Through the reader of a UTF-8 file, as `quendral --utf8` reads it.
    reader_ = std::make_unique<bib::testing::MemoryReader>(std::string(utf8) + "\n", 4096,
                                                           Utf8Reading{"test.txt"});
    reader_->reader().readWholeLine(bytes_);
  }
  LineForm(const LineForm&) = delete;
  LineForm& operator=(const LineForm&) = delete;

  const std::string& bytes() const { return bytes_; }
  // None for a line code page 850 holds whole.
  const StandIns* standIns() const { return reader_ ? reader_->reader().standIns() : nullptr; }

  // Bytes of this line's form in UTF-8 again.
  std::string utf8(std::string_view bytes) const {
    std::string text;
    for (const char byte : bytes) {
      const auto b = static_cast<unsigned char>(byte);
      char32_t c = standIns() != nullptr ? standIns()->characterOf(b) : 0;
      if (c == 0) c = unicodeOf(b);
      char encoded[utf8::kMaxSequence];
      text.append(encoded, utf8::encode(c, encoded));
    }
    return text;
  }

 private:
  std::unique_ptr<bib::testing::MemoryReader> reader_;
  std::string bytes_;
};

// A piece of a reference split into the tokens the rules read.
class Piece {
 public:
  explicit Piece(std::string_view utf8) : form_(utf8) {
    chars_.useStandIns(form_.standIns());
    tokens_.split(form_.bytes(), chars_);
  }
  Piece(const Piece&) = delete;
  Piece& operator=(const Piece&) = delete;

  const Tokens& tokens() const { return tokens_; }
  std::size_t size() const { return tokens_.size(); }
  const Characters& chars() const { return chars_; }
  std::string utf8(std::string_view bytes) const { return form_.utf8(bytes); }
  // Tokens [first, last) as UTF-8.
  std::string span(std::size_t first, std::size_t last) const {
    return utf8(tokens_.span(first, last));
  }
  // The index of the first token that is the word or mark `text`.
  std::size_t find(std::string_view text) const {
    const std::string bytes = LineForm(text).bytes();
    for (std::size_t k = 0; k < tokens_.size(); ++k) {
      if (tokens_.of(k) == bytes) return k;
    }
    ADD_FAILURE() << "no token " << text;
    return tokens_.size();
  }

 private:
  LineForm form_;
  Characters chars_;
  Tokens tokens_;
};

// The fields a case expects, in UTF-8; those not named must stay empty. A
// name list is written with " | " between the names and the editor mark
// after them as the record writes it: "Smith, J. | Jones, K. <eds>".
struct Fields {
  std::string_view kind = {};
  std::string_view authors = {};
  std::string_view editors = {};
  std::string_view year = {};
  std::string_view date = {};
  std::string_view title = {};
  std::string_view container = {};
  std::string_view edition = {};
  std::string_view volume = {};
  std::string_view issue = {};
  std::string_view pages = {};
  std::string_view place = {};
  std::string_view publisher = {};
  std::string_view eventPlace = {};
  std::string_view genre = {};
  std::string_view doi = {};
  std::string_view url = {};
  std::string_view description = {};
  std::string_view keywords = {};
};

// The fields one a line, "name: text", those with text only.
inline std::string shown(const Fields& f) {
  const std::pair<std::string_view, std::string_view> named[] = {{"kind", f.kind},
                                                                 {"authors", f.authors},
                                                                 {"editors", f.editors},
                                                                 {"year", f.year},
                                                                 {"date", f.date},
                                                                 {"title", f.title},
                                                                 {"container", f.container},
                                                                 {"edition", f.edition},
                                                                 {"volume", f.volume},
                                                                 {"issue", f.issue},
                                                                 {"pages", f.pages},
                                                                 {"place", f.place},
                                                                 {"publisher", f.publisher},
                                                                 {"eventPlace", f.eventPlace},
                                                                 {"genre", f.genre},
                                                                 {"doi", f.doi},
                                                                 {"url", f.url},
                                                                 {"description", f.description},
                                                                 {"keywords", f.keywords}};
  std::string text;
  for (const auto& [name, value] : named) {
    if (!value.empty()) text.append(name).append(": ").append(value).append("\n");
  }
  return text;
}

inline std::string nameList(const std::vector<std::string>& names, EditorMark mark,
                            const LineForm& form) {
  std::string list;
  for (const std::string& name : names) {
    if (!list.empty()) list += " | ";
    list += form.utf8(name);
  }
  if (!list.empty() && mark == EditorMark::editor) list += " <ed>";
  if (!list.empty() && mark == EditorMark::editors) list += " <eds>";
  return list;
}

// A reference as read, in the form of shown(Fields).
inline std::string shown(const Reference& r, const LineForm& form) {
  const std::string authors = nameList(r.authors, r.authorsEdit, form);
  const std::string editors = nameList(r.editors, r.editorsEdit, form);
  std::string texts[] = {r.year,  r.date,  r.title,       r.container, r.edition,    r.volume,
                         r.issue, r.pages, r.place,       r.publisher, r.eventPlace, r.genre,
                         r.doi,   r.url,   r.description, r.keywords};
  for (std::string& text : texts) text = form.utf8(text);
  return shown(Fields{kindWord(r.kind), authors, editors, texts[0], texts[1], texts[2], texts[3],
                      texts[4], texts[5], texts[6], texts[7], texts[8], texts[9], texts[10],
                      texts[11], texts[12], texts[13], texts[14], texts[15]});
}

// One line through `reader`, shown as its fields.
inline std::string readWith(ReferenceReader& reader, std::string_view utf8) {
  const LineForm form(utf8);
  Reference r;
  reader.read(form.bytes(), form.standIns(), r);
  return shown(r, form);
}

inline std::string read(std::string_view utf8) {
  ReferenceReader reader;
  return readWith(reader, utf8);
}

// A whole reference and the fields it must give.
struct ReferenceCase {
  const char* name;
  std::string_view line;
  Fields fields;
  friend void PrintTo(const ReferenceCase& c, std::ostream* os) { *os << c.line; }
};

inline std::string caseName(const ::testing::TestParamInfo<ReferenceCase>& info) {
  return info.param.name;
}

// The tables of whole references: each file instantiates this fixture with
// its own; the test itself is in read_reference_test.cpp.
class ReadsReferences : public ::testing::TestWithParam<ReferenceCase> {};

}  // namespace bib::modern::testing
