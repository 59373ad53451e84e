/*
 * Holds the program's name, version and help text in one compile-time constant, so that whatever
 * needs them reads the same object. The merge runs take the name from it when they prepare their
 * inputs. Nothing here is computed: the help describes behaviour that is coded elsewhere, and the
 * two agree only as long as both are edited together.
 */
#pragma once
// What QUENJOIN says of itself to --help and --version, and the operands it
// takes.

#include "common/command_line.h"

namespace bib::merger {

// The initialisers are matched by position, so a value added or moved shifts the meaning of those
// after it. The help is one literal joined from adjacent pieces: each line needs its own \n, or it
// runs into the next, and a comma between two pieces would split it into two arguments. In the
// printf example the doubled backslash prints as \n for the shell's printf to expand. Some figures
// repeat constants by hand: the 30 characters of a typed name are kNameLength, and the status 1 of
// --check is kOutOfOrderStatus. Changing either constant leaves this text as it was.
inline constexpr ProgramInfo kProgramInfo{
    "quenjoin", "1.0",
    "Usage: quenjoin [OPTION]... MAIN NEW [OUTPUT]\n"
    "       quenjoin --check MAIN NEW\n"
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
    "Both inputs must already be in the merger's order: each new reference is\n"
    "placed by comparing it with the next main entry only. Where an entry of\n"
    "either input sorts before the entry above it, the merge goes on as always\n"
    "and one warning on the standard error names the file, the line and the\n"
    "start of that entry: the merged file is out of order from there. A batch\n"
    "run also warns of each entry of NEW that MAIN already holds (the same\n"
    "text, blanks at its end aside); both are merged unless --unique is given.\n"
    "\n"
    "      --check    only read MAIN and NEW, tell the first entry out of order\n"
    "                 in each and the entries of NEW already in MAIN on the\n"
    "                 standard error and write nothing\n"
    "      --unique   leave out an entry of NEW that MAIN already holds\n"
    "  -u, --utf8     read and write UTF-8 text files with LF line ends\n"
    "  -v, --verbose  end with a summary on the standard error: the entries of\n"
    "                 each input, those inserted and those already in MAIN\n"
    "  -h, --help     show this help and end\n"
    "  -V, --version  show the version and end\n"
    "\n"
    "Examples:\n"
    "  quenjoin main.bib new.bib merged.bib\n"
    "  quenjoin --utf8 main.txt new.txt merged.txt\n"
    "  printf 'main.bib\\nnew.bib\\nmerged.bib\\nY\\n' | quenjoin\n"
    "  quenjoin --check main.bib new.bib && quenjoin main.bib new.bib merged.bib\n"
    "\n"
    "Exit status: 0, after a warning too; with --check, 0 when both inputs are\n"
    "in order and 1 when either is not; 64 for a command line it does not take;\n"
    "65 for a file read with --utf8 that is not UTF-8; or the DOS error number\n"
    "of a file that could not be opened, created, read or written (2, 3, 4, 5,\n"
    "100, 101).\n"
    "Manual: man quenjoin\n",
    2, 3, {}, true, true, {}, true, true};

}  // namespace bib::merger
