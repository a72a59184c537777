// Runs the built program and checks its answers on the command line.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct ProgramRun {
  int exit_code = -1;
  std::string out, err;
};

std::string read_all(int fd) {
  std::string text;
  std::array<char, 4096> buf;
  ssize_t n;
  while ((n = read(fd, buf.data(), buf.size())) > 0) text.append(buf.data(), n);
  close(fd);
  return text;
}

// Runs RV_BINARY with the arguments, no shell in between. Standard error goes to a
// temporary file so that neither pipe can fill up while the other is read.
ProgramRun run_program(const std::vector<std::string>& args) {
  std::vector<char*> argv{const_cast<char*>(RV_BINARY)};
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  int out_pipe[2];
  EXPECT_EQ(pipe(out_pipe), 0);
  FILE* err_file = std::tmpfile();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fileno(err_file), STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out_pipe[0]);
  pid_t pid = 0;
  ProgramRun run;
  const int spawned = posix_spawn(&pid, RV_BINARY, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out_pipe[1]);
  EXPECT_EQ(spawned, 0);
  run.out = read_all(out_pipe[0]);
  int status = 0;
  if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    run.exit_code = WEXITSTATUS(status);
  std::rewind(err_file);
  run.err = read_all(dup(fileno(err_file)));
  std::fclose(err_file);
  return run;
}

TEST(Main, HelpShowsUsage) {
  ProgramRun r = run_program({"--help"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_NE(r.out.find("rodaruvur OUTPUT SCRIPT [LOG]"), std::string::npos) << r.out;
}

TEST(Main, VersionNamesTheProgram) {
  ProgramRun r = run_program({"--version"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "rodaruvur " RV_VERSION "\n");
}

TEST(Main, UnknownOptionIsAUsageError) {
  ProgramRun r = run_program({"--frobnicate"});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("--frobnicate"), std::string::npos) << r.err;
}

TEST(Main, TooManyArgumentsIsAUsageError) {
  ProgramRun r = run_program({"a", "b", "c", "d"});
  EXPECT_EQ(r.exit_code, 2);
}

// An unattended run whose script does not exist ends with a failure status, and its log in
// the work folder says why.
TEST(Main, CommandLineRunOfAMissingScriptFails) {
  char home[] = "/tmp/rv-main-XXXXXX";
  ASSERT_NE(mkdtemp(home), nullptr);
  setenv("XDG_DATA_HOME", home, 1);
  setenv("XDG_RUNTIME_DIR", home, 1);
  ProgramRun r = run_program({"out.dat", "no_such_script.kva", "log.txt"});
  EXPECT_NE(r.exit_code, 0);
  const std::filesystem::path log =
      std::filesystem::path(home) / "rodaruvur" / "c" / "VEVUDUVID" / "log.txt";
  std::ifstream in(log, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("no_such_script"), std::string::npos) << log << ": " << text << r.err;
  std::filesystem::remove_all(home);
}

// The example script of the README runs unattended in the real program: parameters,
// variables, loops, nodes and elements, ending with the closing message.
TEST(Main, ExampleScriptRunsToItsEnd) {
  char home[] = "/tmp/rv-main-XXXXXX";
  ASSERT_NE(mkdtemp(home), nullptr);
  setenv("XDG_DATA_HOME", home, 1);
  setenv("XDG_RUNTIME_DIR", home, 1);
  const std::string script = std::string(RV_FIXTURES) + "/../../examples/plate.kva";
  const std::string log = std::string(home) + "/plate_log.txt";
  ProgramRun r = run_program({std::string(home) + "/plate.inp", script, log});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  std::ifstream in(log, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // CP932: the last element's line and the closing message of the run.
  EXPECT_NE(text.find("\x97\x76\x91\x66\x94\xd4\x8d\x86\x81\x81" "160"), std::string::npos);  // 要素番号＝160
  EXPECT_NE(text.find("\x8f\x49\x97\xb9\x82\xc5\x82\xb7"), std::string::npos);  // 終了です
  std::filesystem::remove_all(home);
}

}  // namespace
