#pragma once
// Runs the analysis of one line and the whole conversion of one line, so the
// tests can look at positions and at record bytes.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "common/byte_stream.h"
#include "common/line_string.h"
#include "common/text_writer.h"
#include "converter/classify_reference.h"
#include "converter/convert_line.h"
#include "converter/find_markers.h"
#include "converter/landmarks.h"
#include "converter/normalise_line.h"
#include "converter/record_file.h"

namespace bib::converter::testing {

struct Analysis {
  LineString line;
  Landmarks landmarks;
  FirstPositions first;
  bool passes = false;  // the length test
};

// The line as normalised and marked, before its classification.
inline Analysis markersOf(std::string_view text) {
  Analysis a;
  PaddedLine line{LineView(text)};
  normaliseLine(line, a.landmarks);
  a.first = findMarkers(line, a.landmarks);
  a.line.assign(line.view());
  return a;
}

inline Analysis analyse(std::string_view text) {
  Analysis a = markersOf(text);
  a.passes = classifyReference(a.line, a.first, a.landmarks);
  return a;
}

// The kind a line was given, by its flags.
inline std::string kindOf(const Analysis& a) {
  const Landmarks& lm = a.landmarks;
  if (!a.passes) return "none";
  const int kinds = int(lm.isBook) + int(lm.isChapter) + int(lm.isArticle) + int(lm.isUnclassified);
  if (kinds != 1 || (lm.isEditedBook && !lm.isBook)) return "mixed";
  if (lm.isEditedBook) return "edited book";
  if (lm.isBook) return "book";
  if (lm.isChapter) return "chapter";
  if (lm.isArticle) return "article";
  return "unclassified";
}

// The record bytes that convertLine writes for one line.
inline std::string recordOf(std::string_view text) {
  LineString line(text);
  StringSink sink;
  TextWriter out(sink);
  RecordFile records(out);
  convertLine(line, records);
  out.flush();
  return sink.text();
}

using Field = std::pair<std::string_view, std::string_view>;

// A record spelled out as its fields: each tag, text, 0xFA and CR LF, then
// the record-end line.
inline std::string record(std::initializer_list<Field> fields) {
  std::string bytes;
  for (const auto& [tag, text] : fields) {
    bytes.append(tag).append(text).append("\xFA\r\n");
  }
  return bytes.append("\xAEPG\xAF\r\n");
}

}  // namespace bib::converter::testing
