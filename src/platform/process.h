// Starting programs without waiting for them.
//
// Programs start through posix_spawn with an argument vector, never through a shell: each
// argument reaches the program as one argument, its text only converted from CP932 to UTF-8.
// The child runs in a process group of its own (so terminate() also ends what it started),
// with default signal handling, an empty signal mask, and no descriptors beyond 0, 1 and 2.
#pragma once

#include <spawn.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rv::platform {

class Process {
 public:
  Process() = default;
  // A child still running is left running; one that has ended is reaped.
  ~Process();
  Process(Process&& other) noexcept;
  Process& operator=(Process&& other) noexcept;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t pid() const { return pid_; }
  // True while the child runs (checks without waiting).
  bool running();
  // The exit status once the child has ended: its exit code, or 128 + the signal that ended
  // it. nullopt while it runs (or when there is no child).
  std::optional<int> exit_code();
  // Asks the child's process group to end (SIGTERM), kills it (SIGKILL) when it has not
  // ended within `grace`, and reaps the child; returns once no member of the group runs
  // (after a kill, at most another `grace` later).
  void terminate(std::chrono::milliseconds grace = std::chrono::milliseconds(2000));
  // Waits for the child to end and returns exit_code(); -1 when there is no child.
  int wait();

 private:
  friend std::optional<Process> spawn_host_process(const std::vector<std::string>&, const std::string&,
                                                   const std::vector<std::string>*, std::string*, int);
  explicit Process(pid_t pid) : pid_(pid) {}
  bool reap(int options);  // waitpid; true when the child has ended and its status is kept

  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
};

// Starts argv[0] with the arguments argv[1..] (CP932 program text) in `working_folder`
// (a program path; empty means current_folder()). argv[0] is a program path when it holds a
// drive letter or a separator, otherwise a command name looked up on PATH. Fails, with a
// message naming the program, when a path cannot be mapped, an argument is not valid CP932,
// or the program cannot be started.
std::optional<Process> spawn_process(const std::vector<std::string>& argv, std::string_view working_folder,
                                     std::string* error = nullptr);

// The first executable regular file `name` in the folders of a PATH-style list, or nullopt.
// The folders of a PATH-style list, in order, empty entries left out; with absolute_only the
// relative entries (which would search the current folder) are left out too.
std::vector<std::filesystem::path> path_folders(const char* path_list, bool absolute_only);

std::optional<std::filesystem::path> find_on_path(const std::string& name, const char* path_list);

// Starts a program given in host form: host_argv[0] is the program's host path (no PATH
// search), every argument reaches it byte for byte, host_cwd is its host working folder and
// `environment` its whole environment as NAME=VALUE entries (nullptr: this program's own).
// With `output_fd` (an open file) its standard output and errors go into that file. The
// child starts as spawn_process() starts it.
std::optional<Process> spawn_host_process(const std::vector<std::string>& host_argv, const std::string& host_cwd,
                                          const std::vector<std::string>* environment,
                                          std::string* error = nullptr, int output_fd = -1);

// Whether a process of the process group `group` still runs. A member that has ended and only
// waits to be collected by its parent (a zombie) does not run.
bool group_running(pid_t group);

// The attributes every started child gets: no blocked signal, every signal but SIGKILL and
// SIGSTOP at its default, and a process group of its own. Returns 0 or an errno value.
int set_child_attributes(posix_spawnattr_t* attr);

}  // namespace rv::platform
