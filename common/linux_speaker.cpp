/*
 * The constructor finds out what can sound, and sound() then tries the event device, the virtual
 * console and the bell in turn. tone() leaves its sound on when it returns, so a caller ends a
 * series with silence(), a sound of 0 Hz.
 */
#include "common/linux_speaker.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/input.h>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace bib {
namespace {

constexpr long kTimerClock = 1193180;  // the PC's timer input, in Hz

// The speaker's event device, if the kernel offers one we may write to.
int openSpeakerDevice() {
  const char* directory = "/dev/input/by-path";
  DIR* dir = ::opendir(directory);
  if (dir == nullptr) return -1;
  int fd = -1;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() > 5 && name.compare(name.size() - 5, 5, "-spkr") == 0) {
      fd = ::open((std::string(directory) + "/" + name).c_str(), O_WRONLY | O_CLOEXEC);
      if (fd >= 0) break;
    }
  }
  ::closedir(dir);
  return fd;
}

}  // namespace

LinuxSpeaker::LinuxSpeaker(Console& console) : console_(console) {
  terminal_ = ::isatty(STDOUT_FILENO) == 1;
  eventFd_ = openSpeakerDevice();
  if (eventFd_ < 0 && terminal_) {
    // KDGETMODE answers only on a virtual console.
    int mode = 0;
    virtualConsole_ = ::ioctl(STDOUT_FILENO, KDGETMODE, &mode) == 0;
  }
}

LinuxSpeaker::~LinuxSpeaker() {
  if (eventFd_ >= 0) ::close(eventFd_);
}

void LinuxSpeaker::sound(int hz) {
  if (eventFd_ >= 0) {
    input_event event{};
    event.type = EV_SND;
    event.code = SND_TONE;
    event.value = hz;
    // A failed write falls through to the bell: with a device open, the constructor did not probe
    // for a virtual console.
    if (::write(eventFd_, &event, sizeof event) == sizeof event) return;
  }
  // KIOCSOUND takes a period in timer ticks, not Hz: 440 Hz gives 1193180 / 440 = 2711, and 0
  // stops the tone.
  if (virtualConsole_) {
    ::ioctl(STDOUT_FILENO, KIOCSOUND, hz > 0 ? kTimerClock / hz : 0);
    return;
  }
  if (terminal_ && hz > 0) {
    console_.write("\a");
    console_.flush();
  }
}

void LinuxSpeaker::tone(int hz, int ms) {
  // Text written so far must show before the wait, not after it.
  console_.flush();
  sound(hz);
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void LinuxSpeaker::silence() { sound(0); }

}  // namespace bib
