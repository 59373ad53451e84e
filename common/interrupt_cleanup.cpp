#include "common/interrupt_cleanup.h"

#include <signal.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <cstring>

namespace bib {
namespace {

constexpr std::array kCleanedSignals{SIGINT, SIGTERM, SIGHUP};
constexpr int kSlots = 4;

struct PendingFile {
  volatile sig_atomic_t inUse = 0;
  char path[PATH_MAX] = {};
};

// The one piece of process-wide state: a signal handler can reach nothing
// else. It is written only with the signals held, and read only by the
// handler, which needs nothing but unlink(2) and raise(3), both safe there.
PendingFile pendingFiles[kSlots];

extern "C" void removePendingFilesAndDie(int signal) {
  for (PendingFile& file : pendingFiles) {
    if (file.inUse) ::unlink(file.path);
  }
  // End as the signal would have ended us: the shell sees 128 + its number.
  struct sigaction fallback{};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  ::sigaction(signal, &fallback, nullptr);
  ::raise(signal);
}

sigset_t cleanedSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int s : kCleanedSignals) sigaddset(&set, s);
  return set;
}

}  // namespace

void installInterruptCleanup() {
  for (const int s : kCleanedSignals) {
    struct sigaction current{};
    if (::sigaction(s, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
    struct sigaction handler{};
    handler.sa_handler = removePendingFilesAndDie;
    handler.sa_mask = cleanedSet();
    ::sigaction(s, &handler, nullptr);
  }
}

InterruptsHeld::InterruptsHeld() {
  const sigset_t set = cleanedSet();
  ::sigprocmask(SIG_BLOCK, &set, &saved_);
}

InterruptsHeld::~InterruptsHeld() {
  ::sigprocmask(SIG_SETMASK, &saved_, nullptr);
}

int notePendingFile(const char* path) {
  if (std::strlen(path) >= PATH_MAX) return -1;
  const InterruptsHeld held;
  for (int slot = 0; slot < kSlots; ++slot) {
    PendingFile& file = pendingFiles[slot];
    if (file.inUse) continue;
    std::strcpy(file.path, path);
    file.inUse = 1;
    return slot;
  }
  return -1;
}

void forgetPendingFile(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  const InterruptsHeld held;
  pendingFiles[slot].inUse = 0;
}

}  // namespace bib
