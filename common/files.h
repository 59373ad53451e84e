#pragma once
// Opening and creating DOS text files by the name the user typed. An empty
// name is the standard input when read and the standard output when written.

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/buffered_input.h"
#include "common/text_reader.h"
#include "common/text_writer.h"

namespace bib {

// Which file a name led to, so an output that names an input is recognised
// however it is spelt.
struct FileIdentity {
  dev_t device;
  ino_t inode;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

class InputFile {
 public:
  // A file of its own: the source is owned and buffered here.
  InputFile(std::unique_ptr<ByteSource> source, std::optional<FileIdentity> identity)
      : owned_(std::move(source)),
        ownBuffer_(std::make_unique<BufferedInput>(*owned_)),
        reader_(*ownBuffer_),
        identity_(identity) {}
  // The standard input, whose buffer the console shares; its identity when
  // it is a file.
  InputFile(BufferedInput& shared, std::optional<FileIdentity> identity)
      : reader_(shared), identity_(identity) {}

  TextReader& reader() { return reader_; }
  const std::optional<FileIdentity>& identity() const { return identity_; }
  void close() {
    if (owned_) owned_->close();
  }

 private:
  std::unique_ptr<ByteSource> owned_;
  std::unique_ptr<BufferedInput> ownBuffer_;
  TextReader reader_;
  std::optional<FileIdentity> identity_;
};

class OutputFile {
 public:
  explicit OutputFile(std::unique_ptr<ByteSink> sink)
      : owned_(std::move(sink)), writer_(std::make_unique<TextWriter>(*owned_)) {}
  // The standard output, whose writer the console shares.
  explicit OutputFile(TextWriter& shared) : shared_(&shared) {}
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  // The console's writer goes back to it as it was.
  ~OutputFile() {
    if (shared_) shared_->useDos();
  }

  TextWriter& writer() { return shared_ ? *shared_ : *writer_; }
  // The file is written as UTF-8 (text_writer.h). For the standard output
  // only until the file is closed: the console's own text stays as it is.
  void useUtf8(const StandIns* standIns) { writer().useUtf8(standIns); }
  // Flushes and closes; an output written beside its final name is moved
  // into place only here.
  void close() {
    if (shared_) {
      shared_->flush();
      shared_->useDos();
      return;
    }
    writer_->close();
  }

 private:
  std::unique_ptr<ByteSink> owned_;
  std::unique_ptr<TextWriter> writer_;
  TextWriter* shared_ = nullptr;
};

struct CreateOptions {
  // Files being read: when the name leads to one of them, the output is
  // written beside it and replaces it only when closed.
  std::vector<FileIdentity> inputs;
  // An existing file keeps its content until the output is closed.
  bool keepExistingUntilClose = false;
};

class Files {
 public:
  virtual ~Files() = default;
  // Throws DosError when the file cannot be opened.
  virtual std::unique_ptr<InputFile> openInput(const std::string& name) = 0;
  // Replaces an existing file of that name. Throws DosError.
  virtual std::unique_ptr<OutputFile> createOutput(const std::string& name,
                                                   const CreateOptions& options = {}) = 0;
};

}  // namespace bib
