#pragma once
// BibTeX entries, UTF-8 with LF line ends, as pandoc, biber and BibTeX
// itself read them: "@book{Muller1987,", one "  field = {value}," a line,
// "}" and an empty line.

#include "exporter/entry_writer.h"
#include "exporter/text_escape.h"

namespace bib::exporter {

class BibtexWriter : public EntryWriter {
 public:
  explicit BibtexWriter(TextWriter& out) : out_(out) {}
  void write(const Entry& entry, const FirstName& keyName, std::string_view key,
             const Decoding& decoding) override;

 private:
  void opening(Kind kind, std::string_view key, const Entry& entry);
  void modernOpening(const Entry& entry, std::string_view key);
  // Inline, so that a field's name is a piece of known length: the writer
  // copies such a piece without a call.
  [[gnu::always_inline]] void field(std::string_view name, std::string_view cp850,
                                    const Decoding& decoding);
  [[gnu::always_inline]] void titleField(std::string_view name, std::string_view cp850,
                                         const Decoding& decoding);
  [[gnu::always_inline]] void utf8Field(std::string_view name, std::string_view utf8);
  // A field joined from several pieces, as its text is; inline, as field().
  [[gnu::always_inline]] void joinedField(std::string_view name, const JoinedText& joined, const Decoding& decoding) {
    if (joined.utf8) {
      utf8Field(name, joined.text);
    } else {
      field(name, joined.text, decoding);
    }
  }
  // The names, and for a list that ended in "et al." BibTeX's "and
  // others" after them: a writing of its own, so that the usual one keeps
  // nothing for it through its names.
  template <bool kEtAl>
  void names(std::string_view field, const std::vector<std::string_view>& lists,
             const FirstName& keyName, const Decoding& decoding);
  [[gnu::always_inline]] void namesOf(std::string_view field,
                                      const std::vector<std::string_view>& lists,
                                      const FirstName& keyName, const Decoding& decoding,
                                      bool etAl) {
    if (etAl) [[unlikely]] {
      names<true>(field, lists, keyName, decoding);
    } else {
      names<false>(field, lists, keyName, decoding);
    }
  }
  void namePart(std::string_view utf8);

  void year(const Year& year, const Decoding& decoding);
  void pages(std::string_view cp850, const Decoding& decoding);
  void modernFields(const Entry& entry, const Decoding& decoding);
  void verbatimField(std::string_view name, std::string_view cp850, const Decoding& decoding);
  static std::string isoDate(std::string_view year, int month, int day);

  TextWriter& out_;
  BibtexEscaper escaper_;
  Utf8Text lists_;
  Utf8Text value_;
  NameScratch scratch_;
  std::string built_;
};

}  // namespace bib::exporter
