#pragma once
// What QUENJOIN says of itself to --help and --version.

#include "common/arguments.h"

namespace bib::merger {

inline constexpr ProgramInfo kProgramInfo{
    "quenjoin", "1.0",
    "Usage: quenjoin\n"
    "       quenjoin --help | --version\n"
    "\n"
    "Merges a file of new references into the main bibliography, both in\n"
    "alphabetical order, and writes the merged bibliography as a new file. The\n"
    "program takes no other arguments; it asks at the console for\n"
    "  the name of the main bibliography,\n"
    "  the name of the file of new references, and\n"
    "  the name of the merged bibliography to create,\n"
    "then asks \"OK? Add new references now? Y/N\": N ends without merging.\n"
    "A name keeps its first 30 characters. The input files are never changed,\n"
    "even when the merged file is given the name of one of them.\n"
    "\n"
    "Answers can come from a pipe:\n"
    "  printf 'main.bib\\nnew.bib\\nmerged.bib\\nY\\n' | quenjoin\n"
    "\n"
    "Exit status: 0, or the DOS error number of a file that could not be\n"
    "opened, created, read or written.\n"
    "Manual: man quenjoin\n"};

}  // namespace bib::merger
