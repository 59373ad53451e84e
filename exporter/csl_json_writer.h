#pragma once
// A CSL JSON array, UTF-8 with LF line ends, one object an entry, as pandoc
// and every CSL processor read it.

#include "exporter/entry_writer.h"

namespace bib::exporter {

class CslJsonWriter : public EntryWriter {
 public:
  explicit CslJsonWriter(TextWriter& out) : out_(out) {}
  void begin() override;
  void write(const Entry& entry, const FirstName& keyName, std::string_view key,
             const Decoding& decoding) override;
  void finish() override;

 private:
  // Inline, so that a member's name is a piece of known length: the
  // writer copies such a piece without a call.
  [[gnu::always_inline]] void opening(std::string_view key, std::string_view type);
  [[gnu::always_inline]] void member(std::string_view name);
  [[gnu::always_inline]] void field(std::string_view name, std::string_view cp850,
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
  void names(std::string_view field, const std::vector<std::string_view>& lists,
             const FirstName& keyName, const Decoding& decoding);
  void issued(const Year& year, const ModernFields& more, const Decoding& decoding);
  void dateParts(std::string_view digits, int month, int day);
  void modernFields(const ModernFields& more, const Decoding& decoding);
  void pages(std::string_view cp850, const Decoding& decoding);

  TextWriter& out_;
  bool firstEntry_ = true;
  bool firstMember_ = true;
  Utf8Text lists_;
  Utf8Text value_;
  NameScratch scratch_;
  std::string built_;
};

}  // namespace bib::exporter
