#pragma once
// An output file written under a new name beside the one it is to have and
// moved over that name only once it is complete and on the disk, so that
// until then the file of that name, if there is one, stays as it was. A run
// that fails destroys the sink unclosed, which removes the new file; an
// interrupt removes it too (interrupt_cleanup.h).

#include <sys/stat.h>

#include <optional>
#include <string>

#include "common/byte_stream.h"
#include "common/posix_files.h"

namespace bib {

class ReplacingSink final : public ByteSink {
 public:
  // `target` is the path the file is to have, not a symbolic link; `existing`
  // the file there now, whose mode, owner and group the new one takes, or
  // none for a name that is new, which gets the mode a file created there
  // gets. `name` is the output's name as the user gave it, for the messages.
  // Throws DosError when no new file can be made in the target's folder.
  ReplacingSink(std::string target, const std::optional<struct stat>& existing, std::string name);
  ~ReplacingSink() override;
  ReplacingSink(const ReplacingSink&) = delete;
  ReplacingSink& operator=(const ReplacingSink&) = delete;

  void write(std::string_view data) override { sink_->write(data); }
  // Puts the new file on the disk and moves it over the target.
  void close() override;
  // A name that was new becomes an empty file; an existing file stays as it
  // was and the new one goes.
  void leaveUnwritten() override;

 private:
  void takeOver(const struct stat& existing);
  void discard();

  std::string target_;
  std::string name_;
  std::string temporary_;
  bool replaces_;
  int fd_ = -1;
  int pendingSlot_ = -1;
  std::optional<FdSink> sink_;
  // The new file is in place, or gone.
  bool settled_ = false;
};

}  // namespace bib
