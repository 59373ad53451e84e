#pragma once
// Files on Linux: open(2), read(2), write(2), each result checked and every
// failure turned into its DOS error number.

#include <string>

#include "common/files.h"

namespace bib {

// `name` is the file's name as the user gave it, for the messages of a
// batch run.
class FdSource final : public ByteSource {
 public:
  FdSource(int fd, bool owned, std::string name = {})
      : fd_(fd), owned_(owned), name_(std::move(name)) {}
  ~FdSource() override;
  std::size_t read(unsigned char* buffer, std::size_t size) override;
  void close() override;

 private:
  int fd_;
  bool owned_;
  std::string name_;
};

class FdSink final : public ByteSink {
 public:
  FdSink(int fd, bool owned, std::string name = {})
      : fd_(fd), owned_(owned), name_(std::move(name)) {}
  ~FdSink() override;
  void write(std::string_view data) override;
  void close() override;

 private:
  int fd_;
  bool owned_;
  std::string name_;
};

// An output that is a regular file, or a name no file has yet, is written
// beside its name and replaces it only when closed (replacing_sink.h),
// through any symbolic links to the file they lead to. The standard output,
// a device, a pipe or any other file that is not regular is written as it
// is.
class PosixFiles final : public Files {
 public:
  PosixFiles(BufferedInput& standardInput, TextWriter& standardOutput)
      : standardInput_(standardInput), standardOutput_(standardOutput) {}

  std::unique_ptr<InputFile> openInput(const std::string& name) override;
  std::unique_ptr<OutputFile> createOutput(const std::string& name) override;

 private:
  BufferedInput& standardInput_;
  TextWriter& standardOutput_;
};

}  // namespace bib
