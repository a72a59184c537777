/*
 * Turns a finished run into what its slot row shows. ktemp_check is the centre: when ktdir.out
 * exists in the work folder it fills in size, time and label, measuring from run_start_tick, which
 * must have been set when the run began. The size comes from the result file or, failing that,
 * from the listing inside the marker. KTDir_check_B tests whether a batch has the line that writes
 * this marker, and jpeg_make handles the run picture on its own.
 */
#include "runs/after_run.h"

#include <algorithm>
#include <cmath>

#include "decks/batch_slots.h"
#include "decks/solver_code.h"
#include "interpreter/words.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/image_io.h"
#include "runs/batch_panel.h"
#include "interpreter/waits.h"
#include "runs/run_texts.h"
#include "shell/file_names.h"
#include "shell/number_text.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/main_window.h"
#include "platform/encoding.h"

namespace rv {

std::uint32_t run_start_tick = 0;
std::uint32_t run_end_tick = 0;
std::int32_t scr_total_time = 0;
std::string run_result_ext;

namespace {

// Has to stay below the four variables: objects in one file are initialised in order of
// definition, and this one takes their start values.
const StartValues kAfterRunStart(run_start_tick, run_end_tick, scr_total_time, run_result_ext);

}  // namespace

void reset_after_run() { kAfterRunStart.restore(); }

// Keeps the low 32 bits of the millisecond clock, so differences must be taken modulo 2^32 as in
// Time_Time_sum.
std::uint32_t run_tick() { return static_cast<std::uint32_t>(platform::clock().now_ms()); }

namespace {

using words::J;

std::string marker_path() { return path_work + "ktdir.out"; }
// Cuts a dot and a three-letter extension without looking at them; a path of four characters or
// fewer gives an empty stem, which jpeg_make treats as no deck.
std::string stem_of(const std::string& path) { return path.size() > 4 ? path.substr(0, path.size() - 4) : std::string(); }

// Step 4: the solver's short name.
std::string short_name(int a, const std::string& time_text) {
  // The sign of the code is ignored here, while the heat suffixes further down are chosen only for
  // the positive codes 2, 3 and 12.
  switch (std::abs(a)) {
    case 1: case 2: return "NISA";
    case 3: return "NiSA";
    case 11: case 12: return "NEi";
    case 20: return "Marc";
    case 30: return "ABAQ";
    case 40: return "Cal";
    case 55: case 56: case 57: case 58: return "Frt";
    default: return time_text.substr(0, 4);
  }
}

std::string extension_of(const std::string& path) {
  const std::string name = TForm2::Aname_A(path);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? std::string() : name.substr(dot);
}

// The size in KB: the result file's own size, or else the marker's listing.
double output_size(int k) {
  const std::string& result = run_slot_file[static_cast<std::size_t>(k)][2];
  // 1,234,567 bytes give 1234. A recorded file whose size cannot be had falls through to the
  // marker, which counts in the same thousands.
  if (!result.empty())
    if (const auto bytes = platform::file_size(result)) return std::floor(static_cast<double>(*bytes) / 1000.0);
  return TForm3::youryou_ktdir(marker_path());
}

std::string picture_suffix(double code) {
  const int a = static_cast<int>(std::lround(code));
  if (a == 2 || a == 3) return "_heat.jpg";
  if (a == 12) return "_NEiH.jpg";
  return ".jpg";
}

}  // namespace

}  // namespace rv

namespace rv::TForm1 {

bool ktemp_check(int k) {
  if (!batch_slot_exists(k)) return false;
  const auto s = static_cast<std::size_t>(k);
  SlotRow r = slot_row(k);
  std::string size_text;
  // Without the marker the size text stays empty and the time and name are left alone, yet the
  // slot is still unticked and coloured as finished.
  if (platform::file_exists(marker_path())) {
    size_text = " " + general_real_text(output_size(k));
    const int a = static_cast<int>(std::lround(run_solver_code[s]));
    std::string suffix = run_result_ext.empty() ? extension_of(run_slot_file[s][2]) : run_result_ext;
    if (a == 2 || a == 3) suffix = "_heat.out";
    if (a == 12) suffix = "_NEiH.out";
    run_end_tick = run_tick();
    const int elapsed = TForm4::Time_Time_sum(run_end_tick, run_start_tick);
    scr_total_time = elapsed;
    // The minus sign asks Time_Time_S100 to leave out the hundredths once a run is longer than a
    // minute.
    const std::string T = TForm4::Time_Time_S100(-elapsed);
    runs::set_text(r.time, " " + short_name(a, runs::text(r.time)) + " " + T);
    const std::string& deck = run_slot_file[s][1];
    const std::string arrow = J("→");
    // Codes 55 to 58 show the name of the recorded result file; the others build the name from the
    // deck and the suffix chosen above.
    if (std::abs(a) >= 55 && std::abs(a) <= 58)
      runs::set_text(r.name, TForm2::Aname_A(deck) + arrow + TForm2::Aname_A(run_slot_file[s][2]));
    else
      runs::set_text(r.name, TForm2::Aname_A(deck) + arrow + TForm2::Aname(deck) + suffix);
    r.size.Show();
    // The name reaches to the nearer of the two headings: with left edges 400 and 460 and the name
    // at 100 it is 300 wide, and never less than 10.
    r.name.Width = std::max(10, std::min(you1.Left, jika1.Left) - r.name.Left);
  }
  r.tick.Checked = false;
  run_slot_ticked[s] = false;
  runs::set_text(r.size, size_text);
  r.name.Color = r.size.Color = kSlotFinished;
  // The size cell governs the time cell in every row, so this loop must come after the size has
  // been shown and coloured.
  for (int i = 1; i <= kBatchSlots; ++i) {
    SlotRow row = slot_row(i);
    row.time.Visible = row.size.Visible;
    row.time.Color = row.size.Color;
  }
  Macro_Panel.Enabled = true;
  return true;
}

void jpeg_make(int k) {
  if (!batch_slot_exists(k)) return;
  const auto s = static_cast<std::size_t>(k);
  const std::string stem = stem_of(run_slot_file[s][1]);
  const std::string temp = stem + "_temp.jpg";
  if (stem.empty() || !platform::file_exists(temp)) return;
  platform::Bitmap picture;
  if (!platform::load_jpeg(temp, picture)) return;
  // The picture is decoded and saved anew, and the temporary file goes only after the save
  // succeeded, so a failed save loses nothing.
  if (platform::save_jpeg(picture, stem + picture_suffix(run_solver_code[s]))) platform::remove_file(temp);
}

}  // namespace rv::TForm1

namespace rv::TForm3 {

double youryou_ktdir(const std::string& listing_path) {
  const platform::TextReadResult read = platform::read_text_lines(listing_path);
  if (!read.ok) return 0;
  std::string size_text;
  // Only lines with a dot fourth from the end count, that is, file names with a three-letter
  // extension. The word before the name is the size, and the last such line among the first eight
  // wins.
  for (std::size_t i = 0; i < read.lines.size() && i < 8; ++i) {
    const std::string& line = read.lines[i];
    if (line.size() < 4 || line[line.size() - 4] != '.') continue;
    const std::size_t p = line.rfind(' ');
    if (p == std::string::npos || p == 0) continue;
    const std::size_t q = line.rfind(' ', p - 1);
    if (q == std::string::npos) continue;
    std::string t = line.substr(q + 1, p - q - 1);
    // Dropping four characters divides a comma-grouped size by 1000: "1,234,567" becomes "1,234"
    // and then 1234. A size below 1,000 becomes empty and reads as 0.
    t = t.size() > 4 ? t.substr(0, t.size() - 4) : std::string();
    size_text = t;
  }
  size_text.erase(std::remove(size_text.begin(), size_text.end(), ','), size_text.end());
  if (size_text.empty()) return 0;
  try {
    // stod throws on text that does not begin with a number or is out of range; both give 0.
    return std::stod(size_text);
  } catch (...) {
    return 0;
  }
}

}  // namespace rv::TForm3

namespace rv::TForm4 {

// Unsigned subtraction survives one wrap of the tick: from 4294967000 to 704 gives 1000. The
// result stays positive up to 2^31 - 1 milliseconds, about 24 days.
int Time_Time_sum(std::uint32_t later, std::uint32_t earlier) { return static_cast<int>(later - earlier); }

std::string Time_Time_S100(std::int32_t s) {
  // Widened to 64 bits first, since the magnitude of the smallest 32-bit value does not fit in 32
  // bits.
  const std::int64_t m = std::llabs(static_cast<std::int64_t>(s));
  std::int64_t seconds = m / 1000;
  const auto hundredths = static_cast<std::int64_t>(round_half_even(static_cast<double>(m - 1000 * seconds) * 0.1));
  const std::int64_t minutes = seconds / 60;
  seconds %= 60;
  std::string min_word = " 分 ", sec_word = " 秒";
  if (ui_english) {
    min_word = "min ";
    sec_word = "sec ";
  } else if (runs::begins_ci(runs::text(TForm1::ComboBox4), words::J("パ"))) {
    min_word = "min ";
    sec_word = "sec";
  } else {
    min_word = words::J(" 分 ");
    sec_word = words::J(" 秒");
  }
  std::string t;
  if (minutes > 0) t = TForm1::Num_keta(static_cast<std::int32_t>(minutes), 2) + min_word;
  t += TForm1::Num_keta(static_cast<std::int32_t>(seconds), 2) + sec_word;
  // The sign of s is only a format switch: 8250 and -8250 both show 8 seconds and 25 hundredths,
  // but -125430 shows 2 minutes 5 seconds without the 43 hundredths that 125430 would add.
  if (s >= 0 || m <= 60000) t += " " + TForm1::Num_keta(static_cast<std::int32_t>(hundredths), 2);
  return t;
}

// A marker left from an earlier run would make ktemp_check fill in size and time at once.
void Delete_KTDir() { platform::remove_file(path_work + "ktdir.out"); }

bool KTDir_check(const std::string& line) {
  // 28 is the shortest line that can pass: "dir " with 4 characters plus the unquoted redirection
  // with 24.
  if (line.size() < 28) return false;
  const std::string low = platform::ascii_lower(line);
  const std::string drive = platform::ascii_lower(path_work.substr(0, 2));
  // Only the drive comes from path_work; the folder is fixed, and exactly one blank must follow
  // the ">".
  const std::string first = "> " + drive + "\\vevuduvid\\ktdir.out";
  const std::string second = "> \"" + drive + "\\vevuduvid\\ktdir.out\"";
  bool redirect = false, listing = false;
  for (std::size_t p = 0; p + 24 <= low.size(); ++p) {
    if (low.compare(p, first.size(), first) == 0 || low.compare(p, second.size(), second) == 0) redirect = true;
    if (low.compare(p, 4, "dir ") == 0) listing = true;
  }
  return redirect && listing;
}

std::string KTDir_check_B(const std::string& batch_path) {
  std::string R = words::J("バッチファイル ") + batch_path + words::J(" が不適切です");
  const platform::TextReadResult read = platform::read_text_lines(batch_path);
  // The refusal text stands unless some line after the first passes KTDir_check; an unreadable
  // batch is refused too.
  if (read.ok)
    for (std::size_t i = 1; i < read.lines.size(); ++i)
      if (KTDir_check(read.lines[i])) R.clear();
  TForm4::WaitTime_2(-0.2);
  return R;
}

}  // namespace rv::TForm4
