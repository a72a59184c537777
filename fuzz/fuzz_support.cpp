#include "fuzz_support.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "interpreter/command_line.h"
#include "interpreter/run_entry.h"
#include "interpreter/run_state.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/widgets.h"
#include "script_window/script_window.h"
#include "selection/named_sets.h"
#include "selection/selection_model.h"
#include "shell/capacities.h"
#include "shell/model_tables.h"
#include "shell/program_main.h"
#include "shell/table_allocation.h"
#include "shell/ui_flags.h"
#include "shell/window_wiring.h"
#include "view/main_window.h"

// The fuzz build counts the edges each input runs in the 8-bit counters of the section the
// linker bounds with these two symbols.
#if defined(__has_feature)
#if __has_feature(coverage_sanitizer)
#define RV_FUZZ_COUNTS_EDGES 1
extern "C" std::uint8_t __start___sancov_cntrs[];
extern "C" std::uint8_t __stop___sancov_cntrs[];
#endif
#endif

namespace rv::fuzz {

namespace {

namespace fs = std::filesystem;

// The edges run so far in this input forgotten: what the program's reset before the input ran
// is the same for every input (the replay's independence check holds it to that) and would
// only add thousands of edges to weigh after each input, some of them steered by the input
// before. The fuzzer then weighs only what the input itself runs.
void forget_edges_run() {
#ifdef RV_FUZZ_COUNTS_EDGES
  std::memset(__start___sancov_cntrs, 0, static_cast<std::size_t>(__stop___sancov_cntrs - __start___sancov_cntrs));
#endif
}

// The folder of the private homes: memory (/dev/shm) where there is one, so that the many
// small files of each input never wait for a disk.
fs::path home_parent() {
  std::error_code error;
  if (fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
  return fs::temp_directory_path();
}

// The process's private home (XDG_DATA_HOME and HOME), removed when the process ends.
class Home {
 public:
  Home() {
    std::string pattern = (home_parent() / "rv_fuzz_XXXXXX").string();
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

// The host folder of C:\fuzz, where the inputs are written, found once per process.
const fs::path& input_folder() {
  static const fs::path folder = [] {
    home();
    platform::make_dir("C:\\fuzz");
    return fs::path(*platform::host_path("C:\\fuzz"));
  }();
  return folder;
}

// True when `inner` is `folder` or lies in it.
bool holds(const fs::path& folder, const fs::path& inner) {
  const std::string& f = folder.native();
  const std::string& i = inner.native();
  return i.starts_with(f) && (i.size() == f.size() || i[f.size()] == '/');
}

// Removes everything in `folder` but the folders on the way to `keep` (whose contents go).
void remove_all_but(const fs::path& folder, const fs::path& keep) {
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
    if (entry.is_directory(ignored) && !entry.is_symlink(ignored) && holds(entry.path(), keep))
      remove_all_but(entry.path(), keep);
    else
      fs::remove_all(entry.path(), ignored);
  }
}

// The private home emptied (its C: drive with it) but for the empty input folder, which every
// input's reading finds made before it: each input starts from the same files, with fewer
// calls to the system than removing the folder and making it again.
void empty_home() { remove_all_but(home(), input_folder()); }

// The platform headless with nothing queued, started without arguments (the desktop start;
// a script run names its deck and script on the command line it sets).
void headless_platform() {
  platform::set_arguments({"rodaruvur"});
  platform::clear_events();
  platform::clear_dialog_queue();
  platform::clear_dialog_log();
  platform::reset_paths();
  platform::set_headless(true);
  platform::set_message_backend(nullptr);
}

bool whole_reset_due = true;

// The digest (FNV-1a) of the last fuzz input written, which chooses the way a reader takes it,
// unless the replay sets the way (`way_set`, or -1); whether the input took a way at all.
std::uint64_t input_digest = 0;
int way_set = -1;
bool way_taken = false;

std::uint64_t digest_of(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

// The main window made 320 x 240 as a user makes it (its OnResize lays it out): the view
// picture, drawn after every read and run, takes its size, and a picture of the start size
// would make drawing most of an input's time.
void small_main_window() { TForm1::Form.SetBounds(TForm1::Form.Left, TForm1::Form.Top, 320, 240); }

}  // namespace

void fresh_program() {
  empty_home();
  reset_program();
  wire_windows();  // as the program's start wires them
  headless_platform();
  forget_edges_run();
}

void fresh_read() {
  empty_home();
  reset_program();
  // The reset keeps the event slots: the windows are wired once per process, as at a start.
  if (whole_reset_due) wire_windows();
  whole_reset_due = false;
  headless_platform();
  small_model_tables();
  small_main_window();
  forget_edges_run();
}

void small_model_tables() {
  cap_count = 300;
  cap_node_label = 30000;
  cap_result = 300;
  cap_set = 10;
  cap_face = -4 * cap_count;
  TForm1::Set_array();
}

void full_reset_next() { whole_reset_due = true; }

std::string input_file(std::string_view bytes, const std::string& name) {
  // Written straight, without the atomic replacement and the flush to disk of the program's
  // own writes: the folder is the process's own and gone when it ends.
  std::string host_name = name;
  std::replace(host_name.begin(), host_name.end(), '\\', '/');
  const fs::path host = input_folder() / host_name;
  std::ofstream out(host, std::ios::binary);
  if (!out) {
    // The input before removed the folder (a script may): made again as empty_home leaves it.
    std::error_code ignored;
    fs::create_directories(host.parent_path(), ignored);
    out.open(host, std::ios::binary);
  }
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return "C:\\fuzz\\" + name;
}

std::string input_file(const std::uint8_t* data, std::size_t size, const std::string& name) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  input_digest = digest_of(bytes);
  return input_file(bytes, name);
}

void read_by_menu(platform::Widget& item, const std::string& path) {
  platform::queue_file_answer(path);
  // Every widget has its design state here, where the read menu is reachable: an item that
  // cannot be clicked is a fault of the target, which would read nothing.
  if (!item.Click()) std::abort();
}

void read_by_script(const std::string& name, const std::string& ext, const std::string& option) {
  const std::string script =
      input_file("input_file," + name + "," + ext + (option.empty() ? "" : "," + option) + "\r\nend\r\n", "read.kva");
  run_script(script, "C:\\fuzz\\out.inp");
}

void read_by_menu_or_script(platform::Widget& item, const std::string& path, const std::string& name,
                            const std::string& ext, const std::string& option) {
  way_taken = true;
  const std::uint64_t way = way_set >= 0 ? static_cast<std::uint64_t>(way_set) : input_digest % 3;
  if (way != 1) read_by_menu(item, path);
  if (way != 0) read_by_script(name, ext, option);
}

void take_way_next(int way) {
  way_set = way;
  way_taken = false;
}

bool input_took_a_way() { return way_taken; }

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

namespace {

void digest_state(std::ostringstream& out, const platform::WidgetState& w) {
  out << '[' << w.Caption << '|' << w.Text << '|' << w.Hint << '|' << w.Visible << w.Enabled << w.Checked << w.ReadOnly
      << '|' << w.Color << '|' << w.Font.Color << w.Font.Bold << '|' << w.Left << ',' << w.Top << ',' << w.Width << ','
      << w.Height << '|' << w.ItemIndex << '|' << w.SelStart << ',' << w.SelLength << '|' << w.ColCount << ','
      << w.RowCount << ',' << w.Col << ',' << w.Row << '|' << w.Position << ',' << w.Min << ',' << w.Max << '|'
      << w.TabIndex << '|' << w.Tag << '|';
  for (const std::string& item : w.Items) out << item << ';';
  out << '|';
  for (const std::string& line : w.Lines) out << line << ';';
  out << '|';
  for (const auto& column : w.Cells)
    for (const std::string& cell : column) out << cell << ';';
  out << '|';
  for (const platform::StatusPanel& panel : w.Panels) out << panel.Text << ';';
  out << "]\n";
}

// Slots 1 .. n of a table of `rows` rows.
std::int64_t slots(std::int64_t n, std::size_t rows) { return std::clamp<std::int64_t>(n, 0, static_cast<std::int64_t>(rows) - 1); }

}  // namespace

std::string program_digest() {
  std::ostringstream out;
  out << "nodes " << node_count << " elements " << elem_count << " sets " << set_count << " face sets "
      << face_set_count << '\n';
  for (std::int64_t s = 1; s <= slots(node_count, std::min(node_label.size(), node_xyz.rows())); ++s)
    out << node_label[s] << ' ' << node_xyz.at(s, 0) << ' ' << node_xyz.at(s, 1) << ' ' << node_xyz.at(s, 2) << '\n';
  for (std::int64_t s = 1; s <= slots(elem_count, std::min(elem_conn.rows(), elem_rec.size())); ++s) {
    const ElemRecord& r = elem_rec[s];
    out << r.label << ' ' << r.type << ' ' << r.kind << ' ' << r.property << ' ' << r.material << ':';
    for (std::size_t c = 0; c < elem_conn.width(); ++c) out << ' ' << elem_conn.at(s, c);
    out << '\n';
  }
  for (std::int64_t k = 0; k <= slots(set_count + 1, set_name.size()); ++k) out << set_name[k] << ';';
  for (std::int64_t k = 0; k <= slots(face_set_count + 1, face_set_name.size()); ++k) out << face_set_name[k] << ';';
  out << '\n';
  for (const platform::Form* form : platform::all_forms()) {
    out << form->name() << form->created() << form->closed() << form->close_item_enabled();
    digest_state(out, *form);
    for (const platform::Widget* widget : form->widgets()) {
      out << widget->name();
      digest_state(out, *widget);
    }
  }
  for (const platform::DialogRecord& shown : platform::dialog_log())
    out << "dialog " << shown.text << '|' << shown.caption << '|' << shown.answer << '\n';
  return out.str();
}

}  // namespace rv::fuzz
