// Command-line runs: `rodaruvur OUTPUT SCRIPT [LOG]` runs SCRIPT unattended with every run
// message in LOG, saves OUTPUT and ends; the exit status tells whether the run succeeded.
#pragma once

#include <array>
#include <string>

namespace rv {

// Script of launch entry k (1 to 30); entry 1 holds the command-line script.
extern std::array<std::string, 31> scr_launch_path;
// Output file of each output statement; entry 1 is the command-line output.
extern std::array<std::string, 3> out_file_name;

// Arguments 1 to 3 as given (UTF-8) when CP932 cannot hold them, else empty; such an
// argument is refused by the argument check.
extern std::array<std::string, 4> cli_unheld_argument;

// Exit statuses of the command-line mode.
constexpr int kExitRunOk = 0;
constexpr int kExitRunFailed = 1;

// Runs the command-line mode over the process arguments (platform::ParamStr, CP932): checks
// them, opens the log, runs the script and returns the exit status.
int run_command_line();

}  // namespace rv

namespace rv::TForm4 {

// Reads arguments 1 to 3: the output, the script and the log file.
void hikisuu_check();
// The full program path of a name given on the command line, or empty when refused.
std::string out_chok_inpout(int i, const std::string& buf);
// The same for a picture name (".jpg" or ".jpeg").
std::string out_chok_jpeg(int i, const std::string& buf);

}  // namespace rv::TForm4
