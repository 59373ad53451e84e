// The merger's hot steps: forming an entry's sort key, comparing two keys,
// reading the entries of a file, and the whole merge of two bibliographies
// held in memory, mergeBibliographies as the run calls it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "bench/bench_support.h"
#include "common/buffered_input.h"
#include "common/text_reader.h"
#include "common/text_writer.h"
#include "merger/merge.h"
#include "merger/read_entry.h"
#include "merger/sort_key.h"

namespace bib::merger {
namespace {

struct SampleEntry {
  const char* name;
  const char* text;
};

constexpr SampleEntry kSampleEntries[] = {
    {"plain first word",
     "Abrams, J. (1985). Memory text discourse narrative. London: Academic Press."},
    {"accented first word",
     "M\x81ller-L\x81\x64\x65nscheid, J. (1985). Memory text discourse narrative. London: Narr."},
    {"lower-case first letter", "van Dijk, T. A. (1980). Macrostructures. Hillsdale, NJ: Erlbaum."},
};

void BM_MakeKey(benchmark::State& state) {
  const SampleEntry& sample = kSampleEntries[state.range(0)];
  MergeEntry entry;
  entry.text.assign(sample.text);
  for (auto _ : state) {
    makeKey(entry);
    benchmark::DoNotOptimize(entry.key());
  }
  state.SetLabel(sample.name);
}
BENCHMARK(BM_MakeKey)->DenseRange(0, static_cast<int>(std::size(kSampleEntries)) - 1);

// Keys that part at their first byte, in their first word and only near
// their end: the comparison's cost grows with the prefix they share.
struct KeyPair {
  const char* name;
  const char* first;
  const char* second;
};

constexpr KeyPair kKeyPairs[] = {
    {"first byte", "Abrams, J. (1985). Memory.", "Baker, K. (1990). Schema."},
    {"first word", "Abramson, J. (1985). Memory.", "Abrams, J. (1985). Memory."},
    {"near the end",
     "Abrams, J. (1985). Memory text discourse narrative. London: Academic Press.",
     "Abrams, J. (1985). Memory text discourse narrative. London: Academic Prest."},
};

void BM_CompareKeys(benchmark::State& state) {
  const KeyPair& pair = kKeyPairs[state.range(0)];
  const LineString first(pair.first);
  const LineString second(pair.second);
  for (auto _ : state) {
    benchmark::DoNotOptimize(compareKeys(first.view(), second.view()));
    benchmark::DoNotOptimize(compareKeys(second.view(), first.view()));
  }
  state.SetLabel(pair.name);
}
BENCHMARK(BM_CompareKeys)->DenseRange(0, static_cast<int>(std::size(kKeyPairs)) - 1);

// `count` references in the order of their keys, every `step`-th of a run of
// numbers from `first`, each followed by an empty line as in a real
// bibliography.
std::string sortedBibliography(int count, int first, int step) {
  std::string file = "References\r\n\r\n";
  char surname[32];
  for (int k = 0; k < count; ++k) {
    std::snprintf(surname, sizeof surname, "Abrams%07d, J.", first + k * step);
    file += surname;
    file += " (1985). Memory text discourse narrative. London: Academic Press. <Reading story "
            "context.> [memory, recall]\r\n\r\n";
  }
  return file;
}

constexpr int kMainEntries = 20000;

// Every entry of one file.
void BM_ReadEntries(benchmark::State& state) {
  const std::string data = sortedBibliography(kMainEntries, 0, 1);
  for (auto _ : state) {
    bench::TextSource source(data);
    BufferedInput input(source);
    TextReader reader(input);
    EntryFile file(reader);
    while (readEntry(file, 10)) benchmark::DoNotOptimize(file.entry().text);
  }
  state.SetItemsProcessed(state.iterations() * kMainEntries);
}
BENCHMARK(BM_ReadEntries);

// Two shapes of merge: new references as many as the main ones, between
// them all the way (every entry placed by comparison), and a few new ones
// at the start, so that nearly all of the main file is the copied rest.
struct MergeShape {
  const char* name;
  int newEntries;
  int newStep;
};

constexpr MergeShape kMergeShapes[] = {
    {"interleaved", kMainEntries, 2},
    {"few new, long rest", 20, 1},
};

void BM_Merge(benchmark::State& state) {
  const MergeShape& shape = kMergeShapes[state.range(0)];
  const std::string mainData = sortedBibliography(kMainEntries, 0, 2);
  const std::string newData = sortedBibliography(shape.newEntries, 1, shape.newStep);
  bench::NullSink sink;
  TextWriter merged(sink);
  for (auto _ : state) {
    bench::TextSource mainSource(mainData);
    bench::TextSource newSource(newData);
    BufferedInput mainInput(mainSource);
    BufferedInput newInput(newSource);
    TextReader mainFile(mainInput);
    TextReader newFile(newInput);
    mergeBibliographies(mainFile, newFile, merged);
    merged.flush();
  }
  state.SetItemsProcessed(state.iterations() * (kMainEntries + shape.newEntries));
  state.SetLabel(shape.name);
}
BENCHMARK(BM_Merge)->DenseRange(0, static_cast<int>(std::size(kMergeShapes)) - 1);

}  // namespace
}  // namespace bib::merger
