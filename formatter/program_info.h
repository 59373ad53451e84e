/*
 * Holds the one constant that gives the program's name, version, help text and command-line
 * settings, all fixed at compile time. The help text is written by hand, so nothing ties its
 * option list, format names or exit statuses to the code that carries them out: a change there has
 * to be repeated here.
 */
#pragma once
// What DRALQUEN says of itself to --help and --version, and the operands it
// takes.

#include "common/command_line.h"
#include "exporter/format.h"

namespace bib::formatter {

// The help text is a single literal joined from adjacent strings, so each line needs its own line
// end and a missing one runs two lines together. The doubled backslashes in the printf example
// make the help show a backslash and an n, which the user's shell command then needs. The values
// after the text are matched by place alone: exchanging two neighbouring truth values would still
// compile and change what the program accepts.
inline constexpr ProgramInfo kProgramInfo{
    "dralquen", "2.0",
    "Usage: dralquen [OPTION]... [INPUT [OUTPUT]]\n"
    "\n"
    "Formats an IBID record file (tagged field lines, each record closed by its\n"
    "record-end line) into a bibliography file: one entry line per record, each\n"
    "followed by an empty line.\n"
    "\n"
    "With --utf8 both files are Linux text files: UTF-8, a line ending at LF,\n"
    "CR LF or CR. Every character is kept as it is.\n"
    "\n"
    "With INPUT, a batch run: the entries go to OUTPUT (an existing file is\n"
    "replaced), or to the standard output when OUTPUT is omitted or \"-\"; INPUT\n"
    "\"-\" is the standard input. Nothing is asked or shown, and a failure is one\n"
    "line on the standard error. Warnings there name the records that gave an\n"
    "empty entry, and a reference list, BibTeX, RIS or JSON file given in place\n"
    "of records; the entries are the same.\n"
    "\n"
    "Without operands, the program asks at the console for\n"
    "  the name of the IBID record file to translate, and\n"
    "  the name of the bibliography file to create.\n"
    "A typed name keeps its first 20 characters. An empty name reads the\n"
    "standard input or writes the standard output.\n"
    "\n"
    "  -t, --to=FORMAT  write FORMAT in place of the bibliography: bibtex, ris or\n"
    "                   csljson (UTF-8; see man dralquen for the mapping and the keys)\n"
    "  -u, --utf8       read and write UTF-8 text files with LF line ends\n"
    "  -v, --verbose    end with a summary on the standard error: the entries of\n"
    "                   each layout, the empty ones\n"
    "  -h, --help       show this help and end\n"
    "  -V, --version    show the version and end\n"
    "\n"
    "Examples:\n"
    "  dralquen refs.ibd refs.bib\n"
    "  dralquen --utf8 refs.ibd refs.txt\n"
    "  dralquen --to=csljson refs.ibd refs.json\n"
    "  printf 'refs.ibd\\nrefs.bib\\n' | dralquen\n"
    "\n"
    "Exit status: 0; 64 for a command line it does not take; 65 for a file read\n"
    "with --utf8 that is not UTF-8; or the DOS error number of a failed file\n"
    "operation (2, 3, 4, 5, 100, 101).\n"
    "Manual: man dralquen\n",
    1, 2, exporter::kFormatNames, false, true, {}, true};

}  // namespace bib::formatter
