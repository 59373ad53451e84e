#pragma once
// How a run of the converter or the formatter opens its two files. The input
// is opened and set up first, and looked at by the run before the output is
// created: a name that cannot be read creates no file, and what the run
// finds at the start of the input (a heading, the signs of another format)
// is known before it writes anything. The output is set up in the run's
// form, except for an export, which writes UTF-8 of its own.

#include <memory>
#include <string>
#include <string_view>

#include "common/files.h"
#include "common/text_form.h"

namespace bib {

struct RunFiles {
  std::unique_ptr<InputFile> input;
  std::unique_ptr<OutputFile> output;
};

// `atStart(reader)` is given the input's reader, set up, before the output
// is created.
template <typename AtStart>
RunFiles openRunFiles(Files& files, std::string_view program, const std::string& inputPath,
                      const std::string& outputPath, const TextForm& form, bool exporting,
                      AtStart atStart) {
  RunFiles opened;
  opened.input = files.openInput(inputPath);
  prepareInput(*opened.input, program, inputPath, form);
  atStart(opened.input->reader());
  opened.output = files.createOutput(outputPath);
  if (!exporting) prepareOutput(*opened.output, form, opened.input->reader().standIns());
  return opened;
}

}  // namespace bib
