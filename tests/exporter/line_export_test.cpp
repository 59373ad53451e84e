// The export fed a line at a time against its reference, the export fed
// the record file's bytes: the same entries for lines of every length,
// given whole or in pieces, and the same cut of a record that grows past
// the bound without a record-end line.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "exporter/line_export.h"
#include "exporter/record_export.h"
#include "tests/exporter/export_records.h"

namespace bib::exporter::testing {
namespace {

// One line of a record file and how it is given: whole, or in pieces of
// these sizes (the rest in the last), as a reader gives a long line.
struct GivenLine {
  std::string text;
  std::vector<std::size_t> pieces;
};

template <typename Each>
void forEachPiece(const GivenLine& line, Each each) {
  std::string_view rest = line.text;
  for (const std::size_t size : line.pieces) {
    each(rest.substr(0, size));
    rest.remove_prefix(std::min(size, rest.size()));
  }
  each(rest);
}

std::string byLines(Format format, const std::vector<GivenLine>& lines) {
  StringSink sink;
  TextWriter out(sink);
  LineExport exported(format, out);
  for (const GivenLine& line : lines) {
    if (line.pieces.empty()) {
      exported.line(line.text);
      continue;
    }
    forEachPiece(line, [&](std::string_view piece) { exported.pieces().write(piece); });
    exported.pieces().lineEnd();
  }
  exported.finish();
  out.flush();
  return sink.text();
}

std::string byBytes(Format format, const std::vector<GivenLine>& lines) {
  StringSink sink;
  TextWriter out(sink);
  RecordExport exported(format, out);
  TextWriter& records = exported.records();
  for (const GivenLine& line : lines) {
    if (line.pieces.empty()) {
      records.write(line.text, kLineEnd);
      continue;
    }
    forEachPiece(line, [&](std::string_view piece) { records.write(piece); });
    records.lineEnd();
  }
  exported.finish();
  out.flush();
  return sink.text();
}

// Field lines, lines with tag texts inside, damaged lines and record-end
// lines, a few of them long.
class RandomLines {
 public:
  explicit RandomLines(unsigned seed) : random_(seed) {}

  GivenLine next() {
    static const std::vector<std::string> kStarts{
        "AU:M\x81ller, K.;van Dijk, T.A.\xFA", "ST:Title {of} 50% & more\xFA", "BT:Books\xFA",
        "JR:Journal,\xFA", "YR:1991\xFA", "PL:Bern\xFA", "PR:Lang\xFA", "PG:3-9\xFA",
        "BC:Ed, A. <ed>\xFA", "KW:[a, b]\xFA", "ST:Tags: PL:x PR:y BC:<ed\xFA", "SD:a:b JR:c",
        "\xAEPG\xAF", "\xAE", "", "XX no tag\n\r"};
    GivenLine line{kStarts[pick(kStarts.size())], {}};
    // The last start holds a bare CR: only a piece may.
    const bool holdsCr = line.text.find('\r') != std::string::npos;
    if (pick(8) == 0) line.text.append(pick(3) == 0 ? 5000 + pick(3000) : 200 + pick(200), 'x');
    if (holdsCr || pick(6) == 0) {
      for (std::size_t k = pick(4); k > 0; --k) line.pieces.push_back(pick(300));
      if (line.pieces.empty()) line.pieces.push_back(line.text.size());
    }
    return line;
  }

 private:
  std::size_t pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }
  std::mt19937 random_;
};

TEST(LineExport, GivesTheEntriesOfTheBytesOfItsLines) {
  for (unsigned seed = 1; seed <= 40; ++seed) {
    RandomLines random(seed);
    std::vector<GivenLine> lines;
    for (int k = 0; k < 400; ++k) lines.push_back(random.next());
    for (const Format format : {Format::bibtex, Format::ris, Format::csljson}) {
      EXPECT_EQ(byLines(format, lines), byBytes(format, lines)) << seed;
    }
  }
}

// Lines without a record-end line beyond the bound, some long and given in
// pieces, as a file that is no record file gives them: the record is cut
// where the writes of the bytes would cut it.
TEST(LineExport, CutsARecordPastTheBoundWhereTheBytesWouldBeCut) {
  for (unsigned seed = 1; seed <= 3; ++seed) {
    RandomLines random(seed);
    std::vector<GivenLine> lines;
    std::size_t bytes = 0;
    while (bytes < 3 * RecordExport::kMaxRecordBytes) {
      GivenLine line = random.next();
      if (!line.text.empty() && line.text.front() == '\xAE') line.text.front() = 'Z';
      bytes += line.text.size() + 2;
      lines.push_back(std::move(line));
    }
    const std::string entries = byLines(Format::bibtex, lines);
    EXPECT_EQ(entries, byBytes(Format::bibtex, lines)) << seed;
    EXPECT_GE(countOf(entries, "\n@"), 2u) << seed;
  }
}

// The bytes of the lines as a record file holds them, a Ctrl-Z now and
// then inside a line.
std::string fileBytes(const std::vector<GivenLine>& lines, unsigned seed) {
  std::string bytes;
  std::size_t number = 0;
  for (const GivenLine& line : lines) {
    const std::string_view text = line.text;
    // The Ctrl-Z goes before the line's second half.
    const std::size_t half = text.size() - text.size() / 2;
    bytes.append(text.substr(0, half));
    if (++number % (50 + seed) == 0) bytes += '\x1A';
    bytes.append(text.substr(half));
    bytes += "\r\n";
  }
  return bytes;
}

// The bytes as a reader's buffer of `window` bytes gives them: its whole
// lines in one run, a line that is not whole there in pieces to its LF.
std::string byRuns(Format format, std::string_view bytes, std::size_t window, std::size_t longest) {
  StringSink sink;
  TextWriter out(sink);
  LineExport exported(format, out);
  while (!bytes.empty()) {
    const std::size_t taken = exported.wholeLines(bytes.substr(0, window), longest);
    if (taken > 0) {
      bytes.remove_prefix(taken);
      continue;
    }
    const std::size_t lf = bytes.find('\n');
    const std::size_t size = lf == std::string_view::npos ? bytes.size() : lf + 1;
    exported.pieces().write(bytes.substr(0, size));
    bytes.remove_prefix(size);
  }
  exported.finish();
  out.flush();
  return sink.text();
}

std::string lineBytes(Format format, std::string_view bytes) {
  StringSink sink;
  TextWriter out(sink);
  RecordExport exported(format, out);
  // A line a write, as where the writes end decides where a record is cut.
  while (!bytes.empty()) {
    const std::size_t lf = bytes.find('\n');
    const std::size_t size = lf == std::string_view::npos ? bytes.size() : lf + 1;
    exported.records().write(bytes.substr(0, size));
    bytes.remove_prefix(size);
  }
  exported.finish();
  out.flush();
  return sink.text();
}

// Windows that end inside a line, lines longer than a run takes, bare CRs,
// Ctrl-Zs and, for the last seeds, a record past the bound.
TEST(LineExport, RunsOfWholeLinesGiveTheEntriesOfTheirBytes) {
  for (unsigned seed = 1; seed <= 24; ++seed) {
    RandomLines random(seed);
    std::vector<GivenLine> lines;
    const std::size_t count = seed > 21 ? 12000 : 400;
    for (std::size_t k = 0; k < count; ++k) {
      lines.push_back(random.next());
      if (seed > 21 && !lines.back().text.empty() && lines.back().text.front() == '\xAE') {
        lines.back().text.front() = 'Z';
      }
    }
    const std::string bytes = fileBytes(lines, seed);
    const std::size_t window = 7 + seed * 97;
    const std::size_t longest = seed % 2 == 0 ? 255 : 12;
    for (const Format format : {Format::bibtex, Format::ris, Format::csljson}) {
      EXPECT_EQ(byRuns(format, bytes, window, longest), lineBytes(format, bytes)) << seed;
    }
  }
}

// Every length, each byte where it belongs and none written past the end.
TEST(LineExport, LineBytesAreCopiedWholeAtEveryLength) {
  std::string from(80, '\0');
  for (std::size_t k = 0; k < from.size(); ++k) from[k] = static_cast<char>('!' + k);
  for (std::size_t size = 0; size <= 64; ++size) {
    std::string to(80, '.');
    copyLineBytes(to.data() + 3, from.data() + 5, size);
    EXPECT_EQ(to, std::string(3, '.') + from.substr(5, size) + std::string(77 - size, '.'))
        << size;
  }
}

TEST(LineExport, ARecordWithoutItsLastLineEndIsExportedAtTheEnd) {
  const std::vector<GivenLine> lines{{"AU:Ong, W.J.\xFA", {}}, {"\xAEPG\xAF", {}},
                                     {"AU:Cut, A.\xFA", {}}, {"ST:cut", {3}}};
  EXPECT_EQ(byLines(Format::ris, lines), byBytes(Format::ris, lines));
  EXPECT_EQ(countOf(byLines(Format::ris, lines), "TY  - "), 2u);
}

}  // namespace
}  // namespace bib::exporter::testing
