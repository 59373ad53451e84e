#pragma once
// Every failed file or console operation becomes a DosError carrying the DOS
// error number the programs report (2, 3, 4, 5, 100, 101). It is thrown where
// the failure is seen and caught once, in main, which writes the fatal message
// and exits with that number.

#include <string>
#include <string_view>

namespace bib {

namespace dos {
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kDiskReadError = 100;
inline constexpr int kDiskWriteError = 101;
}  // namespace dos

// What was being done; it becomes the location shown in the fatal message.
enum class Operation { open = 1, create = 2, read = 3, write = 4, close = 5, console = 6 };

struct DosError {
  int code;
  Operation operation;
  // The errno behind it, where there was one, and the file's name as the
  // user gave it, where the failing layer knows it: a batch run tells both.
  int systemError = 0;
  std::string name = {};
};

// The DOS number for a Linux errno after a failed operation. A missing file
// (ENOENT) is told from a missing directory of its path by looking at the
// directory the path names, so `path` is needed for open and create.
int dosErrorFromErrno(int err, Operation operation, const std::string& path = {});

// "Runtime error 002 at 0000:0001." without the line end.
std::string fatalMessage(const DosError& error);

// "quendral: refs.bib: No such file or directory" without the line end: the
// program, the file and the system's words for what went wrong.
std::string batchMessage(std::string_view program, const DosError& error);

// Throws the DosError for errno; `path` is the name as given, used to tell a
// missing file from a missing directory and to name the file.
[[noreturn]] void throwErrno(Operation operation, const std::string& path = {});

}  // namespace bib
