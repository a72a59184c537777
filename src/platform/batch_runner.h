// The batch runner: carries out a run batch file (the command-processor lines the program
// writes for its solver runs) without any shell.
//
// The runner knows these lines (words in any case, arguments separated by blanks, a double
// quote switching quoting on and off and never part of an argument):
//   empty line                 nothing
//   X:                         a drive letter: the root of that drive when the current folder
//                              lies on another drive
//   set NAME=VALUE             NAME for the programs started after it (a value that is a
//                              program path with a drive is given in host form)
//   cd FOLDER, cd /d FOLDER    the current folder; a folder that does not exist ends the batch
//   del FILE...                deletes the files (a name may hold * and ?); missing ones are
//                              passed over
//   copy FROM TO               copies a file; a missing source ends the batch
//   dir FILE > MARKER          lists FILE into MARKER; a missing FILE ends the batch. A listing
//                              into the completion marker "ktdir.out" is written last, when
//                              every other line has run, so the marker means the run is over
//   timeout N, timeout /t N    waits N seconds
//   if exist FILE LINE         LINE (any of these but set) when FILE exists, else nothing
//   call PROGRAM ARGS...,      starts the program with its arguments and waits for it; a
//   PROGRAM ARGS...            program path without extension may stand for PATH.exe or
//                              PATH.bat; a ".bat" program is run by this runner in turn; a
//                              program that ends with another status than 0 ends the batch
// An argument that is a program path with a drive ("C:\deck\a.inp") reaches the program as
// its host path; any other argument reaches it unchanged. Every other line (other commands
// of the command processor, pipes, redirections, variables written with %) is refused before
// anything runs, with a message naming the file, the line number and the line.
//
// Programs start through posix_spawn, each in a process group of its own with the batch's
// environment and current folder. The runner never blocks: poll() carries the batch on as
// far as it can and returns while a program or a timeout runs.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process.h"

namespace rv::platform {

// One line of a batch file, as the runner understands it.
struct BatchLine {
  enum class Kind { Empty, Drive, Set, Cd, Del, Copy, Dir, Timeout, Program };
  Kind kind = Kind::Empty;
  std::vector<std::string> args;  // CP932; for Program the program first
  std::string target;             // Dir: the file the listing goes into
  std::string condition;          // "if exist FILE": the line runs only when FILE exists
  int number = 0;                 // line number, from 1
  std::string text;               // the line as written
};

// Splits one line; nullopt, with the reason in *error, for a line the runner does not know.
std::optional<BatchLine> parse_batch_line(std::string_view line, std::string* error = nullptr);

// Reads a batch file and checks every line. nullopt, with a message naming the file, the line
// number and the line, when it cannot be read or holds a line the runner does not know.
std::optional<std::vector<BatchLine>> read_batch_file(const std::string& program_path, std::string* error = nullptr);

class BatchRun {
 public:
  BatchRun() = default;
  BatchRun(BatchRun&&) noexcept;
  BatchRun& operator=(BatchRun&&) noexcept;
  ~BatchRun();

  // Reads the batch file and starts it in its own folder. Nothing runs when the file has a
  // line the runner does not know; *error says why.
  static std::optional<BatchRun> start(const std::string& program_path, std::string* error = nullptr);

  // Sends the output of the batch's programs (their standard output and errors), each line
  // as the batch runs it, after the folder it runs in ("C:\VEVUDUVID>ccx ktemp"), and why the
  // batch failed into the file (a program path, made anew and readable by the user alone)
  // instead of this program's own output. False, with the reason, when it cannot be made.
  bool keep_output_in(const std::string& program_path, std::string* error = nullptr);

  // Carries the batch on without blocking. True while it still runs.
  bool poll();
  bool running() const { return state_ == State::Running; }
  // The batch ran to its end, every line succeeding.
  bool succeeded() const { return state_ == State::Done; }
  // Why the batch ended early (CP932, naming the file, the line and what failed).
  const std::string& failure() const { return failure_; }
  // Ends the running program's process group; the batch ends as failed.
  void stop();
  // The process group of the program that runs now, or -1.
  pid_t program_pid() const;

 private:
  struct Frame {
    std::string file;
    std::vector<BatchLine> lines;
    std::size_t next = 0;
  };
  struct Marker {
    std::string path;
    std::string listing;
  };
  enum class State { Idle, Running, Done, Failed };
  // The file the output goes into; closed with the run.
  class OutputFile {
   public:
    OutputFile() = default;
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&& other) noexcept;
    ~OutputFile();
    bool open(const std::string& host_path, std::string* error);
    int fd() const { return fd_; }
    void write_line(const std::string& text) const;

   private:
    int fd_ = -1;
  };

  bool step();  // runs one line; false when the batch has to wait or has ended
  bool run_line(const Frame& frame, const BatchLine& line);
  bool run_program(const Frame& frame, const BatchLine& line);
  bool run_dir(const BatchLine& line);
  void fail(const Frame& frame, const BatchLine& line, const std::string& why);
  void failed(const std::string& why);  // ends the batch as failed and records why
  void finish();
  std::vector<std::string> environment() const;
  std::string resolve(const std::string& path) const;

  State state_ = State::Idle;
  std::vector<Frame> frames_;
  std::string folder_;  // current folder (program path, trailing backslash)
  std::map<std::string, std::string> env_;
  std::unique_ptr<Process> child_;
  std::string child_name_;
  std::int64_t wait_until_ = -1;
  std::vector<Marker> markers_;
  std::string failure_;
  OutputFile output_;
};

}  // namespace rv::platform
