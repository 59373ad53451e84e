#pragma once
// The export of an IBID record file to BibTeX, RIS or CSL JSON, one record
// at a time: begin() before the first record, record() for each, finish()
// after the last. Every record gives exactly one entry, however damaged,
// but for a record of empty lines, which gives none.
// Memory stays fixed but for the keys already given out.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/text_writer.h"
#include "exporter/decoding.h"
#include "exporter/entry.h"
#include "exporter/entry_writer.h"
#include "exporter/format.h"
#include "exporter/keys.h"
#include "exporter/read_entry.h"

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

  // record() in two steps, for a caller with the next record at hand: the
  // record read waits while the one before it is written, so the memory of
  // its key's place among the keys is on its way meanwhile. read() writes
  // the record before the one it reads, if it waits; writeWaiting() writes
  // the one left. The lines' text must last until its record is written.
  // `colonLines` as readEntry() takes it.
  void read(std::span<const std::string_view> lines, std::uint64_t colonLines = kEveryLine);
  void writeWaiting();

 private:
  struct Waiting {
    Entry entry;
    FirstName first;
    KeyMaker::BaseKey baseKey;
  };
  void writeOldest();

  std::unique_ptr<EntryWriter> writer_;
  const Decoding& decoding_;
  std::array<Waiting, 2> waiting_;
  std::size_t oldest_ = 0;
  std::size_t waitingCount_ = 0;
  KeyMaker keys_;
};

// The writer of one format's entries onto `out`.
std::unique_ptr<EntryWriter> makeEntryWriter(Format format, TextWriter& out);

}  // namespace bib::exporter
