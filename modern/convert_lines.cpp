/*
 * Turns a bibliography into records one line at a time, each line read into the same Reference,
 * written out and then reported to the optional callback.
 */
#include "modern/convert_lines.h"

#include <string>

#include "modern/read_reference.h"
#include "modern/write_record.h"

namespace bib::modern {

void convertLines(TextReader& bibliography, std::string_view firstLine,
                  converter::RecordFile& records, const std::function<void(Kind)>& afterRecord) {
  ReferenceReader reader;
  Reference reference;
  const auto convert = [&](std::string_view line) {
    if (!holdsText(line)) return;
    reader.read(line, bibliography.standIns(), reference);
    writeRecord(reference, records);
    if (afterRecord) afterRecord(reference.kind);
  };
  if (reader.readsAsReference(firstLine, bibliography.standIns())) convert(firstLine);
  std::string line;
  while (!bibliography.atEnd()) {
    bibliography.readWholeLine(line);
    convert(line);
  }
}

}  // namespace bib::modern
