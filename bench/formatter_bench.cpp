// The formatter's record loop, formatRecords as the run calls it, over a
// record file held in memory: records of one layout, and the four layouts
// in turn.

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "bench/bench_support.h"
#include "common/buffered_input.h"
#include "common/text_reader.h"
#include "common/text_writer.h"
#include "formatter/format_records.h"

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

constexpr int kRecords = 20000;

// kRecords records: all of one sample, or (range -1) the samples in turn.
std::string recordFile(int sample) {
  std::string file;
  for (int k = 0; k < kRecords; ++k) {
    const int which = sample >= 0 ? sample : k % static_cast<int>(std::size(kSampleRecords));
    file += kSampleRecords[which].text;
  }
  return file;
}

void BM_FormatRecords(benchmark::State& state) {
  const int sample = static_cast<int>(state.range(0));
  const std::string file = recordFile(sample);
  bench::NullSink sink;
  TextWriter bibliography(sink);
  for (auto _ : state) {
    bench::TextSource source(file);
    BufferedInput input(source);
    TextReader records(input);
    formatRecords(records, bibliography);
    bibliography.flush();
  }
  state.SetLabel(sample >= 0 ? kSampleRecords[sample].layout : "all four in turn");
  state.SetItemsProcessed(state.iterations() * kRecords);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(file.size()));
}

BENCHMARK(BM_FormatRecords)->DenseRange(-1, static_cast<int>(std::size(kSampleRecords)) - 1);

}  // namespace
}  // namespace bib::formatter
