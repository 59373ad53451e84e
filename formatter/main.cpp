// DRALQUEN: an IBID record file to a bibliography file.

#include "common/program_main.h"
#include "formatter/formatting_run.h"
#include "formatter/program_info.h"

// Hands the shared runner two callbacks, one for the dialogue and one for a batch run, and returns
// its result as the exit status.
int main(int argc, char** argv) {
  using bib::ProgramRun;
  return bib::runProgram(
      argc, argv, bib::formatter::kProgramInfo,
      [](const ProgramRun& run) {
        return bib::formatter::runFormatting(run.platform, run.line.exportFormat, run.form,
                                             run.reporting);
      },
      [](const ProgramRun& run, bib::Files& files) {
        // Operand 0 is indexed directly, so it must exist here; with no second operand the output
        // name is "-".
        return bib::formatter::runFormattingBatch(files, run.line.operands[0],
                                                  run.line.operandOr(1, "-"),
                                                  run.line.exportFormat, run.form, run.reporting);
      });
}
