#pragma once
// The whole life of DRALQUEN: in the dialogue, banner, the two names, one
// entry line for every record of the IBID file, message, tone; in a batch
// run, the same pass on the names given and nothing else.

#include <cstddef>
#include <string>
#include <string_view>

#include "common/platform.h"
#include "common/reporting.h"
#include "common/text_form.h"

namespace bib::formatter {

inline constexpr std::size_t kNameLength = 20;

// Returns the exit status of a normal end; a failed operation throws DosError,
// a UTF-8 file's bad bytes TextDataError. An export format ("bibtex", "ris",
// "csljson") writes its entries in place of the bibliography. The warnings
// and the summary, when `reporting` asks for them, follow the last screen
// line; an export lays out no entries and has no summary.
int runFormatting(const Platform& platform, std::string_view exportFormat = {},
                  const TextForm& form = {}, const Reporting& reporting = {});

// Names as `files` takes them: a batch run's operands, through OperandFiles.
// The warnings and the summary go to `reporting` once the files are closed.
int runFormattingBatch(Files& files, const std::string& inputPath, const std::string& outputPath,
                       std::string_view exportFormat = {}, const TextForm& form = {},
                       const Reporting& reporting = {});

}  // namespace bib::formatter
