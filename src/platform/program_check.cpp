/*
 * Two separate steps for a program named by the user. locate_program() turns the text into a host
 * path, resolves its links and then tests the real file, so that later steps work on the file that
 * was tested. run_with_time_limit() starts an argument vector in a temporary folder with its
 * output going into a pipe, and one loop reads that pipe, looks for the end of the child, calls
 * the caller's function and watches the limit. The child leads its own process group, which is
 * killed before the folder is deleted on return.
 */
#include "platform/program_check.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/paths.h"
#include "platform/process.h"

extern char** environ;

namespace rv::platform {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxOutput = 64 * 1024;

void tell(std::string* problem, const std::string& text) {
  if (problem) *problem = text;
}

bool names_a_path(std::string_view text) {
  return text.find('\\') != std::string_view::npos || text.find('/') != std::string_view::npos ||
         (text.size() >= 2 && text[1] == ':');
}

// The first entry `name` in the absolute folders of $PATH.
std::optional<fs::path> on_path(const std::string& name) {
  // Existence is enough here: the first entry found is taken even if it cannot be run, and
  // locate_program() then refuses it instead of searching on.
  for (const fs::path& dir : path_folders(std::getenv("PATH"), true)) {
    std::error_code ec;
    if (fs::exists(dir / name, ec)) return dir / name;
  }
  return std::nullopt;
}

// `path` must already be canonical; the folder is resolved here so that both compare alike. Whole
// path parts are compared: for the folder /w/a, /w/a/p gives "p" and is inside, while /w/ab/p
// gives "../ab/p" and is not.
bool inside(const fs::path& path, const fs::path& folder) {
  if (folder.empty()) return false;
  std::error_code ec;
  const fs::path real_folder = fs::weakly_canonical(folder, ec);
  if (ec) return false;
  const fs::path rel = path.lexically_relative(real_folder);
  return !rel.empty() && *rel.begin() != "..";
}

class PrivateFolder {
 public:
  PrivateFolder() {
    std::error_code ec;
    // mkdtemp writes the name it chose over the X's in place. If either step fails `path_` stays
    // empty, which the caller tests.
    std::string pattern = (fs::temp_directory_path(ec) / "rodaruvur-check-XXXXXX").string();
    if (!ec && ::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~PrivateFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Starts the program with its output into `out_fd`, in a process group of its own.
pid_t start(const std::vector<std::string>& host_argv, const fs::path& cwd, int out_fd, std::string* error) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attr);
  int err = posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  // A program that reads its input meets the end at once instead of waiting for someone to type.
  if (!err) err = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // The copies made by dup2 stay open across the exec although the pipe itself is close-on-exec.
  if (!err) err = posix_spawn_file_actions_adddup2(&actions, out_fd, 1);
  if (!err) err = posix_spawn_file_actions_adddup2(&actions, out_fd, 2);
  if (!err) err = posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  if (!err) err = set_child_attributes(&attr);
  std::vector<std::string> args = host_argv;
  std::vector<char*> c_args;
  for (std::string& a : args) c_args.push_back(a.data());
  c_args.push_back(nullptr);
  pid_t pid = -1;
  if (!err) err = posix_spawn(&pid, c_args[0], &actions, &attr, c_args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (err) {
    if (error) *error = "cannot start " + host_argv[0] + ": " + std::strerror(err);
    return -1;
  }
  return pid;
}

// Reads what is there without waiting longer than `wait_ms`; false at the end of the output.
bool read_some(int fd, std::string& out, int wait_ms) {
  pollfd p{fd, POLLIN, 0};
  // A timeout or an interrupted poll is not the end of the output, so it returns true.
  if (::poll(&p, 1, wait_ms) <= 0) return true;
  char buffer[4096];
  const ssize_t n = ::read(fd, buffer, sizeof buffer);
  if (n <= 0) return n < 0 && (errno == EAGAIN || errno == EINTR);
  // With 65000 bytes kept and 4096 read, 536 are added. At the cap the bytes are still read and
  // dropped, so that the program does not block on a full pipe.
  const std::size_t room = kMaxOutput - std::min(out.size(), kMaxOutput);
  out.append(buffer, std::min(static_cast<std::size_t>(n), room));
  return true;
}

int status_code(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

std::optional<fs::path> locate_program(std::string_view program_text, const fs::path& excluded_folder,
                                       std::string* problem) {
  std::string text(program_text);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
  if (text.empty()) {
    tell(problem, "no program is named");
    return std::nullopt;
  }
  std::optional<fs::path> host;
  if (names_a_path(text)) {
    std::string error;
    host = host_path(text, &error);
    if (!host) {
      tell(problem, error);
      return std::nullopt;
    }
  } else {
    const std::optional<std::string> name = cp932_to_utf8_exact(text);
    if (name) host = on_path(*name);
    if (!host) {
      tell(problem, text + " is not found in the folders of PATH");
      return std::nullopt;
    }
  }
  std::error_code ec;
  // Links are followed before the tests, so a link elsewhere that leads into the excluded folder
  // is refused as well.
  const fs::path real = fs::canonical(*host, ec);
  if (ec) {
    tell(problem, host->string() + " does not exist");
    return std::nullopt;
  }
  struct stat st {};
  if (::stat(real.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    tell(problem, real.string() + " is not a file");
    return std::nullopt;
  }
  if (::access(real.c_str(), X_OK) != 0) {
    tell(problem, real.string() + " is not executable");
    return std::nullopt;
  }
  if (inside(real, excluded_folder)) {
    tell(problem, real.string() + " lies in the work folder; programs are not taken from there");
    return std::nullopt;
  }
  return real;
}

TimedRun run_with_time_limit(const std::vector<std::string>& host_argv, std::chrono::milliseconds limit,
                             const std::function<void()>& pump) {
  TimedRun run;
  if (host_argv.empty()) {
    run.error = "no program to start";
    return run;
  }
  PrivateFolder folder;
  if (folder.path().empty()) {
    run.error = "no private folder for the check could be made";
    return run;
  }
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    run.error = std::string("no pipe: ") + std::strerror(errno);
    return run;
  }
  // This process closes its write end right after the start; while it stayed open, the pipe would
  // never report its end.
  const pid_t pid = start(host_argv, folder.path(), fds[1], &run.error);
  ::close(fds[1]);
  if (pid < 0) {
    ::close(fds[0]);
    return run;
  }
  run.started = true;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  bool ended = false, open = true;
  while (!ended) {
    // The read paces the loop with its 50 ms wait; once the output has ended, the sleep takes
    // over.
    if (open) open = read_some(fds[0], run.output, 50);
    else ::usleep(50 * 1000);
    if (::waitpid(pid, &status, WNOHANG) == pid) ended = true;
    if (pump) pump();
    // The limit is tested after the child was looked for, so one that has just ended is not
    // reported as timed out.
    if (!ended && std::chrono::steady_clock::now() >= deadline) {
      run.timed_out = true;
      ::kill(-pid, SIGTERM);
      // Twenty waits of 50 ms give the program about a second to end after SIGTERM. If it is
      // collected here, the later waitpid fails and `status` keeps the value already read.
      for (int i = 0; i < 20 && ::waitpid(pid, &status, WNOHANG) != pid; ++i) ::usleep(50 * 1000);
      ::kill(-pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      ended = true;
    }
  }
  ::kill(-pid, SIGKILL);  // whatever it left running in its group
  // Takes what is still in the pipe without waiting. read_some() also returns true when nothing is
  // there, so the poll inside is what ends the loop while the pipe is still open.
  while (open && read_some(fds[0], run.output, 0) && run.output.size() < kMaxOutput) {
    pollfd p{fds[0], POLLIN, 0};
    if (::poll(&p, 1, 0) <= 0) break;
  }
  ::close(fds[0]);
  run.exit_code = status_code(status);
  return run;
}

}  // namespace rv::platform
