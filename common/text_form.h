#pragma once
// The kind of text file a run reads and writes: DOS text (code page 850,
// CR LF line ends) unless -u, --utf8 asks for Linux text (UTF-8, LF line
// ends). Only the files are set up differently; the steps see code page 850
// lines either way.

#include <string>
#include <string_view>

#include "common/files.h"

namespace bib {

struct TextForm {
  bool utf8 = false;
  // The converter's reading only: typographic dashes and quotes read as
  // their ASCII forms (plain_typography.h).
  bool plainTypography = false;
};

// What messages call a file: the name as given, or "standard input" for the
// empty name.
std::string shownFileName(const std::string& path);

// Sets up a file just opened, before its first read: a UTF-8 reader in the
// UTF-8 form, or in the DOS form the warning of line_end_warning.h on the
// standard error when the file looks like a Linux text file.
void prepareInput(InputFile& input, std::string_view program, const std::string& path,
                  const TextForm& form);

// Sets up a file just created: in the UTF-8 form its writer turns the
// stand-ins of `standIns` (a reader's, or none) back into their characters.
void prepareOutput(OutputFile& output, const TextForm& form, const StandIns* standIns = nullptr);

}  // namespace bib
