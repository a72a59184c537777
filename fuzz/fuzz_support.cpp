#include "fuzz_support.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "interpreter/command_line.h"
#include "interpreter/run_entry.h"
#include "interpreter/run_state.h"
#include "platform/application.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "script_window/script_window.h"
#include "shell/capacities.h"
#include "shell/program_main.h"
#include "shell/window_wiring.h"
#include "shell/table_allocation.h"
#include "shell/ui_flags.h"

namespace rv::fuzz {

namespace {

namespace fs = std::filesystem;

// The process's private home (XDG_DATA_HOME and HOME), removed when the process ends.
class Home {
 public:
  Home() {
    std::string pattern = (fs::temp_directory_path() / "rv_fuzz_XXXXXX").string();
    const char* made = ::mkdtemp(pattern.data());
    if (!made) std::abort();
    folder_ = made;
    ::setenv("XDG_DATA_HOME", made, 1);
    ::setenv("HOME", made, 1);
  }
  ~Home() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  Home(const Home&) = delete;
  Home& operator=(const Home&) = delete;
  const fs::path& folder() const { return folder_; }

 private:
  fs::path folder_;
};

const fs::path& home() {
  static const Home home;
  return home.folder();
}

}  // namespace

void fresh_program() {
  const fs::path& folder = home();
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) fs::remove_all(entry.path(), ignored);
  reset_program();
  wire_windows();  // as the program's start wires them
  platform::reset_paths();
  platform::set_headless(true);
  platform::set_message_backend(nullptr);
}

void small_model_tables() {
  cap_count = 2000;
  cap_node_label = 100000;
  cap_result = 2000;
  cap_face = -4 * cap_count;
  TForm1::Set_array();
}

std::string input_file(const std::uint8_t* data, std::size_t size, const std::string& name) {
  platform::make_dir("C:\\fuzz");
  const std::string path = "C:\\fuzz\\" + name;
  platform::write_bytes_file(path, std::string_view(reinterpret_cast<const char*>(data), size));
  return path;
}

bool names_other_drive(const std::uint8_t* data, std::size_t size) {
  for (std::size_t k = 0; k + 1 < size; ++k) {
    if (data[k + 1] != ':') continue;
    const char letter = static_cast<char>(data[k] | 0x20);
    if (letter >= 'a' && letter <= 'z' && letter != 'c') return true;
  }
  return false;
}

void run_script(const std::string& script, const std::string& deck) {
  platform::set_arguments({"rodaruvur", deck, script});
  scr_launch_path[1] = script;
  scr_slot_path[1] = script;
  path_script = script;
  path_script_folder = "C:\\fuzz";
  TForm2::tandoku.Checked = true;
  stop_after(2.0);
  TForm2::Macro_jikkou();
}

void stop_after(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  platform::set_message_backend([deadline] {
    if (std::chrono::steady_clock::now() > deadline) ui_stop = 1;
  });
}

}  // namespace rv::fuzz
