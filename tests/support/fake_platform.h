#pragma once
// Stand-ins for the console, the speaker and the file system, so a whole run
// can be played in memory: scripted answers in, the screen and the files out.

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/platform.h"

namespace bib::testing {

class FakeConsole final : public Console {
 public:
  explicit FakeConsole(std::vector<std::string> answers = {})
      : answers_(answers.begin(), answers.end()) {}

  void clearScreen() override { screen_ += "<clear>"; }
  void write(std::string_view text) override { screen_.append(text); }
  void lineEnd() override { screen_ += "\r\n"; }
  std::string readLine() override;
  FileName readName(std::size_t maxChars) override;
  void flush() override {}

  const std::string& screen() const { return screen_; }

 private:
  std::deque<std::string> answers_;
  std::string screen_;
};

class FakeSpeaker final : public Speaker {
 public:
  void tone(int hz, int ms) override { events_.push_back({hz, ms}); }
  void silence() override { events_.push_back({0, 0}); }
  // Each tone as (hz, ms); a silence as (0, 0).
  const std::vector<std::pair<int, int>>& events() const { return events_; }

 private:
  std::vector<std::pair<int, int>> events_;
};

// Files held in a map from name to content. A name that is not there cannot
// be opened (error 2); a created file shows its bytes as they are written.
class MemoryFiles final : public Files {
 public:
  std::map<std::string, std::string> files;

  std::unique_ptr<InputFile> openInput(const std::string& name) override;
  std::unique_ptr<OutputFile> createOutput(const std::string& name) override;
};

// A console, a speaker and files wired into one Platform.
struct FakePlatform {
  explicit FakePlatform(std::vector<std::string> answers) : console(std::move(answers)) {}
  FakeConsole console;
  FakeSpeaker speaker;
  MemoryFiles files;
  Platform platform() { return {console, speaker, files}; }
};

}  // namespace bib::testing
