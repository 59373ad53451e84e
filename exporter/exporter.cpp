/*
 * Reads records into a ring of two slots and writes them, in the order read, through the writer of
 * the chosen format. A record's base key is made when it is read, but its unique key only when it
 * is written.
 */
#include "exporter/exporter.h"

#include "exporter/bibtex_writer.h"
#include "exporter/csl_json_writer.h"
#include "exporter/read_entry.h"
#include "exporter/ris_writer.h"

namespace bib::exporter {

std::unique_ptr<EntryWriter> makeEntryWriter(Format format, TextWriter& out) {
  switch (format) {
    case Format::bibtex: return std::make_unique<BibtexWriter>(out);
    case Format::ris: return std::make_unique<RisWriter>(out);
    case Format::csljson: return std::make_unique<CslJsonWriter>(out);
  }
  // Reached only by a value outside the enumerators.
  return std::make_unique<CslJsonWriter>(out);
}

Exporter::Exporter(Format format, TextWriter& out, const Decoding& decoding)
    : writer_(makeEntryWriter(format, out)), decoding_(decoding) {}

void Exporter::begin() { writer_->begin(); }

void Exporter::record(std::span<const std::string_view> lines) {
  read(lines);
  writeWaiting();
}

void Exporter::read(std::span<const std::string_view> lines, std::uint64_t colonLines) {
  // A record that gives no entry still writes the one before it, as every
  // read does: the caller keeps that one's bytes only until the next read.
  if (holdsOnlyEmptyLines(lines)) {
    writeWaiting();
    return;
  }
  // At most one record waits between calls, so this slot is free. With slot 0 waiting, the record
  // goes to slot 1, the count reaches two and slot 0 is written.
  Waiting& read = waiting_[(oldest_ + waitingCount_) % waiting_.size()];
  readEntry(lines, read.entry, colonLines);
  // The first name must be read before the base key, which is made from it.
  read.first.read(read.entry.keyNames, decoding_);
  keys_.baseKeyOf(read.entry, read.first, decoding_, read.baseKey);
  if (++waitingCount_ == waiting_.size()) writeOldest();
}

void Exporter::writeWaiting() {
  while (waitingCount_ > 0) writeOldest();
}

void Exporter::writeOldest() {
  const Waiting& oldest = waiting_[oldest_];
  writer_->write(oldest.entry, oldest.first, keys_.uniqueKey(oldest.baseKey), decoding_);
  oldest_ = (oldest_ + 1) % waiting_.size();
  --waitingCount_;
}

void Exporter::finish() {
  // The last record may still wait here and must go out before the writer's closing text.
  writeWaiting();
  writer_->finish();
}

}  // namespace bib::exporter
