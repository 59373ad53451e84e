#pragma once
// An interrupt (SIGINT, SIGTERM, SIGHUP) while a new file is being written
// beside the one it is to replace: the new file is removed, the old one stays
// whole, and the program then ends by that signal as it would have without
// us. A signal that was ignored when the program started stays ignored.

#include <signal.h>

namespace bib {

// Installs the handlers; once per process, before any file is created.
void installInterruptCleanup();

// The signals the cleanup answers, held back while a pending file is made
// or committed, so no interrupt falls between the file and its note.
class InterruptsHeld {
 public:
  InterruptsHeld();
  ~InterruptsHeld();
  InterruptsHeld(const InterruptsHeld&) = delete;
  InterruptsHeld& operator=(const InterruptsHeld&) = delete;

 private:
  sigset_t saved_;
};

// Notes a new file to remove on an interrupt; returns the slot to forget it
// by, or -1 when every slot is taken (the file is then only not cleaned up).
int notePendingFile(const char* path);
void forgetPendingFile(int slot);

}  // namespace bib
