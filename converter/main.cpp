// QUENDRAL: a bibliography file to an IBID record file.

#include "common/program_main.h"
#include "converter/conversion_run.h"
#include "converter/program_info.h"

namespace {

// A name other than "modern", an empty one included, gives the classic rules, so a name added to
// kRuleNames runs as classic until it is tested for here.
bib::converter::Rules rulesOf(const bib::CommandLine& line) {
  return line.rules == "modern" ? bib::converter::Rules::modern : bib::converter::Rules::classic;
}

}  // namespace

int main(int argc, char** argv) {
  using bib::ProgramRun;
  return bib::runProgram(
      argc, argv, bib::converter::kProgramInfo,
      [](const ProgramRun& run) {
        return bib::converter::runConversion(run.platform, run.line.exportFormat, run.form,
                                             rulesOf(run.line), run.reporting);
      },
      [](const ProgramRun& run, bib::Files& files) {
        // operands[0] is read without a test, so this call needs at least one operand; with INPUT
        // alone, operandOr gives "-" as the output.
        return bib::converter::runConversionBatch(files, run.line.operands[0],
                                                  run.line.operandOr(1, "-"),
                                                  run.line.exportFormat, run.form,
                                                  rulesOf(run.line), run.reporting);
      });
}
