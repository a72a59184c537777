// rodaruvur: the desktop program, or with arguments an unattended script run.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "gui/desktop.h"
#include "help/help_picture_files.h"
#include "help/help_window.h"
#include "interpreter/command_line.h"
#include "params/param_picture_window.h"
#include "platform/application.h"
#include "platform/batch_process.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "shell/program_main.h"
#include "shell/startup.h"
#include "view/main_window.h"
#include "view/view_state.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitUsage = 2;
constexpr int kMaxPlainArguments = 3;

void print_usage(std::FILE* out) {
  std::fputs(
      "Usage: rodaruvur                       start the desktop program\n"
      "       rodaruvur OUTPUT SCRIPT [LOG]   run SCRIPT unattended, save OUTPUT and end\n"
      "       rodaruvur --help                show this help\n"
      "       rodaruvur --version             show the version\n"
      "\n"
      "The unattended run exits with 0 when it wrote OUTPUT and non-zero when it stopped on\n"
      "an error or wrote nothing; its messages go to LOG (default LIST.txt in the work folder),\n"
      "its errors also to stderr.\n",
      out);
}

bool is_option(std::string_view arg) { return arg.size() > 1 && arg[0] == '-'; }

// Arguments arrive in the locale's UTF-8; the program works in CP932. Bytes that are not
// UTF-8 are passed on unchanged. An argument that CP932 cannot hold is noted for the argument
// check, which refuses it (it would otherwise name another file, with "?" for each such
// character).
std::string to_program_text(std::string_view arg, std::size_t k) {
  if (!rv::platform::is_valid_utf8(arg)) return std::string(arg);
  if (const auto exact = rv::platform::utf8_to_cp932_exact(arg)) return *exact;
  if (k < rv::cli_unheld_argument.size()) rv::cli_unheld_argument[k] = std::string(arg);
  return rv::platform::utf8_to_cp932(arg);
}

// The unattended run. `plain` holds OUTPUT, SCRIPT and LOG as given (one to three).
int run_command_line(const char* program, const std::vector<std::string>& plain) {
  std::vector<std::string> args{program};
  for (const std::string& a : plain) args.push_back(to_program_text(a, args.size()));
  rv::platform::set_arguments(std::move(args));
  rv::platform::set_headless(true);
  return rv::run_command_line();
}

// The program without arguments: the desktop when a display answers. Without one it starts
// headless: the start-up sequence runs, the queued events are processed and the program ends.
int run_desktop() {
  rv::platform::set_arguments({"rodaruvur"});
  if (!rv::gui::display_available()) {
    rv::platform::set_headless(true);
    return rv::program_main(rv::run_headless_message_loop);
  }
  rv::gui::Desktop desktop(rv::TForm1::Form);
  desktop.show_picture(rv::TForm1::Form, &rv::TForm1::WindowBMP);
  desktop.show_picture(rv::TForm14::Image1, &rv::TForm14::Picture);
  // A help picture is read when the help window first shows it.
  for (const rv::platform::Image* p : rv::THELP::pictures())
    desktop.show_picture(*p, [name = p->name()] { return rv::THELP::help_picture_bitmap(name); });
  return rv::program_main([&desktop] { desktop.run(); });
}

}  // namespace

int main(int argc, char** argv) {
  // The runner of a batch that the program started on its own: nothing of the program runs.
  if (argc == 3 && argv[1] == rv::platform::kRunBatchOption) {
    const auto batch = rv::platform::utf8_to_cp932_exact(argv[2]);
    return batch ? rv::platform::run_batch_to_end(*batch) : 1;
  }
  rv::platform::set_batch_runner_program(rv::platform::own_executable());
  // Every table and program-wide variable takes its start value (sized from the built-in
  // capacities) before any window is created.
  rv::reset_program();
  std::vector<std::string> plain;
  bool options_end = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (options_end || !is_option(arg)) {
      plain.emplace_back(arg);
    } else if (arg == "--") {
      options_end = true;
    } else if (arg == "--help") {
      print_usage(stdout);
      return kExitOk;
    } else if (arg == "--version") {
      std::puts("rodaruvur " RV_VERSION);
      return kExitOk;
    } else {
      std::fprintf(stderr, "rodaruvur: unknown option '%s'\n", argv[i]);
      std::fputs("Try 'rodaruvur --help' for more information.\n", stderr);
      return kExitUsage;
    }
  }
  if (plain.size() > kMaxPlainArguments) {
    std::fputs("rodaruvur: too many arguments\n", stderr);
    print_usage(stderr);
    return kExitUsage;
  }
  if (plain.empty()) return run_desktop();
  if (plain[0].empty() && (plain.size() < 2 || plain[1].empty())) {
    // Nothing names a run: the argument check would take it for a desktop start.
    std::fputs("rodaruvur: OUTPUT and SCRIPT are empty\n", stderr);
    print_usage(stderr);
    return kExitUsage;
  }
  return run_command_line(argv[0], plain);
}
