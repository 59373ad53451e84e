#pragma once
// The platform of a real run on Linux: one buffer for the standard input,
// shared by typed answers and a file read from it, and one for the standard
// output, shared by the console and a file written to it.

#include <memory>

#include "common/linux_speaker.h"
#include "common/platform.h"
#include "common/posix_files.h"
#include "common/terminal_console.h"

namespace bib {

class SystemPlatform {
 public:
  SystemPlatform();
  SystemPlatform(const SystemPlatform&) = delete;
  SystemPlatform& operator=(const SystemPlatform&) = delete;

  Platform platform() { return {console_, speaker_, files_}; }

 private:
  FdSource inputSource_;
  FdSink outputSink_;
  BufferedInput input_;
  TextWriter output_;
  TerminalConsole console_;
  LinuxSpeaker speaker_;
  PosixFiles files_;
};

}  // namespace bib
