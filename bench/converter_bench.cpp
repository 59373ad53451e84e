// The converter's hot steps on one line of each kind: the analysis
// (normalisation, markers, classification) and the writer of its kind.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/bench_support.h"
#include "common/text_writer.h"
#include "converter/article_writer.h"
#include "converter/book_writer.h"
#include "converter/chapter_writer.h"
#include "converter/classify_reference.h"
#include "converter/convert_line.h"
#include "converter/find_markers.h"
#include "converter/normalise_line.h"
#include "converter/padded_line.h"
#include "converter/unclassified_writer.h"

namespace bib::converter {
namespace {

using bench::kSampleLines;

struct Analysed {
  LineString line;
  Landmarks landmarks;
  FirstPositions first;
};

// The steps convertLine takes before it hands the line to a writer.
void analyse(const LineString& read, Analysed& a) {
  PaddedLine padded(read);
  a.landmarks = {};
  normaliseLine(padded, a.landmarks);
  a.first = findMarkers(padded, a.landmarks);
  a.line.assign(padded.view());
  classifyReference(a.line, a.first, a.landmarks);
}

Analysed analyse(const LineString& read) {
  Analysed a;
  analyse(read, a);
  return a;
}

std::string kindOf(const Landmarks& lm) {
  if (lm.isEditedBook) return "edited book";
  if (lm.isBook) return "book";
  if (lm.isChapter) return "chapter";
  if (lm.isArticle) return "article";
  return "unclassified";
}

// Each sample must still be read as the kind it stands for, or its figures
// would measure another path.
bool checkKind(benchmark::State& state, const Analysed& a, const char* kind) {
  if (kindOf(a.landmarks) == kind) return true;
  state.SkipWithError(("line is now read as " + kindOf(a.landmarks)).c_str());
  return false;
}

void BM_Analysis(benchmark::State& state) {
  const auto& sample = kSampleLines[state.range(0)];
  const LineString read(sample.text);
  if (!checkKind(state, analyse(read), sample.kind)) return;
  Analysed a;
  for (auto _ : state) {
    analyse(read, a);
    benchmark::DoNotOptimize(a.landmarks);
    benchmark::ClobberMemory();
  }
  state.SetLabel(sample.kind);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * read.length());
}

void writeRecord(const Analysed& a, Landmarks& lm, RecordFile& records) {
  if (lm.isBook || lm.isEditedBook) writeBook(a.line, a.first, lm, records);
  if (lm.isChapter) writeChapter(a.line, a.first, lm, records);
  if (lm.isArticle) writeArticle(a.line, a.first, lm, records);
  if (lm.isUnclassified) writeUnclassified(a.line, a.first, lm, records);
}

void BM_Writer(benchmark::State& state) {
  const auto& sample = kSampleLines[state.range(0)];
  const Analysed a = analyse(LineString(sample.text));
  if (!checkKind(state, a, sample.kind)) return;
  bench::NullSink sink;
  TextWriter out(sink);
  RecordFile records(out);
  for (auto _ : state) {
    // The writers move a few landmarks: each record starts from the analysis.
    Landmarks lm = a.landmarks;
    writeRecord(a, lm, records);
  }
  out.flush();
  state.SetLabel(sample.kind);
  state.SetBytesProcessed(static_cast<int64_t>(sink.written()));
}

// The whole line: analysis and writer, as the conversion run does it.
void BM_ConvertLine(benchmark::State& state) {
  const auto& sample = kSampleLines[state.range(0)];
  const LineString read(sample.text);
  bench::NullSink sink;
  TextWriter out(sink);
  RecordFile records(out);
  for (auto _ : state) {
    LineString line = read;
    convertLine(line, records);
  }
  state.SetLabel(sample.kind);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * read.length());
}

constexpr int kKinds = static_cast<int>(std::size(kSampleLines));
BENCHMARK(BM_Analysis)->DenseRange(0, kKinds - 1);
BENCHMARK(BM_Writer)->DenseRange(0, kKinds - 1);
BENCHMARK(BM_ConvertLine)->DenseRange(0, kKinds - 1);

}  // namespace
}  // namespace bib::converter
