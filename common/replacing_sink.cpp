#include "common/replacing_sink.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <string_view>

#include "common/dos_error.h"
#include "common/interrupt_cleanup.h"

namespace bib {
namespace {

constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kSuffixLetters = 6;
constexpr int kAttempts = 100;

// A new draw of letters for each name tried (splitmix64), begun from the
// process and the clock so that two runs seldom try the same names.
std::uint64_t nextDraw(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

std::uint64_t firstState() {
  struct timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<std::uint64_t>(now.tv_nsec) ^ (static_cast<std::uint64_t>(now.tv_sec) << 20) ^
         (static_cast<std::uint64_t>(::getpid()) << 40);
}

// The target's name, a dot and six letters, in the target's folder. A
// name too long to take seven more bytes is cut first, so that the folder
// takes the new one.
std::string besideName(const std::string& target, std::uint64_t draw) {
  const std::size_t slash = target.rfind('/');
  const std::size_t base = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t room = NAME_MAX - 1 - kSuffixLetters;
  std::string name = target.substr(0, base + std::min(target.size() - base, room));
  name += '.';
  for (int k = 0; k < kSuffixLetters; ++k) {
    name += kLetters[draw % kLetters.size()];
    draw /= kLetters.size();
  }
  return name;
}

// Makes the new file under a name no file has yet. The kernel narrows
// `mode` by the umask or the folder's default ACL, as for any file made
// there.
int createBeside(const std::string& target, mode_t mode, std::string& made) {
  std::uint64_t state = firstState();
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    made = besideName(target, nextDraw(state));
    const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

ReplacingSink::ReplacingSink(std::string target, const std::optional<struct stat>& existing,
                             std::string name)
    : target_(std::move(target)), name_(std::move(name)), replaces_(existing.has_value()) {
  // Until it has the old file's owner and mode, the new file is open to no
  // one the old file was closed to.
  const mode_t mode = existing ? (existing->st_mode & 0777) : 0666;
  int failure = 0;
  {
    // An interrupt between making the new file and noting it would leave
    // it behind.
    const InterruptsHeld held;
    fd_ = createBeside(target_, mode, temporary_);
    failure = errno;
    if (fd_ >= 0) pendingSlot_ = notePendingFile(temporary_.c_str());
  }
  if (fd_ < 0) {
    errno = failure;
    throwErrno(Operation::create, name_);
  }
  if (existing) takeOver(*existing);
  sink_.emplace(fd_, false, name_);
}

ReplacingSink::~ReplacingSink() { discard(); }

// The old file's owner and group, where this process may give them (as
// root, or a group it belongs to), then its mode: a change of owner clears
// the set-user-ID bit, so the mode comes last. A file system that keeps no
// owners or modes refuses both, and the file keeps what its folder gives.
void ReplacingSink::takeOver(const struct stat& existing) {
  if (::fchown(fd_, existing.st_uid, existing.st_gid) != 0) {
    [[maybe_unused]] const int groupOnly = ::fchown(fd_, static_cast<uid_t>(-1), existing.st_gid);
  }
  [[maybe_unused]] const int moded = ::fchmod(fd_, existing.st_mode & 07777);
}

void ReplacingSink::close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  // Only a file that is whole on the disk may take the old one's place. A
  // full disk can show only here, on file systems that report late.
  const bool synced = ::fsync(fd) == 0;
  const int syncFailure = errno;
  if (::close(fd) != 0 || !synced) {
    throw DosError{dos::kDiskWriteError, Operation::close, synced ? errno : syncFailure, name_};
  }
  // Once renamed the new file is the old one's content: an interrupt must
  // not fall between the rename and forgetting the new file's name.
  const InterruptsHeld held;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) throwErrno(Operation::close, name_);
  settled_ = true;
  forgetPendingFile(pendingSlot_);
  pendingSlot_ = -1;
}

void ReplacingSink::leaveUnwritten() {
  if (fd_ < 0) return;
  if (replaces_) {
    discard();
    return;
  }
  if (::ftruncate(fd_, 0) != 0) throwErrno(Operation::write, name_);
  close();
}

void ReplacingSink::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!settled_) ::unlink(temporary_.c_str());
  settled_ = true;
  forgetPendingFile(pendingSlot_);
  pendingSlot_ = -1;
}

}  // namespace bib
