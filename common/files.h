#pragma once
// Opening and creating DOS text files by the name the user typed. An empty
// name is the standard input when read and the standard output when written.

#include <memory>
#include <string>

#include "common/buffered_input.h"
#include "common/text_reader.h"
#include "common/text_writer.h"

namespace bib {

class InputFile {
 public:
  // A file of its own: the source is owned and buffered here.
  explicit InputFile(std::unique_ptr<ByteSource> source)
      : owned_(std::move(source)),
        ownBuffer_(std::make_unique<BufferedInput>(*owned_)),
        reader_(*ownBuffer_) {}
  // The standard input, whose buffer the console shares.
  explicit InputFile(BufferedInput& shared) : reader_(shared) {}

  TextReader& reader() { return reader_; }
  void close() {
    if (owned_) owned_->close();
  }

 private:
  std::unique_ptr<ByteSource> owned_;
  std::unique_ptr<BufferedInput> ownBuffer_;
  TextReader reader_;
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
  // Ends without what was written: a name that was new is left an empty
  // file, an existing file keeps what it held.
  void leaveUnwritten() {
    if (owned_) owned_->leaveUnwritten();
  }

 private:
  std::unique_ptr<ByteSink> owned_;
  std::unique_ptr<TextWriter> writer_;
  TextWriter* shared_ = nullptr;
};

class Files {
 public:
  virtual ~Files() = default;
  // Throws DosError when the file cannot be opened.
  virtual std::unique_ptr<InputFile> openInput(const std::string& name) = 0;
  // A file of that name keeps what it holds until the output is closed,
  // and is replaced then (a device or a pipe is written at once). Throws
  // DosError.
  virtual std::unique_ptr<OutputFile> createOutput(const std::string& name) = 0;
};

}  // namespace bib
