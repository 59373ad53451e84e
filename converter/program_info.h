#pragma once
// What QUENDRAL says of itself to --help and --version.

#include "common/arguments.h"

namespace bib::converter {

inline constexpr ProgramInfo kProgramInfo{
    "quendral", "2.0",
    "Usage: quendral\n"
    "       quendral --help | --version\n"
    "\n"
    "Converts a bibliography file (one reference a line, code page 850, CR LF\n"
    "line ends) into an IBID record file. The program takes no other arguments;\n"
    "it asks at the console for\n"
    "  the name of the bibliography file to translate, and\n"
    "  the name of the IBID record file to create (an existing one is replaced).\n"
    "A name keeps its first 20 characters. An empty name reads the standard input\n"
    "or writes the standard output. The first line of the bibliography is never\n"
    "converted; it is the file's heading.\n"
    "\n"
    "Answers can come from a pipe:\n"
    "  printf 'refs.bib\\nrefs.ibd\\n' | quendral\n"
    "\n"
    "Exit status: 0, or the DOS error number of a failed file operation.\n"
    "Manual: man quendral\n"};

}  // namespace bib::converter
