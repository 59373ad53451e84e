// CPU seconds (user + system) and peak resident memory of one shell command
// and everything it starts, with microsecond resolution: GNU time prints
// hundredths, too coarse for the runs on small inputs.
//
//   cpu_time COMMAND        prints "SECONDS PEAK_KIB" on standard error
//
// The command runs under /bin/sh -c with its standard output sent to
// /dev/null; it must end with status 0.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace {

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cpu_time COMMAND\n");
    return 64;
  }
  const pid_t child = ::fork();
  if (child < 0) {
    std::perror("cpu_time: fork");
    return 1;
  }
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, STDOUT_FILENO);
    ::execl("/bin/sh", "sh", "-c", argv[1], static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (::wait4(child, &status, 0, &usage) != child) {
    std::perror("cpu_time: wait4");
    return 1;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "cpu_time: command failed: %s\n", argv[1]);
    return 1;
  }
  // The child's figures include its own waited-for children; ru_maxrss is
  // the largest of the processes, in KiB.
  std::fprintf(stderr, "%.6f %ld\n", seconds(usage.ru_utime) + seconds(usage.ru_stime),
               usage.ru_maxrss);
  return 0;
}
