#pragma once
// The PC speaker: a tone of a frequency for a time, then silence.

namespace bib {

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Sounds `hz` and returns after `ms` milliseconds, still sounding.
  virtual void tone(int hz, int ms) = 0;
  virtual void silence() = 0;
};

}  // namespace bib
