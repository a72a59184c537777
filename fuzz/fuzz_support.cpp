#include "fuzz_support.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

// What the home holds between two inputs, and what changed in it since the last reset.
//
// The folders that stay from input to input (the home down to the input folder, and the folders
// made for the inputs) are watched by inotify for entries added, removed or renamed in them.
// The reset then removes the input files written and what the watch saw the program add,
// without listing a folder; a folder of its own is never made again. When the watch cannot
// tell (no inotify, events lost, a kept folder removed, renamed or given other rights) the
// home is emptied by listing it, and the watch starts anew.
class HomeState {
 public:
  // The home emptied but for the folders down to the input folder (made if missing) and the
  // input file `rewritten` (null: none), which the next input writes before anything reads.
  void empty(const std::string* rewritten) {
    if (watch_ >= 0 && remove_what_changed(rewritten)) return;
    remove_all_but(home(), input_folder());
    written_.clear();
    std::error_code ignored;
    fs::create_directories(input_folder(), ignored);  // a script may have removed it
    restart_watch();
  }

  // The folder `folder` of the input folder and those above it made, and kept from now on.
  void make_folder(const fs::path& folder) {
    if (kept_.contains(folder.native())) return;
    if (folder == input_folder() || !holds(input_folder(), folder)) {
      std::error_code ignored;
      fs::create_directories(folder, ignored);
      restart_watch();  // the folders down to the input folder were gone: nothing else is left
      return;
    }
    make_folder(folder.parent_path());
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
    keep(folder);
  }

  // The input file `file` as written now: removed at the next reset. `file` lives as long as
  // the process (a place of in_input_folder()), so that noting it allocates nothing.
  void written(const fs::path& file) { written_.push_back(&file.native()); }

 private:
  static constexpr std::uint32_t kMask = IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF |
                                         IN_MOVE_SELF | IN_ATTRIB | IN_ONLYDIR | IN_DONT_FOLLOW;

  void restart_watch() {
    if (watch_ >= 0) ::close(watch_);
    folder_of_.clear();
    kept_.clear();
    watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch_ < 0) return;
    for (fs::path folder = input_folder();; folder = folder.parent_path()) {
      keep(folder);
      if (folder == home() || !holds(home(), folder)) break;
    }
  }

  void keep(const fs::path& folder) {
    kept_.insert(folder.native());
    if (watch_ < 0) return;
    const int wd = ::inotify_add_watch(watch_, folder.c_str(), kMask);
    if (wd < 0) {
      ::close(watch_);
      watch_ = -1;  // the next reset lists the home
      return;
    }
    folder_of_[wd] = folder.native();
  }

  // Removes what the watch saw added and the input files; false when the watch cannot tell.
  bool remove_what_changed(const std::string* rewritten) {
    added_.clear();
    alignas(inotify_event) char buffer[16384];
    for (;;) {
      const ssize_t n = ::read(watch_, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && errno == EAGAIN) break;
      if (n <= 0) return false;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        if (!take(*event)) return false;
      }
    }
    std::error_code ignored;
    for (const std::string& path : added_) fs::remove_all(path, ignored);
    for (const std::string* file : written_)
      if (file != rewritten && ::unlink(file->c_str()) != 0 && errno != ENOENT) fs::remove_all(*file, ignored);
    written_.clear();
    return true;
  }

  // One event: an entry added in a kept folder goes to `added_` unless it is an input file or a
  // kept folder; false when a kept folder itself changed or events were lost.
  bool take(const inotify_event& event) {
    if (event.mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) return false;
    const auto folder = folder_of_.find(event.wd);
    if (folder == folder_of_.end()) return false;
    if (event.len == 0 || event.name[0] == '\0') return !(event.mask & IN_ATTRIB);
    std::string& path = event_path_;
    path.assign(folder->second).append(1, '/').append(event.name);
    const bool kept = kept_.contains(path);
    if (event.mask & (IN_DELETE | IN_MOVED_FROM | IN_ATTRIB)) return !kept;
    const bool input = std::any_of(written_.begin(), written_.end(), [&path](const std::string* file) { return *file == path; });
    if (!kept && !input) added_.push_back(path);
    return true;
  }

  int watch_ = -1;
  std::unordered_map<int, std::string> folder_of_;
  std::unordered_set<std::string> kept_;
  std::vector<const std::string*> written_;
  // Kept from reset to reset, so that reading the watch's events allocates nothing.
  std::vector<std::string> added_;
  std::string event_path_;
};

HomeState& home_state() {
  static HomeState state;
  return state;
}

// The host path of C:\fuzz\<name> and of the folder that holds it.
struct InputPlace {
  fs::path file;
  fs::path folder;
};

InputPlace input_place(const std::string& name) {
  std::string host_name = name;
  std::replace(host_name.begin(), host_name.end(), '\\', '/');
  fs::path file = input_folder() / host_name;
  fs::path folder = file.parent_path();
  return {std::move(file), std::move(folder)};
}

// The place of C:\fuzz\<name>, worked out once per name: a target writes the same few names
// for every input, and making the paths anew took a tenth of a small case's input.
const InputPlace& in_input_folder(const std::string& name) {
  static std::unordered_map<std::string, InputPlace> places;
  auto at = places.find(name);
  if (at == places.end()) at = places.emplace(name, input_place(name)).first;
  return at->second;
}

// The private home emptied (its C: drive with it) but for the input folder, which every
// input's reading finds made before it, and the input file `rewritten` (null: none), which the
// next input writes before anything runs: each input starts from the same files.
void empty_home(const std::string* rewritten) { home_state().empty(rewritten); }

// The platform headless with nothing queued, started without arguments (the desktop start;
// a script run names its deck and script on the command line it sets), on a 640 x 480 screen:
// a settings file sizes the main window up to the screen, and the view picture, filled white
// before each input's first drawing, would take 2.6 MB of a 1920 x 1080 screen's window.
void headless_platform() {
  platform::set_arguments({"rodaruvur"});
  platform::clear_events();
  platform::clear_dialog_queue();
  platform::clear_dialog_log();
  platform::reset_paths();
  platform::set_headless(true);
  platform::set_screen_size({640, 480});
  platform::set_message_backend(nullptr);
}

bool whole_reset_due = true;

// One input in this many goes the last way, the whole sequence of a target's roads; the others
// share the single roads evenly. The sequence costs an input two or three reads, and as one way
// among equals it took half of a run's time for what only it reaches (a read on a model that an
// earlier road left); the single roads, where each reader meets its bytes, get the rest.
constexpr std::uint64_t kSequenceShare = 8;

// The digest (FNV-1a) of the last fuzz input written, which chooses the way a reader takes it,
// unless the replay sets the way (`way_set`, or -1); how many ways the input could take.
std::uint64_t input_digest = 0;
int way_set = -1;
int ways_of_input = 0;

std::uint64_t digest_of(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return h;
}

// The main window made 320 x 240 as a user makes it (its OnResize lays it out): the view
// picture, drawn after every read and run, takes its size, and a picture of the start size
// would make drawing most of an input's time.
void small_main_window() { TForm1::Form.SetBounds(TForm1::Form.Left, TForm1::Form.Top, 320, 240); }

// fresh_read(), leaving the input file `rewritten` (null: none) in place.
void fresh_read_keeping(const std::string* rewritten) {
  empty_home(rewritten);
  reset_program();
  // The reset keeps the event slots: the windows are wired once per process, as at a start.
  if (whole_reset_due) wire_windows();
  whole_reset_due = false;
  headless_platform();
  small_model_tables();
  small_main_window();
  forget_edges_run();
}

}  // namespace

void fresh_read() { fresh_read_keeping(nullptr); }

void fresh_read_for(const std::string& input_name) { fresh_read_keeping(&in_input_folder(input_name).file.native()); }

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
  const InputPlace& place = in_input_folder(name);
  const fs::path& host = place.file;
  home_state().make_folder(place.folder);
  constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW;
  int fd = ::open(host.c_str(), kFlags, 0600);
  if (fd < 0) {
    // The program removed the folder in this input (a script may), or made the name kept from
    // the input before something that cannot be written over; the next reset sees the rest.
    std::error_code ignored;
    fs::remove_all(host, ignored);
    fs::create_directories(place.folder, ignored);
    fd = ::open(host.c_str(), kFlags, 0600);
  }
  if (fd < 0) std::abort();  // the input folder is the harness's own: a fault of the harness
  home_state().written(host);
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return "C:\\fuzz\\" + name;
}

std::string text_file(const std::string& name, std::initializer_list<std::string_view> lines) {
  std::string text;
  for (const std::string_view line : lines) {
    text += line;
    text += "\r\n";
  }
  return input_file(text, name);
}

std::string input_folder(const std::string& name) {
  home_state().make_folder(in_input_folder(name).file);
  return "C:\\fuzz\\" + name;
}

std::string input_file(const std::uint8_t* data, std::size_t size, const std::string& name) {
  input_bytes(data, size);
  return input_file(std::string_view(reinterpret_cast<const char*>(data), size), name);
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
  const int way = choose_way(3);
  if (way != 1) read_by_menu(item, path);
  if (way != 0) read_by_script(name, ext, option);
}

void one_road_or_all(std::initializer_list<std::function<void()>> roads) {
  const int way = choose_way(static_cast<int>(roads.size()) + 1);
  int road = 0;
  for (const std::function<void()>& run : roads)
    if (way == static_cast<int>(roads.size()) || way == road++) run();
}

int choose_way(int ways) {
  ways_of_input = ways;
  if (way_set >= 0) return std::min(way_set, ways - 1);
  if (ways < 2) return 0;
  if (input_digest % kSequenceShare == 0) return ways - 1;
  return static_cast<int>(input_digest / kSequenceShare % static_cast<std::uint64_t>(ways - 1));
}

void input_bytes(const std::uint8_t* data, std::size_t size) {
  input_digest = digest_of(std::string_view(reinterpret_cast<const char*>(data), size));
}

void take_way_next(int way) {
  way_set = way;
  ways_of_input = 0;
}

int ways_offered() { return ways_of_input; }

bool names_other_drive(const std::uint8_t* data, std::size_t size) {
  // The drives other than C: that lead to host folders (Z:, the host root, at least), looked up
  // once per process. A letter and a colon that name no such drive (a comment's "plate:", a
  // drive that is not mapped) lead nowhere outside the process's own folder.
  static const std::array<bool, 26> mapped = [] {
    std::array<bool, 26> m{};
    for (char letter = 'A'; letter <= 'Z'; ++letter)
      if (letter != 'C')
        m[static_cast<std::size_t>(letter - 'A')] = platform::host_path(std::string{letter, ':', '\\'}).has_value();
    return m;
  }();
  for (std::size_t k = 0; k + 1 < size; ++k) {
    if (data[k + 1] != ':') continue;
    const char letter = static_cast<char>(data[k] & ~0x20);
    if (letter >= 'A' && letter <= 'Z' && mapped[static_cast<std::size_t>(letter - 'A')]) return true;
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

// Which event slots are wired, and to what (the type of the function each holds): an input
// that left a slot cleared or wired to another handler changes what the next input's clicks do.
template <class... Slot>
void digest_slots(std::ostringstream& out, const Slot&... slots) {
  out << '{';
  ((out << (slots ? slots.target_type().name() : "-") << ';'), ...);
  out << "}\n";
}

void digest_slots_of(std::ostringstream& out, const platform::Widget& w) {
  digest_slots(out, w.OnClick, w.OnDblClick, w.OnChange, w.OnMouseDown, w.OnMouseUp, w.OnMouseMove, w.OnKeyPress,
               w.OnKeyDown);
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
    digest_slots_of(out, *form);
    digest_slots(out, form->OnCreate, form->OnCloseQuery, form->OnClose, form->OnShow, form->OnResize,
                 form->OnCanResize);
    for (const platform::Widget* widget : form->widgets()) {
      out << widget->name();
      digest_state(out, *widget);
      digest_slots_of(out, *widget);
    }
  }
  // The files the input left: an input file or a program's file that outlived the reset after
  // its input would show here.
  std::vector<std::string> left;
  std::error_code ignored;
  for (auto it = fs::recursive_directory_iterator(home(), ignored); it != fs::recursive_directory_iterator();
       it.increment(ignored))
    left.push_back(it->path().lexically_relative(home()).string() + (it->is_directory(ignored) ? "/" : ""));
  std::sort(left.begin(), left.end());
  for (const std::string& file : left) out << "file " << file << '\n';
  for (const platform::DialogRecord& shown : platform::dialog_log())
    out << "dialog " << shown.text << '|' << shown.caption << '|' << shown.answer << '\n';
  return out.str();
}

}  // namespace rv::fuzz
