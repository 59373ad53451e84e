#pragma once
// Tones on Linux. In order of preference: the PC speaker through the input
// event interface (EV_SND, SND_TONE); the console's tone ioctl when the
// standard output is a virtual console; the terminal bell when it is any
// terminal; otherwise nothing is heard. In every case a tone lasts its
// duration, so a run takes the same time on every machine.

#include "common/console.h"
#include "common/speaker.h"

namespace bib {

class LinuxSpeaker final : public Speaker {
 public:
  explicit LinuxSpeaker(Console& console);
  ~LinuxSpeaker() override;
  LinuxSpeaker(const LinuxSpeaker&) = delete;
  LinuxSpeaker& operator=(const LinuxSpeaker&) = delete;

  void tone(int hz, int ms) override;
  void silence() override;

 private:
  void sound(int hz);

  Console& console_;
  int eventFd_ = -1;
  bool virtualConsole_ = false;
  bool terminal_ = false;
};

}  // namespace bib
