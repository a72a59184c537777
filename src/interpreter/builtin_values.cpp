/*
 * Works out the value of a built-in function named in a script line, together with the text that
 * tells the user about it. define_atai takes the name from field 2, lets family_of choose one
 * handler by the name alone, and runs it on a Lookup that carries the line number, the name, the
 * value and the note. Handlers read their further arguments from the shared scr_field and write
 * only value and note for the caller. The note is more than text: when it stays empty, the call
 * does not count as a hit unless hit_without_note is set.
 */
#include "interpreter/builtin_values.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "interpreter/coordinate_queries.h"
#include "interpreter/geometric_values.h"
#include "interpreter/model_queries.h"
#include "interpreter/numeric_routines.h"
#include "mesh/element_measures.h"
#include "interpreter/plane_constructions.h"
#include "interpreter/run_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "platform/files.h"
#include "selection/node_paths.h"
#include "selection/selection_strip.h"
#include "shell/information_window.h"
#include "shell/number_text.h"
#include "shell/text_checks.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"

namespace rv {

// Cleared at the start of each define_atai call and set to 1 when the name gave a result. The
// returned value alone does not tell a hit from a miss.
std::uint8_t scr_value_fn_hit = 0;

}  // namespace rv

namespace rv::values {

using words::begins;
using words::ends;
using words::J;
using words::num;

// Gives a reference into the shared fields, not a copy, so the text changes when the fields are
// refilled. k is not checked.
const std::string& item(int k) { return scr_field[static_cast<std::size_t>(k)]; }
std::string lower_item(int k) { return words::lower(item(k)); }
double real_item(int i, int k) { return TForm2::Buf_To_Float(i, item(k)); }
std::int32_t int_item(int i, int k) { return TForm2::Buf_to_Int(i, item(k)); }
std::string short_text(double v) { return general_real_text(v); }
bool english() { return ui_english != 0; }

namespace {

// The letter at byte p of item 2 as written (empty past its end).
std::string letter_of_item2(std::size_t p) { return p < item(2).size() ? item(2).substr(p, 1) : std::string(); }

// Component 1, 2, 3 of a last letter x, y, z; 0 otherwise.
int component_of(char c) { return c == 'x' ? 1 : c == 'y' ? 2 : c == 'z' ? 3 : 0; }

void file_existence(Lookup& l) {
  // Only a path with a drive letter counts, so a bare file name is not looked up in the current
  // directory; it is found through the second try, under path_work.
  auto exists = [](const std::string& path) { return path.size() >= 2 && path[1] == ':' && platform::file_exists(path); };
  l.value = exists(item(3)) || exists(path_work + item(3)) ? 1.0 : 0.0;
  l.note = english() ? "if exist then 1 no exist then 0.  Result=" + short_text(l.value)
                     : J("（ファイル存在で決定されます)") + short_text(l.value);
}

// The state is kept in the colour of a label: recolouring Label6 changes what the "kido" modes
// return.
bool startup_run_marked() { return TForm13::Label6.Font.Color == platform::clYellow; }

// Parameter change: false when item 2 names no parameter.
bool parameter_change(Lookup& l) {
  const std::int32_t k = TForm2::jtarget_j(item(2), 0);
  // False lets late_steps go on with the plane constructions.
  if (k <= 0 || k >= static_cast<std::int32_t>(param_changed.size())) return false;
  const bool changed = param_changed[static_cast<std::size_t>(k)] == 1;
  const std::string mode = lower_item(4);
  std::string tail = J(" 変更検知で決定  変更時=1 それ以外=0)  ");
  l.value = changed ? 1.0 : 0.0;
  // Without a mode the value is 1 for a changed parameter. With "kido" a startup run gives 1 as
  // well, and with a longer word such as "kidoonly" the startup run alone counts. An unchanged
  // parameter in a startup run thus gives 0, 1 and 1; a changed one outside it gives 1, 1 and 0.
  if (begins(mode, "kido")) {
    if (mode.size() > 6 && mode.find("only") != std::string::npos) {
      l.value = startup_run_marked() ? 1.0 : 0.0;
      tail = J(" 起動検知で決定  初回起動時=1 それ以外=0)  ");
    } else {
      if (startup_run_marked()) l.value = 1.0;
      tail = J(" 起動検知　または　初回起動時　は　1 それ以外=0)  ");
    }
  }
  l.note = J("（パラメータ") + param_name[static_cast<std::size_t>(k)] + tail + short_text(l.value);
  return true;
}

void digit_of_number(Lookup& l) {
  // Item 3 is used as written if it passes the integer check, and is evaluated as an expression
  // otherwise.
  const std::string digits = !item(3).empty() && TForm1::Intcheck_s(item(3)) ? item(3) : item(3).empty() ? std::string()
                                                                                                 : num(int_item(l.i, 3));
  const long long n = static_cast<long long>(digits.size());
  const std::int32_t p = int_item(l.i, 4);
  std::string error;
  // These tests run in this order because each one protects the next: the last one reads digits[p
  // - 1], which needs p between 1 and n.
  if (n == 0) {
    error = english() ? "ERROR 3 rd Input must be Integer " + num(n) : J("エラー 入力③　は 整数　でなければなりません");
  } else if (p < 0 || p > n) {
    error = english() ? "ERROR 4th Input must be between 1 to " + num(n) + " Otherwise 3th input is too small."
                      : J("エラー 入力④の値は 0 ～") + num(n) + J("　でなければなりません　又は　③が桁数不足です");
  } else if (p > 0 && (digits[static_cast<std::size_t>(p - 1)] < '0' || digits[static_cast<std::size_t>(p - 1)] > '9')) {
    // The sign of a negative number has no digit value.
    error = english() ? "ERROR 3 rd Input must be Integer " + digits : J("エラー 入力③　は 整数　でなければなりません");
  }
  if (!error.empty()) {
    TForm2::Write_Message(l.i, error);
    l.value = kNotFound;
    // The note is filled on an error too, so define_atai still counts the line as a hit, with
    // kNotFound as its value.
    l.note = error;
    return;
  }
  // For 5083, position 3 gives 8 and position 0 gives the number of characters, 4. The minus sign
  // of a negative number is counted as well: -42 has 3.
  l.value = p == 0 ? static_cast<double>(n) : digits[static_cast<std::size_t>(p - 1)] - '0';
  l.note = digits;
}

void quadratic_root(Lookup& l) {
  const double a = real_item(l.i, 3), b = real_item(l.i, 4), c = real_item(l.i, 5);
  // An equation without a real root has no value; a root made up from it would be wrong.
  if (!TForm10::quadratic_has_root(a, b, c)) {
    TForm2::Write_Message(l.i, english() ? "Error  The equation has no real root  " + item(2)
                                         : J("エラー　方程式に実数解がありません　") + item(2));
    return;
  }
  const bool smaller = l.name == "quadm";
  l.value = smaller ? TForm10::Eqa2am(a, b, c) : TForm10::Eqa2ap(a, b, c);
  l.note = (smaller ? J("（次の方程式の解（小さい方）を変数化します ") : J("（次の方程式の解（大きい方）を変数化します ")) +
           short_text(a) + J("*x*x　") + short_text(b) + J("　*x") + short_text(c) + "=0";
}

// Node and element extremes over the selection (steps 11 to 13); false when the name does
// not fit their rules.
bool selection_extreme(Lookup& l, int kind) {  // kind 0 extent, -1 smallest, +1 largest
  const std::size_t L = l.name.size();
  const std::string c = letter_of_item2(0);
  const std::string n = short_text(scr_extreme_node);
  const int k = component_of(l.name[0]);
  // Six characters starting with x, y or z, such as "xmax_s", ask for a node coordinate; other
  // names go on to the element fields below.
  if (L == 6 && k != 0) {
    if (kind == 0) {
      l.value = TForm2::xyzmax_min_s(l.i, k);
      l.note = english() ? "Maximum Node coordinate " + c + " at sllected nodes."
                         : J("選択節点の最大-最小中間 ") + c + J(" 座標  節点番号=") + n;
    } else {
      l.value = kind > 0 ? TForm2::xyzmax_s(l.i, k) : TForm2::xyzmin_s(l.i, k);
      const std::string m = short_text(scr_extreme_node);
      l.note = english() ? std::string(kind > 0 ? "Node number of Maximum" : "Node number of Minimum") +
                               " Node coordinate " + c + " at sllected nodes."
                         : J("選択節点で ") + c + (kind > 0 ? J(" 座標が最大の  節点番号=") : J(" 座標が最小の  節点番号=")) + m;
    }
    return true;
  }
  // The element fields have no extent, only a smallest and a largest value.
  if (kind == 0) return false;
  static constexpr struct {
    const char* head;
    std::size_t length;
    int field;
    const char* en_max;
    const char* en_min;
    const char* ja_max;
    const char* ja_min;
  } kFields[] = {
      {"rea", 9, 1, "Maxmum RealConstunt at sellected element", "Minimum RealConstunt at sellected element",
       "選択要素の最大属性値", "選択要素の最小属性値"},
      {"mat", 8, 2, "Maxmum Material Number at sellected element", "Minimum Material Number at sellected element",
       "選択要素の最大材料値", "選択要素の最小材料値"},
      {"typ", 9, 3, "Maxmum Type Number at sellected element", "Minimum Type Number at sellected element",
       "選択要素の最大TYPE値", "選択要素の最小TYPE値"},
  };
  for (const auto& f : kFields) {
    // Head and length must both fit: "matmax_s" has 8 characters, "realmax_s" and "typemax_s" have
    // 9.
    if (!begins(l.name, f.head) || L != f.length) continue;
    // The sign picks largest or smallest and the size picks the field: "matmin_s" passes -2,
    // "typemax_s" passes 3.
    l.value = TForm4::zokuseimax_s(kind * f.field);
    l.note = english() ? std::string(kind > 0 ? f.en_max : f.en_min) : J(kind > 0 ? f.ja_max : f.ja_min);
    return true;
  }
  return false;
}

// The note and error of a coordinate query whose node or element is missing.
void missing_coordinate(Lookup& l, bool element, const std::string& number, bool report) {
  if (english())
    l.note = std::string(element ? " Elem " : " Node ") + number + " Does not Exist  set to -123456789";
  else
    l.note = (element ? J("（要素番号 ") : J("（節点番号 ")) + number + J(" が存在しません。値は-123456789");
  // Geometry built from the sentinel would be wrong: the run stops here.
  if (report) TForm2::Write_Message(l.i, (english() ? std::string("ERROR") : J("エラー")) + l.note);
}

void selection_average(Lookup& l) {
  const bool element = begins(l.name, "elem");
  const int k = component_of(l.name.back());
  const bool global = lower_item(4) == "zentai";
  const std::string c = letter_of_item2(4);
  if (l.name == "nodes") {  // takes no "sall": its value stays missing, as for a missing node
    missing_coordinate(l, false, item(3), false);
    return;
  }
  // A negative component asks for the global system: with "zentai" in item 4, "nodex" passes -1
  // instead of 1.
  l.value = element ? TForm4::zahyou_getes(l.i, global ? -k : k) : TForm4::zahyou_gets(l.i, global ? -k : k);
  if (l.value == kNotFound) {
    missing_coordinate(l, element, "(sall)", true);
    return;
  }
  l.note = english() ? " Set by sellected Average " + c + " coordinate"
                     : (element ? J("（選択要素 の ") : J("（選択節点 の ")) + c + J(" 座標値を平均算出）");
}

bool global_word(const std::string& w) { return w == "zentai" || w == "global"; }

void numbered_coordinates(Lookup& l) {
  // Only an error raised while item 3 is evaluated ends the work here; a stop flag that was set
  // before does not.
  const std::int32_t stop_before = scr_error_stop;
  const std::int32_t A = int_item(l.i, 3);
  if (scr_error_stop && !stop_before) return;
  std::int32_t B = A;
  // Item 4 is either the end of the range or the word for the global system, so it is evaluated
  // only when it is not that word. An end of 0 counts as not given.
  if (!item(4).empty() && !global_word(lower_item(4))) {
    B = int_item(l.i, 4);
    if (B == 0) B = A;
  }
  std::int32_t s = 1;
  // Without item 5 the step is the whole distance: 10 to 20 gets step 10, which leads from one end
  // straight to the other. The lower bound of 1 keeps the step from being 0.
  if (A != B) s = !item(5).empty() ? int_item(l.i, 5) : std::max<std::int32_t>(std::abs(B - A), 1);
  // The word may stand in item 4, in place of the end, or in item 6, after start, end and step.
  const bool global = global_word(lower_item(4)) || global_word(lower_item(6));
  const bool element = begins(l.name, "elem");
  const bool existence = l.name == "nodes";
  // Component 4 asks whether the node is selected instead of asking for a coordinate.
  const int k = existence ? 4 : component_of(l.name.back());
  const std::string c = letter_of_item2(4);
  if (existence) l.value = TForm4::zahyou_getn(l.i, A, B, s, 4);
  else if (element) l.value = TForm4::zahyou_gete(l.i, A, B, s, global ? -k : k);
  else l.value = TForm4::zahyou_getn(l.i, A, B, s, global ? -k : k);
  if (l.value == kNotFound) {
    // Scripts test "nodes" against the sentinel; a missing coordinate is an error.
    missing_coordinate(l, element, num(A), !existence);
    return;
  }
  if (existence) {
    l.note = english() ? "Node " + num(A) + " ( sellected then set to 1 not sellected set to 0 )"
                       : J(" 節点番号 ") + num(A) + J(" が選択されているか否か。【選択=1　非選択=0】");
    return;
  }
  // Only the wording is chosen here; the value has already been computed.
  std::string G;
  if (global) G = english() ? (element ? " global" : " Global") : J("　全体系");
  else if (english()) G = scr_csys.kind != 0 ? " Local" : " Global";
  else G = scr_csys.kind != 0 ? J("　円筒系") : J("　全体系");
  const std::string what = element ? "Elem" : "Node";
  const std::string ja_what = element ? J("（要素番号 ") : J("（節点番号 ");
  if (A == B)
    l.note = english() ? " Set by " + c + " coordinate at " + what + " " + num(A)
                       : ja_what + num(A) + J(" の ") + c + J(" 座標値から設定") + G + J("）");
  else
    l.note = english() ? " Set by " + c + " coordinate at " + what + " from " + num(A) + " to " + num(B) + " Step=" +
                             num(s) + G
                       : ja_what + num(A) + J(" ～") + num(B) + J(" の ") + c + J(" 座標から設定　ステップ=") + num(s) + G +
                             " )";
}

void node_coordinates(Lookup& l) {
  // "sall" as item 3 means the average over the selection, and anything else is a node or element
  // number. Both names and numbers are thus served by the same handler.
  if (lower_item(3) == "sall") selection_average(l);
  else numbered_coordinates(l);
}

void chain_node(Lookup& l) {
  const std::int32_t r = TForm3::set_nsel_nkyori(l.i);
  // The sign of the result only marks a shortcut distance and shows up in the note; the value is
  // the distance without it.
  l.value = std::abs(r);
  l.note = J("（節点において　距離で設定)  ") + short_text(l.value) + (r < 0 ? J(" 起点からショートカット距離") : std::string());
}

void volume_or_area(Lookup& l) {
  const int kinds = TForm5::shell_only_check(2);
  // The volume names do not depend on the kind of selection. The area names do: kind 1 measures
  // shells, kind 2 solid faces with item 3 as a further argument, which is why "sall" may also
  // stand in item 4. With another kind the note stays empty and the line is not a hit.
  if (l.name == "taiseki" || l.name == "volume_e") {
    l.value = TForm3::solid_taiseki_all(l.i, 2, 1);
    l.note = english() ? std::string("set solid volume") : J("体積を設定");
  } else if (kinds == 1) {
    l.value = TForm3::solid_shell_menseki_all(l.i, 2, 1, 1);
    l.note = english() ? std::string("set shell surface") : J("面積を設定");
  } else if (kinds == 2) {
    l.value = TForm3::solid_shell_menseki_all(l.i, 2, int_item(l.i, 3), 1);
    l.note = english() ? std::string("set Solid surface") : J("ソリッド　面積を設定");
  }
  // Without "sall" the value stays as computed; only the note asks for it.
  if (l.note.empty() || lower_item(3) == "sall" || lower_item(4) == "sall") return;
  l.note = english() ? std::string("ERROR 3rd item must be sall") : J("エラー　　3番目を　又は　4番目　を　sall　として下さい");
}

// Whole names are compared, so a name that merely begins with "tan" is not a slope.
bool is_slope_name(const std::string& n) {
  static constexpr const char* kNames[] = {"tan", "-tan", "abstan", "-abstan", "btan", "-btan", "kaku", "-kaku", "tang", "-tang"};
  for (const char* k : kNames)
    if (n == k) return true;
  return false;
}

// Steps 15 to 17 of the matching.
void late_steps(Lookup& l) {
  // A name whose item 3 is "change" but whose item 2 names no parameter still gets its chance as a
  // plane construction. If that does not fit either, the note stays empty and the line is no hit.
  if (words::lower_is(item(3), "change") && parameter_change(l)) return;
  if (begins(l.name, "koute") || begins(l.name, "kowte") || begins(l.name, "sesse") || begins(l.name, "sewse"))
    plane_construction_value(l);
}

// A Family takes nothing but the Lookup, so this wrapper and the next two each fix one kind. They
// fall back to late_steps when the name only looks like an extreme.
void extent_or_late(Lookup& l) {
  if (!selection_extreme(l, 0)) late_steps(l);
}
void smallest_or_late(Lookup& l) {
  if (!selection_extreme(l, -1)) late_steps(l);
}
void largest_or_late(Lookup& l) {
  if (!selection_extreme(l, +1)) late_steps(l);
}

using Family = void (*)(Lookup&);

// The family that works out the value of a (lower-cased) name: chosen by the name alone.
Family family_of(const std::string& n) {
  // The first match wins, so the order is part of the rules: a name such as "distmax_s" goes to
  // distance_value, because the beginnings are tested before the endings "min_s" and "max_s".
  const std::size_t L = n.size();
  if (n == "rx" || n == "ry" || n == "rz") return circle_centre_value;
  if (begins(n, "file")) return ends(n, "exist") || ends(n, "exists") ? file_existence : late_steps;
  if (begins(n, "kyori") || begins(n, "dist")) return distance_value;
  if (begins(n, "zahy") || begins(n, "coordina")) return coordinate_difference_value;
  if (n == "nodex" || n == "nodey" || n == "nodez" || n == "nodes" || n == "elemx" || n == "elemy" || n == "elemz")
    return node_coordinates;
  if (n == "quadm" || n == "quadp") return quadratic_root;
  if (n == "digi_n") return digit_of_number;
  if (n == "nkyori" || n == "ndis") return chain_node;
  if (n == "taiseki" || n == "menseki" || n == "volume_e" || n == "surface_e") return volume_or_area;
  if (begins(n, "snear") || begins(n, "near")) return nearest_node_value;
  // Tests for "mai_s" from the second letter, as in "xmai_s". The length is tested first because
  // compare throws when asked to start past the end, as it would be for an empty name.
  if (L >= 6 && n.compare(1, 5, "mai_s") == 0) return extent_or_late;
  if (ends(n, "min_s")) return smallest_or_late;
  if (ends(n, "max_s")) return largest_or_late;
  if (is_slope_name(n)) return slope_value;
  // There is a handler for any name, so define_atai can call the result without a test for null.
  return late_steps;
}

// The lower-case name of line i's item 2 and its family, remembered per line: a loop asks
// for the same line's family again and again.
struct NamedFamily {
  std::string item2;
  std::string name;
  // Null marks a slot that has not been filled yet; family_of itself gives no null.
  Family family = nullptr;
};

// The reference is good only until the next call: a higher line number can resize the table and
// move its entries, and lines outside the table share one slot that is overwritten. Copy what is
// needed before anything that may evaluate another line.
const NamedFamily& family_of_line(int i, const std::string& item2) {
  constexpr int kLines = 100000;
  static std::vector<NamedFamily> lines;
  static NamedFamily other;
  const auto made = [&item2] {
    std::string name = words::lower(item2);
    const Family family = family_of(name);
    return NamedFamily{item2, std::move(name), family};
  };
  if (i < 0 || i >= kLines) {
    other = made();
    return other;
  }
  const auto k = static_cast<std::size_t>(i);
  // Grows to the highest line asked for and leaves the slots between unfilled.
  if (lines.size() <= k) lines.resize(k + 1);
  NamedFamily& r = lines[k];
  // The text is compared as well as the line, because the same line number can come back with
  // another item 2.
  if (r.family == nullptr || r.item2 != item2) r = made();
  return r;
}

}  // namespace

}  // namespace rv::values

namespace rv::TForm4 {

double define_atai(int i) {
  // Cleared before the handler runs, so that a miss does not show the hit or the text of an
  // earlier line.
  scr_value_fn_hit = 0;
  buf_atai.clear();
  values::Lookup l;
  l.i = i;
  const values::NamedFamily& f = values::family_of_line(i, scr_field[2]);
  l.name = f.name;
  const values::Family family = f.family;  // the family may evaluate lines of its own
  family(l);
  // For handlers that have a value but nothing to tell: the hit counts and buf_atai stays empty.
  if (l.hit_without_note) {
    scr_value_fn_hit = 1;
    return l.value;
  }
  // No note means no hit: the value is handed back, but the flag is still 0, and the caller has to
  // go by the flag.
  if (l.note.empty()) return l.value;
  const std::string& target = scr_field[1];
  if (values::english())
    buf_atai = "   Temporary " + l.side + target + " has been set to " + TForm1::henkan_xxx_keta_e2(l.value, 8, 2) +
               " .  " + l.note;
  else
    buf_atai = words::J("  変数 ") + l.side + target + words::J(" を ") + TForm1::henkan_xxx_keta_e2(l.value, 10, 2) +
               words::J(" に設定  ") + l.note;
  scr_value_fn_hit = 1;
  return l.value;
}

}  // namespace rv::TForm4
