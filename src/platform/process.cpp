// Child processes through posix_spawn.
#include "platform/process.h"

#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/encoding.h"
#include "platform/error_text.h"
#include "platform/paths.h"

// The child gets this program's own environment when spawn_host_process() is given none.
extern char** environ;

namespace rv::platform {
namespace {

constexpr int kLostStatus = -1;  // the child was reaped elsewhere; its status is unknown

// A drive letter or a separator (outside double-byte characters) makes a program path;
// anything else is a command name for PATH.
bool is_program_path(std::string_view command) {
  if (command.size() >= 2 && command[1] == ':') return true;
  for (std::size_t i = 0; i < command.size(); ++i) {
    const auto b = static_cast<unsigned char>(command[i]);
    if (is_cp932_lead(b)) {
      // The second byte of a double-byte character can be 0x5C, the code of a backslash; it is
      // skipped so that a name such as 0x95 0x5C is not taken for a path.
      ++i;
    } else if (b == '\\' || b == '/') {
      return true;
    }
  }
  return false;
}

// The host form of the command: a mapped path, or the name in UTF-8 for a PATH search.
std::optional<std::string> host_command(std::string_view command, std::string* error) {
  if (command.empty()) {
    set_error(error, "no program to start");
    return std::nullopt;
  }
  if (is_program_path(command)) {
    std::optional<std::filesystem::path> host = host_path(command, error);
    if (!host) return std::nullopt;
    return host->string();
  }
  std::optional<std::string> name = cp932_to_utf8_exact(command);
  if (!name) set_error(error, "the program name " + in_quotes(command) + " is not valid CP932");
  return name;
}

// Owns the posix_spawn attribute objects for one start.
class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attr_);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attr_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  // Returns 0 or an errno value.
  int configure(const std::string& host_cwd, int output_fd) {
    // The child carries these actions out in the order they are added: closing from 3 up has to
    // come after the copies, or `output_fd` would be gone before it became 1 and 2. The first
    // failing call stops the rest, and its error is returned.
    int err = posix_spawn_file_actions_addchdir_np(&actions_, host_cwd.c_str());
    if (!err && output_fd >= 0) err = posix_spawn_file_actions_adddup2(&actions_, output_fd, STDOUT_FILENO);
    if (!err && output_fd >= 0) err = posix_spawn_file_actions_adddup2(&actions_, output_fd, STDERR_FILENO);
    if (!err) err = posix_spawn_file_actions_addclosefrom_np(&actions_, 3);
    if (!err) err = set_child_attributes(&attr_);
    return err;
  }

  const posix_spawn_file_actions_t* actions() const { return &actions_; }
  const posix_spawnattr_t* attr() const { return &attr_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attr_;
};

}  // namespace

int set_child_attributes(posix_spawnattr_t* attr) {
  sigset_t none, defaults;
  sigemptyset(&none);
  sigfillset(&defaults);
  // The handling of these two signals cannot be changed, so they are left out of the set.
  sigdelset(&defaults, SIGKILL);
  sigdelset(&defaults, SIGSTOP);
  // A blocked mask and ignored signals outlive an exec, so without these two calls the child would
  // inherit whatever this program has set.
  int err = posix_spawnattr_setsigmask(attr, &none);
  if (!err) err = posix_spawnattr_setsigdefault(attr, &defaults);
  // Group 0 makes the child's own pid the id of its group, which is why terminate() can signal
  // `-pid_`.
  if (!err) err = posix_spawnattr_setpgroup(attr, 0);
  // The values set above take effect only through their flags.
  if (!err) err = posix_spawnattr_setflags(attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
  return err;
}

// The program, the folder and every argument are converted before anything starts, so text that
// cannot be converted leaves no child behind.
std::optional<Process> spawn_process(const std::vector<std::string>& argv, std::string_view working_folder,
                                     std::string* error) {
  if (argv.empty()) {
    set_error(error, "no program to start");
    return std::nullopt;
  }
  std::optional<std::string> command = host_command(argv[0], error);
  if (!command) return std::nullopt;
  const std::string_view folder = working_folder.empty() ? std::string_view(current_folder()) : working_folder;
  std::optional<std::filesystem::path> cwd = host_path(folder, error);
  if (!cwd) return std::nullopt;

  std::vector<std::string> args{*command};
  for (std::size_t i = 1; i < argv.size(); ++i) {
    std::optional<std::string> arg = cp932_to_utf8_exact(argv[i]);
    if (!arg) {
      set_error(error, "argument " + std::to_string(i) + " for " + in_quotes(argv[0]) + " is not valid CP932");
      return std::nullopt;
    }
    args.push_back(std::move(*arg));
  }
  // posix_spawn does no PATH search of its own, so a bare name is replaced by the file found. An
  // unset PATH counts as an empty list and ends in the same message as a missing program.
  if (!is_program_path(argv[0])) {
    std::optional<std::filesystem::path> found = find_on_path(*command, std::getenv("PATH"));
    if (!found) {
      set_error(error, "cannot start " + in_quotes(argv[0]) + " in " + in_quotes(folder) + ": " + std::strerror(ENOENT));
      return std::nullopt;
    }
    args[0] = found->string();
  }
  std::string spawn_error;
  std::optional<Process> p = spawn_host_process(args, cwd->string(), nullptr, &spawn_error);
  if (!p) set_error(error, "cannot start " + in_quotes(argv[0]) + " in " + in_quotes(folder) + ": " + spawn_error);
  return p;
}

// Cuts the list at each colon; the last piece has none after it and ends the loop. "/bin::tools"
// gives "/bin" and "tools", or "/bin" alone with absolute_only. A null list gives no folders.
std::vector<std::filesystem::path> path_folders(const char* path_list, bool absolute_only) {
  std::vector<std::filesystem::path> out;
  std::string_view rest = path_list ? path_list : "";
  while (true) {
    const std::size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    if (!dir.empty() && (!absolute_only || dir[0] == '/')) out.emplace_back(std::string(dir));
    if (colon == std::string_view::npos) return out;
    rest = rest.substr(colon + 1);
  }
}

std::optional<std::filesystem::path> find_on_path(const std::string& name, const char* path_list) {
  for (const std::filesystem::path& dir : path_folders(path_list, false)) {
    const std::filesystem::path candidate = dir / name;
    std::error_code ec;
    // A folder can pass the X_OK test too, so the entry must also be a regular file. The error
    // code keeps a missing entry from throwing; the search just goes on.
    if (std::filesystem::is_regular_file(candidate, ec) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

std::optional<Process> spawn_host_process(const std::vector<std::string>& host_argv, const std::string& host_cwd,
                                          const std::vector<std::string>* environment, std::string* error,
                                          int output_fd) {
  if (host_argv.empty()) {
    set_error(error, "no program to start");
    return std::nullopt;
  }
  // posix_spawn wants writable `char*` entries ended by a null pointer, so the texts are copied.
  // The pointers lead into `args`, which must not change until the start is done.
  std::vector<std::string> args = host_argv;
  std::vector<char*> c_args;
  for (std::string& arg : args) c_args.push_back(arg.data());
  c_args.push_back(nullptr);
  // Declared outside the branch because `c_env` points into it until posix_spawn returns. An empty
  // `environment` starts the child with no variables at all, unlike nullptr.
  std::vector<std::string> env_copy;
  std::vector<char*> c_env;
  if (environment) {
    env_copy = *environment;
    for (std::string& e : env_copy) c_env.push_back(e.data());
    c_env.push_back(nullptr);
  }
  SpawnSetup setup;
  int err = setup.configure(host_cwd, output_fd);
  pid_t pid = -1;
  // posix_spawn returns its error number instead of setting errno.
  if (!err) err = posix_spawn(&pid, c_args[0], setup.actions(), setup.attr(), c_args.data(), environment ? c_env.data() : environ);
  if (err) {
    set_error(error, std::strerror(err));
    return std::nullopt;
  }
  return Process(pid);
}

Process::~Process() {
  if (pid_ > 0 && !ended_) reap(WNOHANG);
}

Process::Process(Process&& other) noexcept : pid_(other.pid_), ended_(other.ended_), status_(other.status_) {
  // Without a pid the moved-from object no longer reaps a child that now belongs to this one.
  other.pid_ = -1;
}

Process& Process::operator=(Process&& other) noexcept {
  // Assigning an object to itself would otherwise end with `pid_` at -1 and lose the child.
  if (this != &other) {
    if (pid_ > 0 && !ended_) reap(WNOHANG);
    pid_ = other.pid_;
    ended_ = other.ended_;
    status_ = other.status_;
    other.pid_ = -1;
  }
  return *this;
}

// With WNOHANG a result of 0 means the child still runs. Any failure other than an interruption
// counts as ended with its status lost, so that running() cannot stay true for a child that can no
// longer be waited for.
bool Process::reap(int options) {
  if (pid_ <= 0) return false;
  // A collected pid may be given to another process, so it is never waited for a second time; the
  // kept status answers instead.
  if (ended_) return true;
  int status = 0;
  pid_t r;
  do {
    r = ::waitpid(pid_, &status, options);
  } while (r < 0 && errno == EINTR);
  if (r == 0) return false;
  ended_ = true;
  status_ = r == pid_ ? status : kLostStatus;
  return true;
}

// This collects a child that has ended, and the status stays in the object for exit_code().
bool Process::running() { return pid_ > 0 && !reap(WNOHANG); }

std::optional<int> Process::exit_code() {
  if (pid_ <= 0 || !reap(WNOHANG)) return std::nullopt;
  // The marker is not a status from waitpid, so it is kept away from the macros below.
  if (status_ == kLostStatus) return -1;
  if (WIFEXITED(status_)) return WEXITSTATUS(status_);
  // A child ended by SIGKILL (9) gives 137, one ended by SIGTERM (15) gives 143.
  if (WIFSIGNALED(status_)) return 128 + WTERMSIG(status_);
  return -1;
}

bool group_running(pid_t group) {
  // Signal 0 sends nothing and only tests whether the group can be signalled. Zombies still count
  // for it, so a success is checked against /proc below.
  if (group <= 0 || ::kill(-group, 0) != 0) return false;
  DIR* proc = ::opendir("/proc");
  // Without /proc the answer of kill stands, zombies included.
  if (!proc) return true;
  bool running = false;
  while (const dirent* entry = ::readdir(proc)) {
    if (entry->d_name[0] < '1' || entry->d_name[0] > '9') continue;
    std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
    std::string line;
    // A process may end between the listing and this read; it is passed over.
    if (!std::getline(stat, line)) continue;
    // pid (name) state ppid pgrp ...: the name may hold blanks and brackets, so read after its end.
    const std::size_t name_end = line.rfind(')');
    if (name_end == std::string::npos) continue;
    // From "42 (a) b) S 1 40 40" the last bracket leaves " S 1 40 40": state S, parent 1, group
    // 40.
    std::istringstream fields(line.substr(name_end + 1));
    char state = 0;
    long parent = 0, member_of = 0;
    if (fields >> state >> parent >> member_of && member_of == group && state != 'Z' && state != 'X') {
      running = true;
      break;
    }
  }
  ::closedir(proc);
  return running;
}

void Process::terminate(std::chrono::milliseconds grace) {
  if (!running()) return;
  // The child leads its own group; signalling the group reaches what it started too. The
  // group is ended only once every member is gone: a program the child started may still be
  // ending after the child itself has been reaped.
  if (::kill(-pid_, SIGTERM) != 0) ::kill(pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + grace;
  while (std::chrono::steady_clock::now() < deadline) {
    // Both tests are needed: reap() sees only the child itself, while group_running() sees the
    // programs it started.
    if (reap(WNOHANG) && !group_running(pid_)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (::kill(-pid_, SIGKILL) != 0) ::kill(pid_, SIGKILL);
  // This waits until the kill has taken effect, and returns at once if the loop above already
  // collected the child.
  reap(0);
  // What the child started is not ours to wait for, so it can only be polled, and for a limited
  // time.
  const auto killed_by = std::chrono::steady_clock::now() + grace;
  while (group_running(pid_) && std::chrono::steady_clock::now() < killed_by)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

int Process::wait() {
  if (pid_ <= 0) return -1;
  reap(0);
  // After the wait the status is kept, so exit_code() has a value; -1 can also mean that the
  // status was lost.
  return exit_code().value_or(-1);
}

}  // namespace rv::platform
