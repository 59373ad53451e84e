#include "exporter/json_name.h"

#include "exporter/plain_runs.h"
#include "exporter/text_escape.h"

namespace bib::exporter {

void writeJsonName(TextWriter& out, const Name& name) {
  // A surname without a blank has no particle; without a quote or a
  // backslash, neither part has anything to escape. A name read as plain
  // is both.
  if (!name.plain && (name.literal || !isPlainText(name.vonLast, PlainSet::jsonWord) ||
                      !isPlainText(name.given, PlainSet::json))) {
    writeJsonNameByParts(out, name);
    return;
  }
  if (name.given.empty()) {
    out.write("\"family\": \"", name.vonLast, "\"}");
    return;
  }
  out.write("\"family\": \"", name.vonLast, "\", \"given\": \"", name.given, "\"}");
}

void writeJsonNameByParts(TextWriter& out, const Name& name) {
  if (name.literal) {
    out.write("\"literal\": ");
    writeJsonString(out, name.vonLast);
    out.put('}');
    return;
  }
  const FamilyParts parts = splitFamily(name.vonLast);
  out.write("\"family\": ");
  writeJsonString(out, parts.family);
  if (!name.given.empty()) {
    out.write(", \"given\": ");
    writeJsonString(out, name.given);
  }
  if (!parts.particle.empty()) {
    out.write(", \"non-dropping-particle\": ");
    writeJsonString(out, parts.particle);
  }
  out.put('}');
}

}  // namespace bib::exporter
