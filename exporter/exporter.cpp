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
  return std::make_unique<CslJsonWriter>(out);
}

Exporter::Exporter(Format format, TextWriter& out, const Decoding& decoding)
    : writer_(makeEntryWriter(format, out)), decoding_(decoding) {}

void Exporter::begin() { writer_->begin(); }

void Exporter::record(std::span<const std::string_view> lines) {
  readEntry(lines, entry_);
  const std::string_view key = keys_.keyOf(entry_, decoding_);
  writer_->write(entry_, key, decoding_);
}

void Exporter::finish() { writer_->finish(); }

}  // namespace bib::exporter
