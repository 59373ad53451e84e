/*
 * Turns errno values into DOS error numbers and a DosError into the text shown to the user.
 * throwErrno is the way in: it picks the number by errno first, then by the operation, and keeps
 * the errno and the name in the error. The two message functions read these back, one showing the
 * number, the other the system's words.
 */
#include "common/dos_error.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace bib {
namespace {

// True when the directory that would hold `path` exists, so an ENOENT there
// means the file itself is missing.
bool parentDirectoryExists(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  // A bare name lies in the current directory, so the file itself is what is missing.
  if (slash == std::string::npos) return true;
  // For "/refs.bib" the part before the slash is empty, so the root is named outright;
  // "docs/refs.bib" gives "docs".
  const std::string parent = slash == 0 ? "/" : path.substr(0, slash);
  struct stat st{};
  return ::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// What a failure without an errno (a write that moved nothing) means.
std::string fallbackWords(const DosError& error) {
  switch (error.code) {
    case dos::kFileNotFound:
    case dos::kPathNotFound:
      return std::strerror(ENOENT);
    case dos::kTooManyOpenFiles:
      return std::strerror(EMFILE);
    case dos::kAccessDenied:
      return std::strerror(EACCES);
    case dos::kDiskReadError:
      return "read error";
    default:
      return "write error";
  }
}

}  // namespace

int dosErrorFromErrno(int err, Operation operation, const std::string& path) {
  switch (err) {
    case ENOENT:
      if (operation == Operation::open || operation == Operation::create) {
        return parentDirectoryExists(path) ? dos::kFileNotFound : dos::kPathNotFound;
      }
      return dos::kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return dos::kPathNotFound;
    case EMFILE:
    case ENFILE:
      return dos::kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
      return dos::kAccessDenied;
    default:
      break;
  }
  // An errno not listed above is judged by what was being done: EIO gives 100 on a read, 5 on an
  // open and 101 on a write.
  switch (operation) {
    case Operation::read:
      return dos::kDiskReadError;
    case Operation::open:
    case Operation::create:
      return dos::kAccessDenied;
    default:
      // ENOSPC, EDQUOT, EFBIG, EPIPE, EIO and a short write: the write could
      // not be completed.
      return dos::kDiskWriteError;
  }
}

std::string fatalMessage(const DosError& error) {
  char text[64];
  // A failed write with code 101 reads "Runtime error 101 at 0000:0004."; the remainder keeps the
  // number to three digits.
  std::snprintf(text, sizeof text, "Runtime error %03d at 0000:%04X.", error.code % 1000,
                static_cast<unsigned>(error.operation));
  return text;
}

std::string batchMessage(std::string_view program, const DosError& error) {
  const std::string words =
      error.systemError != 0 ? std::strerror(error.systemError) : fallbackWords(error);
  std::string message;
  message.reserve(program.size() + error.name.size() + words.size() + 4);
  message.append(program).append(": ");
  // Without a name, its separator goes too, leaving "program: words".
  if (!error.name.empty()) message.append(error.name).append(": ");
  message.append(words);
  return message;
}

void throwErrno(Operation operation, const std::string& path) {
  // Copied before anything else runs, because the stat call behind dosErrorFromErrno can overwrite
  // errno.
  const int err = errno;
  throw DosError{dosErrorFromErrno(err, operation, path), operation, err, path};
}

}  // namespace bib
