// Runs the built program as a user does: no shell in between, its own environment, standard
// output and error kept, and a time limit after which it is stopped (a hang is a failure).
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace rv_test {

struct ProgramRun {
  int exit_code = -1;
  bool timed_out = false;
  std::string out, err;
};

inline std::string read_all(int fd) {
  std::string text;
  std::array<char, 4096> buf;
  ssize_t n;
  while ((n = read(fd, buf.data(), buf.size())) > 0) text.append(buf.data(), static_cast<std::size_t>(n));
  close(fd);
  return text;
}

// The environment of this process with `changes` applied.
inline std::vector<std::string> environment_with(const std::map<std::string, std::string>& changes) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    if (!changes.count(entry.substr(0, entry.find('=')))) env.push_back(entry);
  }
  for (const auto& [name, value] : changes) env.push_back(name + "=" + value);
  return env;
}

// A started program; finish() waits for it (up to the limit) and collects its output, which
// goes to temporary files so that no pipe can fill up.
class StartedProgram {
 public:
  StartedProgram(const std::vector<std::string>& args, const std::map<std::string, std::string>& env_changes = {}) {
    std::vector<char*> argv{const_cast<char*>(RV_BINARY)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::vector<std::string> env = environment_with(env_changes);
    std::vector<char*> envp;
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    out_ = std::tmpfile();
    err_ = std::tmpfile();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(out_), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(err_), STDERR_FILENO);
    spawned_ = posix_spawn(&pid_, RV_BINARY, &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_TRUE(spawned_);
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;
  ~StartedProgram() {
    if (out_) std::fclose(out_);
    if (err_) std::fclose(err_);
  }

  pid_t pid() const { return pid_; }

  ProgramRun finish(std::chrono::seconds limit = std::chrono::seconds(60)) {
    ProgramRun run;
    if (spawned_) {
      const auto deadline = std::chrono::steady_clock::now() + limit;
      int status = 0;
      pid_t done = 0;
      while ((done = waitpid(pid_, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (done == 0) {
        run.timed_out = true;
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
      } else if (done == pid_ && WIFEXITED(status)) {
        run.exit_code = WEXITSTATUS(status);
      }
    }
    run.out = collect(out_);
    run.err = collect(err_);
    return run;
  }

 private:
  static std::string collect(FILE* f) {
    std::rewind(f);
    return read_all(dup(fileno(f)));
  }

  pid_t pid_ = 0;
  bool spawned_ = false;
  FILE* out_ = nullptr;
  FILE* err_ = nullptr;
};

inline ProgramRun run_program(const std::vector<std::string>& args,
                              const std::map<std::string, std::string>& env_changes = {},
                              std::chrono::seconds limit = std::chrono::seconds(60)) {
  StartedProgram program(args, env_changes);
  return program.finish(limit);
}

}  // namespace rv_test
