#pragma once
// The export of an IBID record file to BibTeX, RIS or CSL JSON, one record
// at a time: begin() before the first record, record() for each, finish()
// after the last. Every record gives exactly one entry, however damaged.
// Memory stays fixed but for the keys already given out (KeySet).

#include <memory>
#include <span>
#include <string_view>

#include "common/text_writer.h"
#include "exporter/decoding.h"
#include "exporter/entry.h"
#include "exporter/entry_writer.h"
#include "exporter/format.h"
#include "exporter/keys.h"

namespace bib::exporter {

class Exporter {
 public:
  // The decoding must outlive the exporter; the output is UTF-8.
  Exporter(Format format, TextWriter& out, const Decoding& decoding = plainCodePage850());

  void begin();
  // The lines of one record, without their CR LF; the record-end line may
  // be among them or missing.
  void record(std::span<const std::string_view> lines);
  void finish();

  const KeySet& keys() const { return keys_.keys(); }

 private:
  std::unique_ptr<EntryWriter> writer_;
  const Decoding& decoding_;
  Entry entry_;
  KeyMaker keys_;
};

// The writer of one format's entries onto `out`.
std::unique_ptr<EntryWriter> makeEntryWriter(Format format, TextWriter& out);

}  // namespace bib::exporter
