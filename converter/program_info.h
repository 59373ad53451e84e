/*
 * Holds the constant data that main passes to runProgram: the program's name and version, its help
 * text, and the names that --to and --rules go by. Nothing here runs or changes; the values are
 * fixed when the program is compiled, and being inline they are one object however many sources
 * include them. The rule names are tied to main, which compares the chosen one with "modern"
 * letter by letter, so a name changed here has to change there too.
 */
#pragma once
// What QUENDRAL says of itself to --help and --version, and the operands it
// takes.

#include <array>
#include <string_view>

#include "common/command_line.h"
#include "exporter/format.h"

namespace bib::converter {

// The ways of reading the reference lines that --rules names.
inline constexpr std::array<std::string_view, 2> kRuleNames = {"classic", "modern"};

// The values go to ProgramInfo by position, so two neighbours of one type, such as the closing
// flags, can change places without an error. The help is one string: the compiler joins the
// adjacent literals, each line needs its own \n, and a comma between two of them would end the
// text early and shift every value after it. The format names come from the exporter, but the help
// spells out bibtex, ris and csljson by hand, as it does the rule names, so both places change
// together.
inline constexpr ProgramInfo kProgramInfo{
    "quendral", "2.0",
    "Usage: quendral [OPTION]... [INPUT [OUTPUT]]\n"
    "\n"
    "Converts a bibliography file (one reference a line, code page 850, CR LF\n"
    "line ends) into an IBID record file. The first line of the bibliography is\n"
    "never converted; it is the file's heading.\n"
    "\n"
    "With --utf8 both files are Linux text files: UTF-8, a line ending at LF,\n"
    "CR LF or CR. Every character is kept; typographic dashes, the minus sign\n"
    "and curly quotes are read, and written, as - ' and \".\n"
    "\n"
    "With INPUT, a batch run: the records go to OUTPUT (an existing file is\n"
    "replaced), or to the standard output when OUTPUT is omitted or \"-\"; INPUT\n"
    "\"-\" is the standard input. Nothing is asked or shown, and a failure is one\n"
    "line on the standard error. Warnings there name the lines that gave no\n"
    "record or were cut at 255 bytes, a heading that reads as a reference, and\n"
    "a BibTeX, RIS or JSON file; the records are the same.\n"
    "\n"
    "Without operands, the program asks at the console for\n"
    "  the name of the bibliography file to translate, and\n"
    "  the name of the IBID record file to create.\n"
    "A typed name keeps its first 20 characters. An empty name reads the\n"
    "standard input or writes the standard output.\n"
    "\n"
    "  -m, --rules=modern  read the references as today's styles write them\n"
    "                   (APA, Chicago, Harvard and their kin): every line after\n"
    "                   the heading gives one record, with DOIs, URLs, issues,\n"
    "                   editions (see man quendral); --rules=classic is the default\n"
    "  -t, --to=FORMAT  write FORMAT in place of the IBID records: bibtex, ris or\n"
    "                   csljson (UTF-8; see man quendral for the mapping and the keys)\n"
    "  -u, --utf8       read and write UTF-8 text files with LF line ends\n"
    "  -v, --verbose    end with a summary on the standard error: the records\n"
    "                   of each kind, the lines without a record, the lines cut\n"
    "  -h, --help       show this help and end\n"
    "  -V, --version    show the version and end\n"
    "\n"
    "Examples:\n"
    "  quendral refs.bib refs.ibd\n"
    "  quendral --utf8 refs.txt refs.ibd\n"
    "  quendral --to=bibtex refs.bib refs-bibtex.bib\n"
    "  printf 'refs.bib\\nrefs.ibd\\n' | quendral\n"
    "\n"
    "Exit status: 0; 64 for a command line it does not take; 65 for a file read\n"
    "with --utf8 that is not UTF-8; or the DOS error number of a failed file\n"
    "operation (2, 3, 4, 5, 100, 101).\n"
    "Manual: man quendral\n",
    1, 2, exporter::kFormatNames, false, true, kRuleNames, true};

}  // namespace bib::converter
