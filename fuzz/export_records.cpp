// Any bytes as an IBID record file through the export, in each format. The
// CSL JSON parses back as one array with an element for every record; the
// BibTeX has one entry a record, each with its braces balanced; the RIS one
// TY ... ER a record, every line a tag line. And the export does not depend
// on where the record file's bytes were cut before they reached it, nor on
// whether the plain runs of its text are scanned by blocks or byte by byte,
// nor its records by blocks or byte by byte. Each line read as a name list
// by the bits of its bytes gives the names the searches give; a CSL JSON
// name in one write is what its parts give. Each record is read as the
// kind that the search of its lines a line at a time gives. Its lines
// given one at a time, whole or in pieces, give the entries that their
// bytes give.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/code_page_table.h"
#include "common/utf8.h"
#include "exporter/ascii_fold.h"
#include "exporter/entry_writer.h"
#include "exporter/json_name.h"
#include "exporter/line_export.h"
#include "exporter/name_bytes.h"
#include "exporter/names.h"
#include "exporter/plain_runs.h"
#include "exporter/read_entry.h"
#include "exporter/record_export.h"
#include "exporter/record_scan.h"
#include "exporter/word_fold.h"
#include "exporter/record_text.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/json_check.h"
#include "tests/reference/exporter/name_reader_by_searches.h"
#include "tests/reference/exporter/record_kind.h"

namespace bib::fuzz {
namespace {

using exporter::Format;

// The records of the input as the export splits them, counted the plain way:
// a record of nothing but empty lines, lines of blanks and its record-end
// line gives no entry.
std::size_t recordCount(std::string_view input) {
  std::size_t records = 0;
  bool open = false;
  bool filled = false;
  while (!input.empty()) {
    const std::size_t end = input.find("\r\n");
    const std::string_view line = input.substr(0, end);
    open = !(!line.empty() && line.front() == '\xAE');
    if (open && line.find_first_not_of(" \t") != std::string_view::npos) filled = true;
    if (!open) {
      if (filled) ++records;
      filled = false;
    }
    input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 2);
  }
  return records + (open && filled ? 1 : 0);
}

std::string exportWhole(Format format, std::string_view input) {
  return written([&](TextWriter& out) {
    exporter::Exporter exporter(format, out);
    exporter.begin();
    exporter::exportRecordText(input, exporter);
    exporter.finish();
  });
}

std::string exportInPieces(Format format, std::string_view input, std::size_t piece) {
  return written([&](TextWriter& out) {
    exporter::RecordExport exported(format, out);
    for (std::size_t at = 0; at < input.size(); at += piece) {
      exported.records().write(input.substr(at, piece));
      exported.records().flush();
    }
    exported.finish();
  });
}

// The input's lines, each with its CR LF added where it has none: a line
// that holds a CR goes in pieces, as may any other.
template <typename Whole, typename Piece, typename End>
void giveLines(std::string_view input, std::size_t piece, Whole whole, Piece part, End end) {
  std::size_t number = 0;
  while (!input.empty()) {
    const std::size_t lineEnd = input.find("\r\n");
    std::string_view line = input.substr(0, lineEnd);
    input = lineEnd == std::string_view::npos ? std::string_view{} : input.substr(lineEnd + 2);
    if (line.find('\r') == std::string_view::npos && ++number % 3 != 0) {
      whole(line);
      continue;
    }
    for (; line.size() > piece; line.remove_prefix(piece)) part(line.substr(0, piece));
    part(line);
    end();
  }
}

std::string exportByLines(Format format, std::string_view input, std::size_t piece) {
  return written([&](TextWriter& out) {
    exporter::LineExport exported(format, out);
    giveLines(
        input, piece, [&](std::string_view line) { exported.line(line); },
        [&](std::string_view part) { exported.pieces().write(part); },
        [&] { exported.pieces().lineEnd(); });
    exported.finish();
  });
}

// The bytes as a reader's buffer of `window` bytes gives them: the whole
// lines there in one run, a line that is not whole in pieces to its LF.
std::string exportInRuns(Format format, std::string_view input, std::size_t window,
                         std::size_t longest) {
  return written([&](TextWriter& out) {
    exporter::LineExport exported(format, out);
    while (!input.empty()) {
      const std::size_t taken = exported.wholeLines(input.substr(0, window), longest);
      if (taken > 0) {
        input.remove_prefix(taken);
        continue;
      }
      const std::size_t lf = input.find('\n');
      const std::size_t size = lf == std::string_view::npos ? input.size() : lf + 1;
      exported.pieces().write(input.substr(0, size));
      input.remove_prefix(size);
    }
    exported.finish();
  });
}

void checkBibtex(std::string_view text, std::size_t records) {
  std::size_t entries = 0;
  long depth = 0;
  bool lineStart = true;
  for (const char c : text) {
    if (c == '@' && lineStart) {
      require(depth == 0, "an entry starts outside every brace");
      ++entries;
    }
    if (c == '{') ++depth;
    if (c == '}') require(--depth >= 0, "no closing brace without its opening one");
    lineStart = c == '\n';
  }
  require(depth == 0, "the braces are balanced");
  require(entries == records, "one BibTeX entry a record");
}

bool isTagLine(std::string_view line) {
  return line.size() >= 6 && line[0] >= 'A' && line[0] <= 'Z' &&
         ((line[1] >= 'A' && line[1] <= 'Z') || (line[1] >= '0' && line[1] <= '9')) &&
         line.substr(2, 4) == "  - ";
}

void checkRis(std::string_view text, std::size_t records) {
  std::size_t opened = 0;
  std::size_t closed = 0;
  while (!text.empty()) {
    const std::size_t end = text.find("\r\n");
    require(end != std::string_view::npos, "every RIS line ends in CR LF");
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 2);
    require(line.find_first_of("\r\n") == std::string_view::npos, "no line end inside a value");
    if (line.empty()) continue;
    require(isTagLine(line), "every RIS line is a tag line");
    if (line.starts_with("TY  - ")) require(opened++ == closed, "TY opens a record");
    if (line == "ER  - ") require(++closed == opened, "ER closes the record TY opened");
  }
  require(opened == records && closed == records, "one TY ... ER a record");
}

// The reading's one pass over a record's tags gives the kind recordKind()
// gives, for every record of the input.
void checkKinds(std::string_view input) {
  std::vector<std::string_view> lines;
  exporter::Entry entry;
  const auto check = [&] {
    exporter::readEntry(lines, entry);
    require(entry.kind == exporter::recordKind(lines), "a record is read as the kind of its tags");
    lines.clear();
  };
  while (!input.empty()) {
    const std::size_t end = input.find("\r\n");
    lines.push_back(input.substr(0, end));
    input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 2);
    if (!lines.back().empty() && lines.back().front() == '\xAE') check();
  }
  if (!lines.empty()) check();
}

std::string jsonNameOf(const exporter::Name& name, bool byParts) {
  return written([&](TextWriter& out) {
    if (byParts) {
      exporter::writeJsonNameByParts(out, name);
    } else {
      exporter::writeJsonName(out, name);
    }
  });
}

// Every stretch of the input up to a ';', cut at its first ',' into surname
// and given names, gives the same CSL JSON name in one write as by parts.
void checkJsonNames(std::string_view input) {
  for (std::size_t start = 0; start < input.size();) {
    const std::size_t end = std::min(input.find(';', start), input.size());
    const std::string_view segment = input.substr(start, end - start);
    const std::size_t comma = segment.find(',');
    const exporter::Name name{
        comma == std::string_view::npos, segment.substr(0, comma),
        comma == std::string_view::npos ? std::string_view{} : segment.substr(comma + 1)};
    require(jsonNameOf(name, false) == jsonNameOf(name, true),
            "a CSL JSON name in one write is the name by parts");
    start = end + 1;
  }
}

// The table's bits of a list's first 40 bytes, from its looks at the first
// 32 and at the 32 from byte 8 on. A byte's bits do not depend on the bytes
// around it, so the bits from any of the first eight places are a window
// of these.
class TableBits {
 public:
  static constexpr std::size_t kPlaces = 8;

  explicit TableBits(std::string_view list)
      : size_(std::min(list.size(), kPlaces + exporter::NameBytes::kWidth)) {
    const exporter::NameBytes low = exporter::nameBytesByBytes(list);
    const exporter::NameBytes high =
        exporter::nameBytesByBytes(list.substr(std::min(kPlaces, list.size())));
    const auto join = [](std::uint32_t first, std::uint32_t from8) {
      return first | std::uint64_t{from8} << kPlaces;
    };
    stops_ = join(low.stops, high.stops);
    commas_ = join(low.commas, high.commas);
    blanks_ = join(low.blanks, high.blanks);
    notPlain_ = join(low.notPlain, high.notPlain);
  }

  // What the table gives for the list from `at` on, one of the first places.
  exporter::NameBytes from(std::size_t at) const {
    const std::size_t size = std::min(size_ - at, exporter::NameBytes::kWidth);
    const std::uint64_t mask = (std::uint64_t{1} << size) - 1;
    const auto window = [&](std::uint64_t bits) {
      return static_cast<std::uint32_t>(bits >> at & mask);
    };
    return {size, window(stops_), window(commas_), window(blanks_), window(notPlain_)};
  }

 private:
  std::size_t size_;
  std::uint64_t stops_;
  std::uint64_t commas_;
  std::uint64_t blanks_;
  std::uint64_t notPlain_;
};

// Every line of the input as a name list: the reading by bits gives the
// names and the rest the searches give, and the bits are the table's.
void checkNameLists(std::string_view input) {
  exporter::NameScratch scratch;
  exporter::NameScratch searchScratch;
  while (!input.empty()) {
    const std::size_t end = std::min(input.find('\n'), input.size());
    const std::string_view list = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
    const TableBits table(list);
    for (std::size_t at = 0; at < list.size() && at < 4; ++at) {
      require(exporter::nameBytesOf(list.substr(at)) == table.from(at),
              "the bits of a list are the table's");
    }
    exporter::NameReader reader(list, scratch);
    exporter::NameReaderBySearches searches(list, searchScratch);
    exporter::Name name;
    exporter::Name searched;
    while (true) {
      const bool found = reader.next(name);
      require(found == searches.next(searched), "the bits find the names the searches find");
      if (!found) break;
      require(name.literal == searched.literal && name.vonLast == searched.vonLast &&
                  name.given == searched.given && reader.rest() == searches.rest(),
              "the bits read each name as the searches read it");
    }
  }
}

// The fast scan of plain runs agrees with the table from each place of a
// block of sixteen, the bytes of a block being tested together.
void checkPlainRuns(std::string_view input) {
  using exporter::PlainSet;
  for (const PlainSet set : {PlainSet::json, PlainSet::ris, PlainSet::bibtex, PlainSet::bibtexName,
                             PlainSet::bibtexWord, PlainSet::jsonWord}) {
    for (std::size_t at = 0; at < input.size() && at < 16; ++at) {
      require(exporter::plainRunEnd(input, at, set) == exporter::plainRunEndByBytes(input, at, set),
              "the plain runs end where the table ends them");
      const std::string_view text = input.substr(at, 48);
      require(exporter::isPlainText(text, set) ==
                  (exporter::plainRunEndByBytes(text, 0, set) == text.size()),
              "a whole text is plain where the table says");
    }
  }
}

// The decoding's runs and isAscii() agree with the code page's table a
// byte at a time.
void checkDecoding(std::string_view input) {
  std::string byBytes;
  for (const char c : input) {
    char encoded[utf8::kMaxSequence];
    byBytes.append(encoded, utf8::encode(unicodeOf(static_cast<unsigned char>(c)), encoded));
  }
  std::string byRuns;
  exporter::plainCodePage850().appendUtf8(input, byRuns);
  require(byRuns == byBytes, "the decoding's runs decode as the table does");
  require(exporter::isAscii(input) == (byBytes.size() == input.size()),
          "a text is ASCII where the table keeps every byte");
}

// The one-word fold of a key's name gives what the rule's fold of the
// family name gives, wherever it takes a name: the input's first bytes as
// they stand and decoded from code page 850, in a key's room and a small one.
void checkWordFold(std::string_view input) {
  exporter::AsciiFolder folder;
  std::string decoded;
  exporter::plainCodePage850().appendUtf8(input.substr(0, 40), decoded);
  for (const std::string_view name : {input.substr(0, 40), std::string_view(decoded)}) {
    for (const std::size_t room : {std::size_t{20}, std::size_t{3}}) {
      std::string fast(room, '#');
      const std::size_t size = exporter::foldLetterWord(name, fast.data(), room);
      if (size == std::string_view::npos) continue;
      std::string plain(room, '#');
      plain.resize(folder.fold(exporter::splitFamily(name).family, plain.data(), room));
      require(fast.substr(0, size) == plain, "the one-word fold folds as the rule");
    }
  }
}

// The records at the front of the input and after each of its first CR
// LFs are scanned by blocks as byte by byte.
void checkRecordScans(std::string_view input) {
  std::string blocks(exporter::scanRoomFor(input.size()), '\0');
  std::string bytes(blocks.size(), '\0');
  exporter::ScannedRecord byBlocks;
  exporter::ScannedRecord byBytes;
  for (std::size_t at = 0, starts = 0; at < input.size() && starts < 8; ++starts) {
    const std::string_view rest = input.substr(at);
    const std::size_t longest = 1 + (starts * 37) % 300;
    const std::size_t size = exporter::scanRecord(rest, longest, blocks.data(), byBlocks);
    require(size == exporter::scanRecordByBytes(rest, longest, bytes.data(), byBytes),
            "a record's blocks end it where its bytes do");
    if (size > 0) {
      require(byBlocks.colonLines == byBytes.colonLines && byBlocks.count == byBytes.count,
              "a record's blocks find the lines and colons its bytes do");
      for (std::size_t k = 0; k < byBlocks.count; ++k) {
        require(byBlocks.line[k].size() == byBytes.line[k].size() &&
                    byBlocks.line[k].data() - blocks.data() == byBytes.line[k].data() - bytes.data(),
                "each line where the bytes find it");
      }
      require(blocks.compare(0, size, bytes, 0, size) == 0, "the record copied whole");
    }
    const std::size_t end = rest.find("\r\n");
    if (end == std::string_view::npos) break;
    at += end + 2;
  }
}

// A keyword list taken as joined already is what the join makes of it,
// decoded whole: every line of the input.
void checkJoinedKeywords(std::string_view input) {
  std::string joined;
  for (std::size_t start = 0; start < input.size();) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    const std::string_view list = input.substr(start, end - start);
    if (exporter::isJoinedAlready(list)) {
      exporter::joinKeywords({list}, exporter::plainCodePage850(), joined);
      std::string whole;
      exporter::plainCodePage850().appendUtf8(list, whole);
      require(joined == whole, "a list joined already is its join");
    }
    start = end + 1;
  }
}

// The copy that tests as it goes tells a plain text as the table does, and
// copies a plain one whole: every stretch of up to 48 bytes from the start.
template <exporter::PlainSet kSet>
void checkPlainCopies(std::string_view input) {
  std::string copy(48, '\0');
  for (std::size_t size = 0; size <= input.size() && size <= copy.size(); ++size) {
    const std::string_view text = input.substr(0, size);
    const bool plain = exporter::copyIfPlain<kSet>(text, copy.data());
    require(plain == (exporter::plainRunEndByBytes(text, 0, kSet) == size),
            "the copy tells a plain text as the table does");
    require(!plain || std::string_view(copy).substr(0, size) == text,
            "a plain text is copied whole");
  }
}

}  // namespace
}  // namespace bib::fuzz

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  using namespace bib::fuzz;
  const std::string_view input = asText(data, size);
  const std::size_t records = recordCount(input);
  checkPlainRuns(input);
  checkJoinedKeywords(input);
  checkDecoding(input);
  checkWordFold(input);
  checkPlainCopies<bib::exporter::PlainSet::json>(input);
  checkPlainCopies<bib::exporter::PlainSet::ris>(input);
  checkPlainCopies<bib::exporter::PlainSet::bibtex>(input);
  checkKinds(input);
  checkRecordScans(input);
  checkJsonNames(input);
  checkNameLists(input);

  const std::string json = exportWhole(Format::csljson, input);
  require(JsonCheck::arrayLength(json) == records,
          "the CSL JSON is an array of one object a record");
  const std::string bibtex = exportWhole(Format::bibtex, input);
  checkBibtex(bibtex, records);
  const std::string ris = exportWhole(Format::ris, input);
  checkRis(ris, records);

  const std::size_t piece = oddBufferSize(size, 3);
  require(exportInPieces(Format::bibtex, input, piece) == bibtex,
          "the export does not depend on where its input was cut");
  // The lines given are the input's with a CR LF after the last, which
  // ends no line the input does not end: the entries of the input itself.
  require(exportByLines(Format::ris, input, piece) == ris,
          "lines given one at a time give the entries of their bytes");
  require(exportInRuns(Format::ris, input, piece, 1 + size % 40) == ris,
          "runs of whole lines give the entries of their bytes");
  return 0;
}
