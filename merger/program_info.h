#pragma once
// What QUENJOIN says of itself to --help and --version, and the operands it
// takes.

#include "common/command_line.h"

namespace bib::merger {

inline constexpr ProgramInfo kProgramInfo{
    "quenjoin", "1.0",
    "Usage: quenjoin [OPTION]... MAIN NEW [OUTPUT]\n"
    "       quenjoin [OPTION]...\n"
    "\n"
    "Merges a file of new references into the main bibliography, both in\n"
    "alphabetical order, and writes the merged bibliography as a new file. The\n"
    "input files are never changed, even when the merged file is given the name\n"
    "of one of them.\n"
    "\n"
    "With --utf8 all three files are Linux text files: UTF-8, a line ending at\n"
    "LF, CR LF or CR. Every entry is written as it was read; a Latin letter that\n"
    "code page 850 lacks sorts as its base letter.\n"
    "\n"
    "With MAIN and NEW, a batch run: the merged bibliography goes to OUTPUT (an\n"
    "existing file is replaced once the merge is complete), or to the standard\n"
    "output when OUTPUT is omitted or \"-\"; MAIN or NEW \"-\" is the standard\n"
    "input. Nothing is asked or shown, and a failure is one line on the\n"
    "standard error.\n"
    "\n"
    "Without operands, the program asks at the console for\n"
    "  the name of the main bibliography,\n"
    "  the name of the file of new references, and\n"
    "  the name of the merged bibliography to create,\n"
    "then asks \"OK? Add new references now? Y/N\": N ends without merging.\n"
    "A typed name keeps its first 30 characters.\n"
    "\n"
    "  -u, --utf8     read and write UTF-8 text files with LF line ends\n"
    "  -h, --help     show this help and end\n"
    "  -V, --version  show the version and end\n"
    "\n"
    "Examples:\n"
    "  quenjoin main.bib new.bib merged.bib\n"
    "  quenjoin --utf8 main.txt new.txt merged.txt\n"
    "  printf 'main.bib\\nnew.bib\\nmerged.bib\\nY\\n' | quenjoin\n"
    "\n"
    "Exit status: 0; 64 for a command line it does not take; 65 for a file read\n"
    "with --utf8 that is not UTF-8; or the DOS error number of a file that\n"
    "could not be opened, created, read or written (2, 3, 4, 5, 100, 101).\n"
    "Manual: man quenjoin\n",
    2, 3, {}, false, true};

}  // namespace bib::merger
