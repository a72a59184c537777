/*
 * Splits CP932 path names into folder, file and base name, and decides whether a deck name may be
 * used. The splitting functions share last_separator, which steps over two-byte characters.
 * Dame_File_name_A gathers complaints from name_message and, with heat-exchanger data loaded, from
 * reserved_ending_length, and shows them only in an interactive run. Names stay in CP932
 * throughout and are turned into UTF-8 just for the message boxes.
 */
#include "shell/file_names.h"

#include <algorithm>
#include <cstddef>

#include "heat_exchanger/hx_state.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv::TForm2 {

namespace {

constexpr std::size_t npos = std::string::npos;

// Byte index of the last separating backslash, npos when there is none.
std::size_t last_separator(const std::string& name) {
  std::size_t last = npos;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto b = static_cast<unsigned char>(name[i]);
    // The second byte of a CP932 character can be 0x5C, the code of the backslash, as in 表 (0x95
    // 0x5C). Without the skip such a name would be cut inside the character.
    if (platform::is_cp932_lead(b) && i + 1 < name.size()) {
      ++i;  // the second byte belongs to the character
    } else if (b == '\\' && i > 0) {
      // A backslash at index 0 does not count as a separator.
      last = i;
    }
  }
  return last;
}

// Only the text is lowered, so the suffix has to be given in lower case.
bool ends_with_nocase(const std::string& text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         platform::ascii_lower(std::string_view(text).substr(text.size() - suffix.size())) ==
             suffix;
}

bool contains_nocase(const std::string& text, const std::string& sought) {
  return platform::ascii_lower(text).find(platform::ascii_lower(sought)) != npos;
}

// Blanks and ideographic spaces in a CP932 text.
std::size_t count_spaces(const std::string& text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (platform::is_cp932_lead(b) && i + 1 < text.size()) {
      // The bytes 0x81 0x40 are the ideographic space.
      if (b == 0x81 && static_cast<unsigned char>(text[i + 1]) == 0x40) ++count;
      ++i;
    } else if (b == ' ') {
      ++count;
    }
  }
  return count;
}

// Needs both the first and the second argument; with just one the run counts as interactive.
bool command_line_run() {
  return !platform::ParamStr(1).empty() && !platform::ParamStr(2).empty();
}

// The message on the characters of a deck name, UTF-8; empty when the name is acceptable.
std::string name_message(const std::string& name) {
  const std::string file = Aname_A(name);
  const std::string file_u8 = platform::cp932_to_utf8(file);
  // Counting bytes is enough here: the second byte of a CP932 character is 0x40 or higher, so it
  // is never a percent sign, point or blank.
  const auto percents = std::count(file.begin(), file.end(), '%');
  const auto points = std::count(file.begin(), file.end(), '.');
  const auto blanks = std::count(file.begin(), file.end(), ' ');
  std::string folder;
  std::size_t folder_spaces = 0;
  // The folder is examined only for an .inp deck whose file name has no blanks, and only when
  // cal_copy reports false. Otherwise folder_spaces stays 0.
  if (blanks == 0 && ends_with_nocase(name, ".inp") && !cal_copy()) {
    folder = Dname_EN_nashi(name);
    folder_spaces = count_spaces(folder);
  }
  const bool en = ui_english != 0;
  std::string msg;
  if (percents > 0)
    msg += en ? "Name " + file_u8 + "is not aceptable.  including %. "
              : "ファイル名 " + file_u8 + " に　% が利用されています";
  if (blanks > 0)
    msg += en ? "Name " + file_u8 + "is not aceptable. "
              : "ファイル名 " + file_u8 + " に　ブランクが利用されています";
  // One point is the extension's own: model.inp passes, while model.v2.inp has two and is
  // reported.
  if (points >= 2)
    msg += en ? "Name " + file_u8 + "is not aceptable. "
              : "ファイル名 " + file_u8 + " に　ピリオドが利用されています";
  if (folder_spaces > 0) {
    const std::string folder_u8 = platform::cp932_to_utf8(folder);
    msg += en ? "Space [" + folder_u8 +
                    "] is not aceptable.  Save to Other folda otherwise set copy_time at "
                    "set_solver using Copy_To_Workfolda_Method at batch calculation"
              : "[" + folder_u8 +
                    "] ブランク付フォルダ名は不可。　保存先変更か、 設定/スクリプ登録⇒ソルバ設定⇒"
                    "待時間設定(CalculiX ワ-クコピ-計算） 　いずれか実施願います";
  }
  return msg;
}

// Characters at the end of a base name that the companion design data reserves; 0 if none.
int reserved_ending_length(const std::string& base) {
  for (const char* s : {"_f", "_s"})
    if (ends_with_nocase(base, s)) return 2;
  for (const char* s : {"nisa", "neih", "neis", "heat"})
    if (ends_with_nocase(base, s)) return 4;
  return 0;
}

}  // namespace

std::string Dname_path_ya(const std::string& name) {
  const std::size_t sep = last_separator(name);
  return sep == npos ? std::string() : name.substr(0, sep + 1);
}

std::string Dname_EN_ari(const std::string& name) { return Dname_path_ya(name); }

std::string Dname_EN_nashi(const std::string& name) {
  const std::size_t sep = last_separator(name);
  return sep == npos ? std::string() : name.substr(0, sep);
}

std::string define_macro_path(const std::string& name) { return Dname_EN_nashi(name); }

std::string Aname_A(const std::string& name) {
  const std::size_t sep = last_separator(name);
  if (sep == npos) return name;
  std::string file = name.substr(sep + 1);
  // A file part shorter than 6 bytes brings back the whole name: C:\w\ab.inp gives ab.inp, but
  // C:\w\a.inp comes back unchanged.
  return file.size() >= 6 ? file : name;
}

std::string Aname(const std::string& name) {
  const std::string file = Aname_A(name);
  // Takes off the last 4 bytes, which fits a point and a three-letter extension; a name of 4 bytes
  // or fewer gives an empty string.
  return file.size() > 4 ? file.substr(0, file.size() - 4) : std::string();
}

// Reads the choice from the text of bch_wait. An asterisk, a text starting with no or co in either
// case, or one containing しない means false; other texts, an empty one included, mean true.
bool cal_copy() {
  const std::string text = platform::utf8_to_cp932(TForm1::bch_wait.Text);
  if (text == "*") return false;
  const std::string head = platform::ascii_lower(std::string_view(text).substr(0, 2));
  if (head == "no" || head == "co") return false;
  // The sought word is converted to CP932 because the text is held in it and the search compares
  // bytes.
  return !contains_nocase(text, platform::sjis("しない"));
}

// Returns true when the name is refused. In a command-line run no box is shown and the result is
// false.
bool Dame_File_name_A(const std::string& name) {
  const bool interactive = !command_line_run();
  bool refused = false;
  const std::string msg = name_message(name);
  if (!msg.empty() && interactive) {
    platform::message_box(msg);
    refused = true;
  }
  // Independent of the first check, so a name can bring up both boxes. For example a base name
  // ending in _f is refused with a count of 2, and one ending in heat with 4.
  if (hx_data_loaded && interactive) {
    const std::string base = Aname(name);
    if (const int count = reserved_ending_length(base)) {
      platform::message_box("ファイル名　" + platform::cp932_to_utf8(base) + "　は 最後の " +
                            std::to_string(count) +
                            "文字が　不適切です。 他のファイル名で保存してください。");
      refused = true;
    }
  }
  return refused;
}

}  // namespace rv::TForm2
