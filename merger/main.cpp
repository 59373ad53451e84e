// QUENJOIN: new references merged into the main bibliography.

#include "common/program_main.h"
#include "merger/merge_run.h"
#include "merger/program_info.h"

namespace {

bib::merger::MergeOptions optionsOf(const bib::CommandLine& line) {
  // With keepMain, a new entry that repeats a main one is tallied but not written; with keepBoth
  // it is tallied and written too.
  return {line.unique ? bib::merger::Repeats::keepMain : bib::merger::Repeats::keepBoth,
          line.verbose};
}

}  // namespace

int main(int argc, char** argv) {
  using bib::ProgramRun;
  return bib::runProgram(
      argc, argv, bib::merger::kProgramInfo,
      [](const ProgramRun& run) {
        return bib::merger::runMerge(run.platform, run.diagnostics, run.form, optionsOf(run.line));
      },
      [](const ProgramRun& run, bib::Files& files) {
        // Both operands must be present before this callback runs, as they are indexed directly.
        // Their order matters: where keys are equal, the main file's entry goes first.
        const std::string& mainFile = run.line.operands[0];
        const std::string& newFile = run.line.operands[1];
        // The check returns before the third operand is read, so an output named there plays no
        // part in it.
        if (run.line.check) {
          return bib::merger::runOrderCheck(files, run.diagnostics, mainFile, newFile, run.form,
                                            optionsOf(run.line));
        }
        return bib::merger::runMergeBatch(files, run.diagnostics, mainFile, newFile,
                                          run.line.operandOr(2, "-"), run.form,
                                          optionsOf(run.line));
      });
}
