#pragma once
// Running a built program as a user would: answers piped into its standard
// input, its standard output captured, in a folder of the test's own.

#include <filesystem>
#include <string>

namespace bib::testing {

struct ProcessResult {
  int status = -1;  // exit status, or 128 + signal number
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs `program` (a path) with `input` on its standard input, in `directory`.
// An extra shell command may set limits first, e.g. "ulimit -n 4";
// `arguments` follow the program's name as they are, already quoted for the
// shell ("'my refs.bib' out.ibd").
ProcessResult runProgram(const std::string& program, const std::string& input,
                         const std::filesystem::path& directory, const std::string& prelude = {},
                         const std::string& arguments = {});

// Runs `program` with its standard output on a pipe whose reading end is
// already closed, as when the reader of a pipeline has gone; returns the
// exit status and what it wrote to its standard error. `arguments` as for
// runProgram.
ProcessResult runWithClosedOutput(const std::string& program, const std::string& input,
                                  const std::filesystem::path& directory,
                                  const std::string& arguments = {});

// `text` in single quotes for the shell, whatever bytes it holds.
std::string shellQuoted(const std::string& text);

// The path of a built program: quendral, dralquen or quenjoin.
std::string programPath(const std::string& name);

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& content);

}  // namespace bib::testing
