// The merger's hot steps: forming an entry's sort key and comparing two keys.

#include <benchmark/benchmark.h>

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
    benchmark::DoNotOptimize(entry.key);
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
    benchmark::DoNotOptimize(compareKeys(first, second));
    benchmark::DoNotOptimize(compareKeys(second, first));
  }
  state.SetLabel(pair.name);
}
BENCHMARK(BM_CompareKeys)->DenseRange(0, static_cast<int>(std::size(kKeyPairs)) - 1);

}  // namespace
}  // namespace bib::merger
