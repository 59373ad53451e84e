#include "common/posix_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <optional>

#include "common/dos_error.h"
#include "common/replacing_sink.h"

namespace bib {

FdSource::~FdSource() {
  if (owned_ && fd_ >= 0) ::close(fd_);
}

std::size_t FdSource::read(unsigned char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) throwErrno(Operation::read, name_);
  }
}

void FdSource::close() {
  if (!owned_ || fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throwErrno(Operation::close, name_);
}

FdSink::~FdSink() {
  if (owned_ && fd_ >= 0) ::close(fd_);
}

void FdSink::write(std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd_, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      throwErrno(Operation::write, name_);
    }
    if (n == 0) throw DosError{dos::kDiskWriteError, Operation::write, 0, name_};
    data.remove_prefix(static_cast<std::size_t>(n));
  }
}

void FdSink::close() {
  if (!owned_ || fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  // A full disk can show only here, on file systems that report late.
  if (::close(fd) != 0) throw DosError{dos::kDiskWriteError, Operation::close, errno, name_};
}

namespace {

constexpr int kMostLinks = 40;

// The path a name leads to through the symbolic links it names, one after
// another, to the file at their end, which need not exist yet: a new file
// beside that path replaces the file itself, and every link stays.
std::string linkTarget(std::string path) {
  for (int hop = 0; hop < kMostLinks; ++hop) {
    char to[PATH_MAX];
    const ssize_t n = ::readlink(path.c_str(), to, sizeof to);
    if (n <= 0 || static_cast<std::size_t>(n) == sizeof to) return path;
    std::string next(to, static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    if (next.front() != '/' && slash != std::string::npos) next.insert(0, path, 0, slash + 1);
    path = std::move(next);
  }
  return path;
}

// Whether `path` is the file itself, not a link: a link the system follows
// by itself, such as /dev/stdout, may show a path that is no longer the file.
bool isTheFile(const std::string& path, const struct stat& file) {
  struct stat st{};
  return ::lstat(path.c_str(), &st) == 0 && st.st_dev == file.st_dev && st.st_ino == file.st_ino;
}

// An output written as it is, emptied first: a device, a pipe, or a name
// the system refuses, which then fails here as creating it fails.
std::unique_ptr<OutputFile> writtenInPlace(const std::string& name) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throwErrno(Operation::create, name);
  return std::make_unique<OutputFile>(std::make_unique<FdSink>(fd, true, name));
}

std::unique_ptr<OutputFile> writtenBeside(const std::string& target,
                                          const std::optional<struct stat>& existing,
                                          const std::string& name) {
  return std::make_unique<OutputFile>(std::make_unique<ReplacingSink>(target, existing, name));
}

}  // namespace

std::unique_ptr<InputFile> PosixFiles::openInput(const std::string& name) {
  if (name.empty()) return std::make_unique<InputFile>(standardInput_);
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throwErrno(Operation::open, name);
  struct stat st{};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw DosError{dos::kAccessDenied, Operation::open, EISDIR, name};
  }
  return std::make_unique<InputFile>(std::make_unique<FdSource>(fd, true, name));
}

std::unique_ptr<OutputFile> PosixFiles::createOutput(const std::string& name) {
  if (name.empty()) return std::make_unique<OutputFile>(standardOutput_);

  struct stat existing{};
  if (::stat(name.c_str(), &existing) != 0) {
    // A name no file has yet, or one that ends in a slash (a folder's), or
    // a path the system refuses on the way to the file.
    if (errno != ENOENT || name.back() == '/') return writtenInPlace(name);
    return writtenBeside(linkTarget(name), std::nullopt, name);
  }
  if (!S_ISREG(existing.st_mode)) return writtenInPlace(name);
  // The file must be one this run may write: tested now, as opening it
  // would, so that a read-only file fails before any work is done.
  const int probe = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
  if (probe < 0) throwErrno(Operation::create, name);
  ::close(probe);
  const std::string target = linkTarget(name);
  if (!isTheFile(target, existing)) return writtenInPlace(name);
  return writtenBeside(target, existing, name);
}

}  // namespace bib
