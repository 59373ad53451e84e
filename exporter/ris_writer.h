#pragma once
// RIS records, UTF-8, "TY  - " to "ER  - ", one tag a line, CR LF line
// ends as the RIS format has them, an empty line after each record.

#include "exporter/entry_writer.h"

namespace bib::exporter {

class RisWriter : public EntryWriter {
 public:
  explicit RisWriter(TextWriter& out) : out_(out) {}
  void write(const Entry& entry, const FirstName& keyName, std::string_view key,
             const Decoding& decoding) override;

 private:
  // Inline, so that a tag is a piece of known length: the writer copies
  // such a piece without a call.
  [[gnu::always_inline]] void tagged(std::string_view tag, std::string_view utf8);
  [[gnu::always_inline]] void field(std::string_view tag, std::string_view cp850,
                                    const Decoding& decoding);
  void modernFields(const Entry& entry, const Decoding& decoding);
  void appendTwoDigits(int number);
  void names(std::string_view tag, const std::vector<std::string_view>& lists,
             const FirstName& keyName, const Decoding& decoding);

  TextWriter& out_;
  Utf8Text lists_;
  Utf8Text value_;
  NameScratch scratch_;
  std::string built_;
};

}  // namespace bib::exporter
