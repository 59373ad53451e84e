#pragma once
// The whole life of QUENDRAL: in the dialogue, banner, the two names, one
// pass over the bibliography file writing one record per reference line,
// tones, message; in a batch run, the same pass on the names given and
// nothing else.

#include <memory>
#include <string>
#include <string_view>

#include "common/platform.h"
#include "common/reporting.h"
#include "common/text_form.h"

namespace bib::converter {

inline constexpr std::size_t kNameLength = 20;

// Which rules read the reference lines: the classic ones of the converter's
// steps, or the modern reading of today's styles (modern/).
enum class Rules { classic, modern };

// Returns the exit status of a normal end; a failed operation throws DosError,
// a UTF-8 file's bad bytes TextDataError. An export format ("bibtex", "ris",
// "csljson") turns the records into its entries; none writes the record file.
// The warnings and the summary, when `reporting` asks for them, follow the
// last screen line.
int runConversion(const Platform& platform, std::string_view exportFormat = {},
                  const TextForm& form = {}, Rules rules = Rules::classic,
                  const Reporting& reporting = {});

// Names as `files` takes them: a batch run's operands, through OperandFiles.
// The warnings and the summary go to `reporting` once the files are closed.
int runConversionBatch(Files& files, const std::string& inputPath, const std::string& outputPath,
                       std::string_view exportFormat = {}, const TextForm& form = {},
                       Rules rules = Rules::classic, const Reporting& reporting = {});

}  // namespace bib::converter
