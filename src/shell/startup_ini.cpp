/*
 * Turns the lines of the start-up file into settings, and writes the default text of such a file.
 * read_startup_ini cleans the lines in order, deals with comments and the end line itself, and
 * passes the rest to read_setting_line, whose tests are largely independent. Results collect in
 * the caller's StartupIniState, where the counters in taken carry the preset rows from line to
 * line. Line order therefore matters: repeated preset keys fill successive rows, while a later
 * accepted language line overrides an earlier one.
 */
#include "shell/startup_ini.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "platform/encoding.h"
#include "shell/text_checks.h"

namespace rv {

namespace {

// A preset key of the start-up file: the 13-character key, the preset field it fills
// (0: recognised, changes nothing) and the smallest value taken.
struct PresetKey {
  std::string_view key;
  int field;
  std::int32_t minimum;
};

// Keys must be exactly 13 characters long, because read_preset_value cuts the value off at
// kKeyLength whatever key matched.
constexpr PresetKey kPresetKeys[] = {
    {"node_ele_max=", 1, 100000}, {"node_num_max=", 2, 100000}, {"node_ele_dat=", 3, 100000},
    {"elem_men_max=", 4, 100000}, {"node_ele_set=", 5, 10},     {"node_ele_out=", 6, 10},
    {"ele_face_max=", 0, 100000}, {"elem_fac_max=", 0, 100000},
};
constexpr std::size_t kKeyLength = 13;
constexpr int kFirstFileRow = 2;  // the file fills preset rows 2, 3 and 4
constexpr int kLastFileRow = 4;

bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The single character at 1-based position `pos` when it is a digit.
std::optional<int> digit_at(std::string_view text, std::size_t pos) {
  if (text.size() < pos) return std::nullopt;
  const std::string_view c = text.substr(pos - 1, 1);
  if (!TForm1::Intcheck_s(c)) return std::nullopt;
  return c[0] - '0';
}

void read_preset_value(std::string_view text, int line_number, const PresetKey& key,
                       StartupIniState& state) {
  const std::string_view value = text.substr(kKeyLength);
  if (!TForm1::Intcheck_s(value)) return;  // not an integer: ignored
  std::int32_t v = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
  // Digits that overflow, such as 3000000000 against the 32-bit limit of 2147483647, are reported
  // rather than dropped. This precedes the field test, so keys with field 0 can report a problem
  // too.
  if (ec != std::errc() || end != value.data() + value.size()) {
    state.problems.push_back({line_number, std::string(value)});
    return;
  }
  if (v < key.minimum || key.field == 0) return;
  int& taken = state.taken[static_cast<std::size_t>(key.field - 1)];
  // The counter moves only for accepted values. With node_ele_max= lines of 900000, 50000 and
  // 1000000, the first goes to row 2, the second is below the minimum of 100000 and uses no row,
  // and the third goes to row 3.
  const int row = kFirstFileRow + taken;
  if (row > kLastFileRow) return;  // a fourth line of the same key
  state.presets[static_cast<std::size_t>(row)].field[static_cast<std::size_t>(key.field - 1)] = v;
  ++taken;
  state.presets_ticked = true;
}

bool offers_presets(std::string_view t) {
  return t == "parametric_sta" || starts_with(t, "parametric_size") || t == "parametlic_sta" ||
         starts_with(t, "parametlic_size");
}

void read_user_mode(std::string_view t, StartupIniState& state) {
  // Only the start of the text counts: "2" gives 2 and "-3" gives -3, while "7" leaves the mode as
  // it was.
  if (!t.empty() && t[0] >= '1' && t[0] <= '4') {
    state.user_mode = t[0] - '0';
  } else if (t.size() >= 2 && t[0] == '-' && t[1] >= '1' && t[1] <= '4') {
    state.user_mode = -(t[1] - '0');
  }
}

// The tests of a line that is neither a comment nor the end; several may apply.
void read_setting_line(const std::string& t, int line_number, const LanguageChecks& checks,
                       StartupIniState& state) {
  if (t.size() >= 3) {
    if (starts_with(t, "eng") && checks.english && checks.english()) state.english = 1;
    if (starts_with(t, "jap") && checks.japanese && checks.japanese()) state.english = 0;
    // Matching starts at the second character, so the drive letter is free. "D:\VEVUDUVID\x"
    // arrives in lower case and is cut to 12 characters, giving "d:\vevuduvid\".
    if (t.size() >= 12 && t.compare(1, 11, ":\\vevuduvid") == 0)
      state.work_folder = t.substr(0, 12) + "\\";
    if (starts_with(t, "shoki="))
      if (auto d = digit_at(t, 7)) state.start_mode = *d;
    if (starts_with(t, "shoki_men="))
      if (auto d = digit_at(t, 11)) state.faces_item = *d - 1;
  }
  // The shortest lines of use here have 14 characters: a 13-character key with one digit, or
  // "parametric_sta".
  if (t.size() >= 14) {
    if (offers_presets(t)) state.parametric = true;
    for (const PresetKey& key : kPresetKeys)
      if (starts_with(t, key.key)) read_preset_value(t, line_number, key, state);
  }
  if (t == "task_num_max=2") state.task_state = 2;
  if (t == "rastovin") state.edition_hx = true;
  if (t.size() <= 4) read_user_mode(t, state);
  // Searching from index 3 keeps a negative user mode such as "-2" from being taken as a size.
  // "900-600" has its dash at index 3, "1920-1080" at index 4.
  const std::size_t dash = t.find('-', 3);
  if (dash != std::string::npos && dash <= 7) state.window_size = t;
}

}  // namespace

std::string clean_startup_line(const std::string& line) {
  std::string kept;
  for (char c : std::string_view(line).substr(0, line.find('!')))
    if (c != ' ' && c != ',') kept += c;
  return platform::ascii_lower(kept);
}

void read_startup_ini(const std::vector<std::string>& lines, const LanguageChecks& checks,
                      StartupIniState& state) {
  const std::string japanese_start_comment = platform::sjis("! 起動");
  int line_number = 0;
  for (const std::string& line : lines) {
    ++line_number;
    const std::string t = clean_startup_line(line);
    // A comment line cleans to an empty text, so "! end" does not stop the reading.
    if (starts_with(t, "end")) break;
    if (!line.empty() && line[0] == '!') {
      // This switches to Japanese without asking the language checks. The default file opens with
      // such a comment, and a later accepted "eng" line still wins.
      if (starts_with(line, japanese_start_comment)) state.english = 0;
      continue;
    }
    read_setting_line(t, line_number, checks, state);
  }
}

// The text has to read back through read_startup_ini: the first block of values lands in row 2 and
// the second in row 3, matching their headings, and row 4 keeps what the caller put there.
std::vector<std::string> default_startup_ini(std::int32_t user_mode, bool large_build) {
  const std::int32_t a = large_build ? 2000000 : 900000;
  const std::int32_t c = large_build ? 4500000 : 1500000;
  const std::int32_t b = large_build ? 3000000 : 1000000;
  const std::int32_t d = large_build ? 6000000 : 2000000;
  const auto preset_lines = [](std::vector<std::string>& out, int row, std::int32_t count,
                               std::int32_t label) {
    out.push_back(platform::sjis("! ★設定-") + std::to_string(row));
    out.push_back("node_ele_max=" + std::to_string(count));
    out.push_back("node_num_max=" + std::to_string(label));
    out.push_back("node_ele_dat=" + std::to_string(count));
    out.push_back("node_ele_set=200");
    out.push_back("node_ele_out=200");
  };
  std::vector<std::string> out;
  out.push_back(platform::sjis("! 起動スクリプト登録ボタンなどについて、設定を行います。"));
  out.push_back("");
  out.push_back(platform::sjis("!1：ユーザー別 【スクリプトをログインユーザー別に設定】"));
  out.push_back(platform::sjis(
      "!2：全て同じ \u3000【スクリプトをログインユーザーに関わらず同一に設定】"));
  out.push_back(platform::sjis("!3：全て同じ \u3000【ただしアドミは別設定】"));
  out.push_back(platform::sjis(
      "!4：ユーザー別 【C:\\Documents and Settingsを用いず、C:\\VEVUDUVIDに登録】"));
  out.push_back(platform::sjis("!（\u3000負に設定すると、終了時に状態保存を行いません\u3000）"));
  out.push_back(std::to_string(user_mode));
  out.insert(out.end(), 4, "");
  out.push_back("Parametric_Size");
  out.push_back("");
  out.push_back("! Setteing of Limitation Size of Mesh construction.");
  preset_lines(out, 2, a, c);
  out.push_back("");
  preset_lines(out, 3, b, d);
  out.push_back("");
  out.push_back("Shoki=1");
  out.push_back("");
  out.push_back(platform::sjis("! 上の設定により、節点・要素数などの上限を拡張できます。"));
  out.push_back("");
  out.push_back(platform::sjis("! Englishと記述なら英語となる"));
  out.push_back("Japanese");
  out.push_back("");
  out.push_back("end");
  return out;
}

}  // namespace rv
