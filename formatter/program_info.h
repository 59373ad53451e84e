#pragma once
// What DRALQUEN says of itself to --help and --version.

#include "common/arguments.h"

namespace bib::formatter {

inline constexpr ProgramInfo kProgramInfo{
    "dralquen", "2.0",
    "Usage: dralquen\n"
    "       dralquen --help | --version\n"
    "\n"
    "Formats an IBID record file (tagged field lines, each record closed by its\n"
    "record-end line) into a bibliography file: one entry line per record, each\n"
    "followed by an empty line. The program takes no other arguments;\n"
    "it asks at the console for\n"
    "  the name of the IBID record file to translate, and\n"
    "  the name of the bibliography file to create (an existing one is replaced).\n"
    "A name keeps its first 20 characters. An empty name reads the standard input\n"
    "or writes the standard output.\n"
    "\n"
    "Answers can come from a pipe:\n"
    "  printf 'refs.ibd\\nrefs.bib\\n' | dralquen\n"
    "\n"
    "Exit status: 0, or the DOS error number of a failed file operation.\n"
    "Manual: man dralquen\n"};

}  // namespace bib::formatter
