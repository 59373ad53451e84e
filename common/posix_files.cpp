#include "common/posix_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "common/dos_error.h"
#include "common/interrupt_cleanup.h"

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

// Writes to a new file beside `target` and moves it over `target` on close,
// so the old content stays whole until the new one is complete. Destroyed
// without close (a fatal failure, a declined merge), it removes the new file.
class ReplacingSink final : public ByteSink {
 public:
  ReplacingSink(std::string target, mode_t mode, std::string name)
      : target_(std::move(target)), name_(std::move(name)) {
    temporary_ = target_ + ".XXXXXX";
    int failure = 0;
    {
      // An interrupt between making the new file and noting it would leave
      // it behind.
      const InterruptsHeld held;
      fd_ = ::mkstemp(temporary_.data());
      if (fd_ >= 0) pendingSlot_ = notePendingFile(temporary_.c_str());
      failure = errno;
    }
    if (fd_ < 0) {
      errno = failure;
      throwErrno(Operation::create, name_);
    }
    ::fchmod(fd_, mode & 07777);
    sink_.emplace(fd_, false, name_);
  }
  ~ReplacingSink() override {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(temporary_.c_str());
    forgetPendingFile(pendingSlot_);
  }
  void write(std::string_view data) override { sink_->write(data); }
  void close() override {
    const int fd = fd_;
    fd_ = -1;
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
      throw DosError{dos::kDiskWriteError, Operation::close, errno, name_};
    }
    // Once renamed the new file is the old one's content: an interrupt must
    // not fall between the rename and forgetting the new file's name.
    const InterruptsHeld held;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) throwErrno(Operation::close, name_);
    committed_ = true;
    forgetPendingFile(pendingSlot_);
    pendingSlot_ = -1;
  }

 private:
  std::string target_;
  std::string name_;
  std::string temporary_;
  int fd_ = -1;
  int pendingSlot_ = -1;
  std::optional<FdSink> sink_;
  bool committed_ = false;
};

// Writes over an existing file that is not being read, emptying it only when
// the first bytes actually arrive: a run that ends before anything reaches
// the file (a declined merge) leaves the old content as it was. Used where
// no new file can be made beside the old one.
class DeferredTruncateSink final : public ByteSink {
 public:
  DeferredTruncateSink(int fd, std::string name) : fd_(fd), name_(name), sink_(fd, true, name) {}
  void write(std::string_view data) override {
    emptyOnce();
    sink_.write(data);
  }
  void close() override {
    emptyOnce();
    sink_.close();
  }

 private:
  void emptyOnce() {
    if (emptied_) return;
    if (::ftruncate(fd_, 0) != 0) throwErrno(Operation::write, name_);
    emptied_ = true;
  }

  int fd_;
  std::string name_;
  FdSink sink_;
  bool emptied_ = false;
};

// The path a name finally leads to, through any symbolic links, so a new file
// written beside it lands in the same directory and replaces the file itself.
std::string resolvedPath(const std::string& name) {
  char resolved[PATH_MAX];
  if (::realpath(name.c_str(), resolved) == nullptr) return name;
  return resolved;
}

// The file the standard input reads, when it is one: "quendral - refs <
// refs" must not empty its own input when it creates the output.
std::optional<FileIdentity> standardInputIdentity() {
  struct stat st{};
  if (::fstat(STDIN_FILENO, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return FileIdentity{st.st_dev, st.st_ino};
}

}  // namespace

std::unique_ptr<InputFile> PosixFiles::openInput(const std::string& name) {
  if (name.empty()) return std::make_unique<InputFile>(standardInput_, standardInputIdentity());
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throwErrno(Operation::open, name);
  struct stat st{};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw DosError{dos::kAccessDenied, Operation::open, EISDIR, name};
  }
  return std::make_unique<InputFile>(std::make_unique<FdSource>(fd, true, name),
                                     FileIdentity{st.st_dev, st.st_ino});
}

std::unique_ptr<OutputFile> PosixFiles::createOutput(const std::string& name,
                                                     const CreateOptions& options) {
  if (name.empty()) return std::make_unique<OutputFile>(standardOutput_);

  struct stat existing{};
  const bool exists = ::stat(name.c_str(), &existing) == 0;
  if (exists && S_ISREG(existing.st_mode)) {
    const FileIdentity id{existing.st_dev, existing.st_ino};
    const bool namesAnInput =
        std::find(options.inputs.begin(), options.inputs.end(), id) != options.inputs.end();
    if (namesAnInput || options.keepExistingUntilClose) {
      // The file must be one we could replace: test that now, as creating it would.
      const int probe = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
      if (probe < 0) throwErrno(Operation::create, name);
      try {
        auto replacing = std::make_unique<ReplacingSink>(resolvedPath(name), existing.st_mode, name);
        ::close(probe);
        return std::make_unique<OutputFile>(std::move(replacing));
      } catch (const DosError&) {
        // No new file can be made in that directory. An input must not be
        // written over while it is read; any other file is written in place.
        if (namesAnInput) {
          ::close(probe);
          throw;
        }
        return std::make_unique<OutputFile>(std::make_unique<DeferredTruncateSink>(probe, name));
      }
    }
  }
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throwErrno(Operation::create, name);
  return std::make_unique<OutputFile>(std::make_unique<FdSink>(fd, true, name));
}

}  // namespace bib
