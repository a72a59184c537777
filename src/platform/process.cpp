// Child processes through posix_spawn.
#include "platform/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/encoding.h"
#include "platform/paths.h"

extern char** environ;

namespace rv::platform {
namespace {

constexpr int kLostStatus = -1;  // the child was reaped elsewhere; its status is unknown

void set_error(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A drive letter or a separator (outside double-byte characters) makes a program path;
// anything else is a command name for PATH.
bool is_program_path(std::string_view command) {
  if (command.size() >= 2 && command[1] == ':') return true;
  for (std::size_t i = 0; i < command.size(); ++i) {
    const auto b = static_cast<unsigned char>(command[i]);
    if (is_cp932_lead(b)) {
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
  int configure(const std::string& host_cwd) {
    sigset_t none, defaults;
    sigemptyset(&none);
    sigfillset(&defaults);
    sigdelset(&defaults, SIGKILL);
    sigdelset(&defaults, SIGSTOP);
    int err = posix_spawn_file_actions_addchdir_np(&actions_, host_cwd.c_str());
    if (!err) err = posix_spawn_file_actions_addclosefrom_np(&actions_, 3);
    if (!err) err = posix_spawnattr_setsigmask(&attr_, &none);
    if (!err) err = posix_spawnattr_setsigdefault(&attr_, &defaults);
    if (!err) err = posix_spawnattr_setpgroup(&attr_, 0);
    if (!err) {
      err = posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    }
    return err;
  }

  const posix_spawn_file_actions_t* actions() const { return &actions_; }
  const posix_spawnattr_t* attr() const { return &attr_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attr_;
};

}  // namespace

std::optional<Process> spawn_process(const std::vector<std::string>& argv, std::string_view working_folder,
                                     std::string* error) {
  if (argv.empty()) {
    set_error(error, "no program to start");
    return std::nullopt;
  }
  std::optional<std::string> command = host_command(argv[0], error);
  if (!command) return std::nullopt;
  std::optional<std::filesystem::path> cwd =
      host_path(working_folder.empty() ? std::string_view(current_folder()) : working_folder, error);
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
  std::vector<char*> c_args;
  for (std::string& arg : args) c_args.push_back(arg.data());
  c_args.push_back(nullptr);

  SpawnSetup setup;
  int err = setup.configure(cwd->string());
  pid_t pid = -1;
  if (!err) {
    err = is_program_path(argv[0])
              ? posix_spawn(&pid, c_args[0], setup.actions(), setup.attr(), c_args.data(), environ)
              : posix_spawnp(&pid, c_args[0], setup.actions(), setup.attr(), c_args.data(), environ);
  }
  if (err) {
    set_error(error, "cannot start " + in_quotes(argv[0]) + " in " +
                         in_quotes(working_folder.empty() ? std::string_view(current_folder()) : working_folder) +
                         ": " + std::strerror(err));
    return std::nullopt;
  }
  return Process(pid);
}

Process::~Process() {
  if (pid_ > 0 && !ended_) reap(WNOHANG);
}

Process::Process(Process&& other) noexcept : pid_(other.pid_), ended_(other.ended_), status_(other.status_) {
  other.pid_ = -1;
}

Process& Process::operator=(Process&& other) noexcept {
  if (this != &other) {
    if (pid_ > 0 && !ended_) reap(WNOHANG);
    pid_ = other.pid_;
    ended_ = other.ended_;
    status_ = other.status_;
    other.pid_ = -1;
  }
  return *this;
}

bool Process::reap(int options) {
  if (pid_ <= 0) return false;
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

bool Process::running() { return pid_ > 0 && !reap(WNOHANG); }

std::optional<int> Process::exit_code() {
  if (pid_ <= 0 || !reap(WNOHANG)) return std::nullopt;
  if (status_ == kLostStatus) return -1;
  if (WIFEXITED(status_)) return WEXITSTATUS(status_);
  if (WIFSIGNALED(status_)) return 128 + WTERMSIG(status_);
  return -1;
}

void Process::terminate(std::chrono::milliseconds grace) {
  if (!running()) return;
  // The child leads its own group; signalling the group reaches what it started too.
  if (::kill(-pid_, SIGTERM) != 0) ::kill(pid_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + grace;
  while (std::chrono::steady_clock::now() < deadline) {
    if (reap(WNOHANG)) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (::kill(-pid_, SIGKILL) != 0) ::kill(pid_, SIGKILL);
  reap(0);
}

int Process::wait() {
  if (pid_ <= 0) return -1;
  reap(0);
  return exit_code().value_or(-1);
}

}  // namespace rv::platform
