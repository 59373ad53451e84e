/*
 * Plays the console and the files in memory: answers leave the front of a queue and are echoed to
 * the screen, while file names lead to strings in a map.
 */
#include "tests/support/fake_platform.h"

#include "common/dos_error.h"

namespace bib::testing {
namespace {

class MapSink final : public ByteSink {
 public:
  explicit MapSink(std::string& target) : target_(target) {}
  void write(std::string_view data) override { target_.append(data); }

 private:
  // A std::map entry stays in place as others are added, but erasing it while the sink lives would
  // leave this reference dangling.
  std::string& target_;
};

}  // namespace

std::string FakeConsole::readLine() {
  if (answers_.empty()) return {};
  std::string line = answers_.front();
  answers_.pop_front();
  screen_ += line + "\n";  // the echo of the typing
  return line;
}

FileName FakeConsole::readName(std::size_t maxChars) {
  std::string line = readLine();
  // The cut comes after the echo: with maxChars 3, "abcd" gives "abc" but shows whole on the
  // screen.
  line.resize(std::min(line.size(), maxChars));
  return {line, line};
}

std::unique_ptr<InputFile> MemoryFiles::openInput(const std::string& name) {
  const auto found = files.find(name);
  if (found == files.end()) throw DosError{dos::kFileNotFound, Operation::open};
  return std::make_unique<InputFile>(std::make_unique<MemorySource>(found->second));
}

std::unique_ptr<OutputFile> MemoryFiles::createOutput(const std::string& name) {
  std::string& target = files[name];
  target.clear();
  return std::make_unique<OutputFile>(std::make_unique<MapSink>(target));
}

}  // namespace bib::testing
