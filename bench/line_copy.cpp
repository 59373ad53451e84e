// The physical limit of a program that works one line at a time: read each
// CR LF line of a file with a 64 KiB buffer and write it out again.
//
//   line_copy INPUT OUTPUT

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

class Output {
 public:
  explicit Output(int fd) : fd_(fd) { buffer_.reserve(kBufferSize); }
  bool write(const char* bytes, std::size_t n) {
    if (buffer_.size() + n > kBufferSize && !flush()) return false;
    buffer_.insert(buffer_.end(), bytes, bytes + n);
    return true;
  }
  bool flush() {
    std::size_t done = 0;
    while (done < buffer_.size()) {
      const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
    return true;
  }

 private:
  int fd_;
  std::vector<char> buffer_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: line_copy INPUT OUTPUT\n");
    return 64;
  }
  const int in = ::open(argv[1], O_RDONLY);
  const int out = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in < 0 || out < 0) {
    std::perror("line_copy");
    return 1;
  }
  std::vector<char> buffer(kBufferSize);
  std::vector<char> line;  // one line at a time, as the programs hold it
  Output output(out);
  bool lfMayFollow = false;  // a CR ended the last buffer
  for (;;) {
    const ssize_t n = ::read(in, buffer.data(), buffer.size());
    if (n < 0) return 1;
    if (n == 0) break;
    const char* next = buffer.data();
    const char* end = next + n;
    if (lfMayFollow && *next == '\n') ++next;
    lfMayFollow = false;
    while (next < end) {
      const char* cr = static_cast<const char*>(std::memchr(next, '\r', static_cast<std::size_t>(end - next)));
      const char* stop = cr ? cr : end;
      line.insert(line.end(), next, stop);
      next = stop;
      if (cr) {
        ++next;
        if (next == end) lfMayFollow = true;
        if (next < end && *next == '\n') ++next;
        line.push_back('\r');
        line.push_back('\n');
        if (!output.write(line.data(), line.size())) return 1;
        line.clear();
      }
    }
  }
  if (!line.empty() && !output.write(line.data(), line.size())) return 1;
  return output.flush() && ::close(out) == 0 ? 0 : 1;
}
