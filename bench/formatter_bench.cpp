// The formatter's hot steps on one record of each layout: gathering the
// record with its tags, choosing the layout and writing the entry.

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "bench/bench_support.h"
#include "common/text_reader.h"
#include "common/text_writer.h"
#include "formatter/choose_layouts.h"
#include "formatter/entry_text.h"
#include "formatter/gather_record.h"
#include "formatter/write_entry.h"

namespace bib::formatter {
namespace {

using Field = std::pair<std::string_view, std::string_view>;

// A record as the converter writes it: each tag and text with the field end
// mark and CR LF, then the record-end line.
std::string record(std::initializer_list<Field> fields) {
  // The tags carry their own colon and nothing is put between tag and text: {"YR:", "1985"}
  // becomes YR:1985, the byte FA, CR and LF, ten bytes in all.
  std::string bytes;
  for (const auto& [tag, text] : fields) bytes.append(tag).append(text).append("\xFA\r\n");
  // The escape \xAE stops at the P, which is no hex digit, so the line is AE, P, G, AF, CR, LF.
  return bytes.append("\xAEPG\xAF\r\n");
}

struct SampleRecord {
  const char* layout;
  std::string text;
};

// The samples differ in their title tags: BT alone, ST with BT, ST with JR, and ST alone. The
// layout names must be spelled as layoutOf returns them, or the benchmark stops with an error.
const SampleRecord kSampleRecords[] = {
    {"book", record({{"AU:", "Abrams, J.;Baker, K."},
                     {"BT:", "Memory text discourse narrative"},
                     {"BD:", "Reading story context."},
                     {"PL:", "London"},
                     {"PR:", "Academic Press"},
                     {"YR:", "1985"},
                     {"KW:", "[memory, recall]"}})},
    {"chapter", record({{"AU:", "Dahl, M."},
                        {"ST:", "Inference meaning analysis"},
                        {"BT:", "Model cognition attention."},
                        {"BC:", "Evans, T.;Fox, R. <eds>"},
                        {"PL:", "Oxford"},
                        {"PR:", "Wiley"},
                        {"YR:", "1987"},
                        {"PG:", "12-40"},
                        {"KW:", "[text, schema]"}})},
    {"article", record({{"AU:", "Fox, R."},
                        {"ST:", "Structure processing language knowledge"},
                        {"JR:", "Discourse Processes,"},
                        {"YR:", "1993"},
                        {"V#:", "12"},
                        {"PG:", "101-130"}})},
    {"other", record({{"AU:", "Gray, P."},
                      {"ST:", "Knowledge recall comprehension. Unpublished manuscript"},
                      {"YR:", "1979"}})},
};

// The flags are tried in this order and the first one set gives the name; "other" means that none
// of the three is set.
std::string layoutOf(const LayoutChoice& choice) {
  if (choice.bookLayout) return "book";
  if (choice.chapterLayout) return "chapter";
  if (choice.articleLayout) return "article";
  return "other";
}

void BM_FormatRecord(benchmark::State& state) {
  const SampleRecord& sample = kSampleRecords[state.range(0)];
  const std::string& text = sample.text;
  // The text is exactly one record and the source starts over at its end, so every gatherRecord
  // finds the same record next, however far the input has read ahead.
  bench::RepeatingSource source(text);
  BufferedInput input(source);
  TextReader reader(input);
  bench::NullSink sink;
  TextWriter out(sink);
  RecordBuffer record;
  // One record is gathered before the timing starts, only to check its layout; the loop then goes
  // on with the next copy.
  gatherRecord(reader, record);
  chooseLayouts(record);
  // layoutOf returns a std::string, so this compares the characters and not two pointers.
  if (layoutOf(record.layouts) != sample.layout) {
    state.SkipWithError(("record now takes the layout " + layoutOf(record.layouts)).c_str());
    return;
  }
  // The entry put together and given to the writer as the run does it.
  EntryText entry(record, out);
  for (auto _ : state) {
    gatherRecord(reader, record);
    chooseLayouts(record);
    writeEntry(record, entry);
    // Room for both line ends is asked for once, ahead of the two writes that use it.
    entry.makeRoom(2 * kLineEnd.size());
    entry.write(kLineEnd);
    entry.write(kLineEnd);
    entry.flush();
  }
  state.SetLabel(sample.layout);
  // Counts the input bytes, with tags, marks and line ends, not the length of the entry written.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// DenseRange includes its upper bound: four samples give the arguments 0 to 3.
BENCHMARK(BM_FormatRecord)->DenseRange(0, static_cast<int>(std::size(kSampleRecords)) - 1);

}  // namespace
}  // namespace bib::formatter
