/*
 * Writes nodal temperatures element by element to a text file and reads such a file back into the
 * node results. Writer and reader derive the path from the result name through exchange_file_name,
 * and element_temperature_line formats the lines for both the exchange file and the deck output.
 * Temperatures live in column 4 of res_node_vec, so elements that share a node share one value.
 * The writer builds the whole text before it opens the file. The reader checks the header against
 * the model and then takes one line per element in slot order.
 */
#include "heat_exchanger/element_temperatures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "decks/card_members.h"
#include "decks/deck_file.h"
#include "decks/deck_writers.h"
#include "decks/output_list.h"
#include "heat_exchanger/hx_messages.h"
#include "interpreter/run_state.h"
#include "interpreter/text_items.h"
#include "interpreter/words.h"
#include "mesh/node_table.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "shell/information_window.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"
#include "shell/work_folder.h"
#include "view/main_window.h"

namespace rv {

namespace {

using words::J;
using words::lower;

bool ends_lower(const std::string& text, const char* tail) { return lower(text).ends_with(tail); }

using hx::tell;
// Picks the language and passes the joined text to the one-argument hx::tell; `more` is appended
// as it stands, without conversion.
void tell(const char* english, const char* japanese, const std::string& more = {}) {
  tell(J(ui_english ? english : japanese) + more);
}

// Nodes of an element in the file: 8 when node slots 7 and 8 both hold a node, else 4.
int file_nodes(std::int32_t e) {
  const auto row = static_cast<std::size_t>(e);
  // Both positions must be filled: an element with six nodes is handled as one with 4, and its
  // further nodes get no field.
  return elem_conn.at(row, 7) != 0 && elem_conn.at(row, 8) != 0 ? 8 : 4;
}

std::int32_t node_of(std::int32_t e, int s) {
  return mesh::node_slot(elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(s)));
}

}  // namespace

namespace hx {

std::string exchange_file_name(const std::string& d, bool reading) {
  // A trailing '*' marks a result that goes through the fixed file in the work folder instead of
  // one named after the result.
  if (!d.empty() && d.back() == '*') {
    std::string folder = path_work;
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    return folder + "ktemp_te.tmp";
  }
  const std::string name = platform::utf8_to_cp932(TForm13::stress_name.Text);
  // The prefix is the first two bytes of the name in code page 932, so it can be two single-byte
  // characters or one double-byte character. A name shorter than two bytes gives no prefix.
  std::string p = name.size() >= 2 ? name.substr(0, 2) : std::string();
  if (reading && (ends_lower(d, "_s.out") || ends_lower(d, ".frd"))) p.clear();
  // Both endings are 17 characters long and are cut off whole, not just the last extension.
  if (ends_lower(d, ".vis_psf.0001.inp") || ends_lower(d, ".vis_psf.0000.inp")) return d.substr(0, d.size() - 17) + p + ".tmp";
  const std::string stem = d.size() >= 4 ? d.substr(0, d.size() - 4) : std::string();
  // The two characters before a three-letter extension, and its point.
  if (d.size() >= 6 && lower(d.substr(d.size() - 6, 3)) == lower(p + ".")) return stem + ".tmp";
  return stem + p + ".tmp";
}

// The fixed widths give the length: 7 + 1 for the number and 9 + 1 for each temperature, so 8 + 4
// * 10 = 48 or 8 + 8 * 10 = 88. On failure `line` holds just the fields built so far and must not
// be used.
bool element_temperature_line(std::int32_t e, std::string& line, std::string& why) {
  line = TForm1::Num_keta(elem_rec[static_cast<std::size_t>(e)].label, 7) + ",";
  for (int s = 1; s <= file_nodes(e); ++s) {
    const std::int32_t slot = node_of(e, s);
    const double t = slot > 0 ? res_node_vec.at(static_cast<std::size_t>(slot), 4) : 0;
    // A missing node is reported apart from a temperature that is infinite or not a number, since
    // the two have different causes in the model.
    if (slot == 0 || !std::isfinite(t)) {
      why = (ui_english ? std::string("element ") : J("要素 ")) + std::to_string(elem_rec[static_cast<std::size_t>(e)].label) +
            (ui_english ? std::string(": node ") : J(": 節点 ")) +
            std::to_string(elem_conn.at(static_cast<std::size_t>(e), static_cast<std::size_t>(s))) +
            (slot == 0 ? (ui_english ? std::string(" does not exist") : J(" がありません"))
                       : (ui_english ? std::string(" has no temperature") : J(" の温度が数値ではありません")));
      return false;
    }
    line += TForm1::henkan_xxx_keta_e2(t, 9, 1) + ",";
  }
  return true;
}

}  // namespace hx

namespace TForm2 {

bool Output_elem_temp(const std::string& data, const std::string& text, std::string* why) {
  std::string source = data;
  if (!source.empty() && source.back() == '*') source.pop_back();
  std::vector<std::int32_t> order(static_cast<std::size_t>(std::max(elem_count, 0)));
  std::iota(order.begin(), order.end(), 1);
  // Sorts slot numbers by element label and leaves the element table untouched. Elements with
  // equal labels keep their slot order.
  std::stable_sort(order.begin(), order.end(), [](std::int32_t a, std::int32_t b) {
    return elem_rec[static_cast<std::size_t>(a)].label < elem_rec[static_cast<std::size_t>(b)].label;
  });
  std::vector<std::string> lines = {source + "," + text + ",", TForm1::Num_keta(elem_count, 7) + ","};
  std::string line, problem;
  for (std::int32_t e : order) {
    if (!hx::element_temperature_line(e, line, problem)) {
      // A bad element also sets the stop flag; a failed write below just returns false with its
      // reason.
      scr_error_stop = 1;
      if (why) *why = problem;
      return false;
    }
    lines.push_back(line);
  }
  std::string error;
  // The file is first touched here, after each element has given a complete line, so an existing
  // file survives a refused element.
  if (platform::write_text_file(hx::exchange_file_name(data, false), lines, &error)) return true;
  if (why) *why = error;
  return false;
}

namespace {

// Reads the values of one element line into its nodes; false (with the message shown) when
// the line does not fit the element.
bool read_element(std::int32_t q, const std::string& line, int& nm) {
  const int nmx = file_nodes(q);
  // The first seven characters must all be digits and equal q: "0000012" fits q = 12, while the
  // same number padded with blanks is refused.
  if (line.size() < 7 || std::atol(line.substr(0, 7).c_str()) != q || line.substr(0, 7).find_first_not_of("0123456789") != std::string::npos) {
    tell("Element Number is not corrrect", "要素番号　が、モデルに対して一致しません", "  " + line);
    return false;
  }
  // The line length tells the node count. Any other length leaves nm as the previous line set it,
  // which is why the caller keeps nm across calls.
  if (line.size() == 48) nm = 4;
  if (line.size() == 88) nm = 8;
  if (nm != nmx) {
    const ElemRecord& r = elem_rec[static_cast<std::size_t>(q)];
    // An 88-character line is accepted for a 4-node element with a positive property, and its
    // first four values are used. A 48-character line for an 8-node element stays a mismatch and
    // is refused.
    if (r.type < 0 || (nm == 8 && r.property > 0)) nm = 4;
    if (nm != nmx) {
      tell("Element Data is not corrrect", "要素が、モデルに対して一致しません",
           " nm=" + std::to_string(nm) + " nmx=" + std::to_string(nmx) + "  " + line + " Epro3=" + std::to_string(r.type) +
               " Epro1=" + std::to_string(r.property));
      return false;
    }
  }
  // Every value of the line is checked before any is stored.
  std::array<std::pair<std::int32_t, double>, 9> values{};
  for (int s = 1; s <= nmx; ++s) {
    // Field s starts after the 8 characters of the number and s - 1 fields of 10: s = 1 starts at
    // 8 and s = 4 at 38, whose nine characters end just before the last comma of a 48-character
    // line.
    const std::size_t at = static_cast<std::size_t>(10 * s - 2);
    const std::int32_t slot = node_of(q, s);
    char* end = nullptr;
    const std::string field = at + 9 <= line.size() ? line.substr(at, 9) : std::string();
    const double v = std::strtod(field.c_str(), &end);
    // A line that is too short gives an empty field, and text without a leading number leaves
    // `end` at the start; both are refused.
    if (slot == 0 || field.empty() || end == field.c_str() || !std::isfinite(v)) {
      tell("Element Data is not corrrect", "要素データに問題があります");
      return false;
    }
    values[static_cast<std::size_t>(s)] = {slot, v};
  }
  for (int s = 1; s <= nmx; ++s) res_node_vec.at(static_cast<std::size_t>(values[static_cast<std::size_t>(s)].first), 4) = values[static_cast<std::size_t>(s)].second;
  return true;
}

// Rows above the element table that mirror it (a kept copy) take the temperatures of the
// element they mirror; rows past the table are never read.
void copy_to_mirror_rows() {
  for (std::int32_t q = 1; q <= elem_count; ++q) {
    // With 100 elements, row 101 mirrors element 1. The sum is taken in 64 bits so that it cannot
    // overflow before the comparison with the table size.
    const std::int64_t mirror = std::int64_t{q} + elem_count;
    if (mirror >= static_cast<std::int64_t>(elem_conn.rows())) break;
    for (int s = 1; s <= file_nodes(q); ++s) {
      const std::int32_t label = elem_conn.at(static_cast<std::size_t>(mirror), static_cast<std::size_t>(s));
      // Label 0 in the mirror row means that it has no node there, and the position is skipped.
      const std::int32_t to = label != 0 ? mesh::node_slot(label) : 0, from = node_of(q, s);
      if (to > 0 && from > 0) res_node_vec.at(static_cast<std::size_t>(to), 4) = res_node_vec.at(static_cast<std::size_t>(from), 4);
    }
  }
}

}  // namespace

void Read_elem_temperature(const std::string& data) {
  // Values are stored by node slot but found by label, so the index has to be current before the
  // first lookup.
  mesh::refresh_node_index();
  const std::string file = hx::exchange_file_name(data, true);
  if (!platform::file_exists(file)) {
    // Without the file the node temperatures stay as they are, and a message appears only in this
    // edition.
    if (ui_edition_hx) tell(J("温度データ") + file + J("がありません。熱交解析の場合、注意願います"));
    return;
  }
  const std::vector<std::string> lines = platform::read_text_lines(file).lines;
  if (!lines.empty()) {
    const std::size_t a = lines[0].find(',');
    const std::size_t b = a == std::string::npos ? a : lines[0].find(',', a + 1);
    if (a != std::string::npos) TForm13::Data_path.Text = platform::cp932_to_utf8(lines[0].substr(a + 1, b == std::string::npos ? b : b - a - 1));
  }
  const std::string count = lines.size() >= 2 ? lines[1] : std::string();
  // One closing comma is dropped before the digit test, so "0000120," is accepted as 120. An empty
  // or missing line is refused.
  const std::string digits = count.empty() ? count : count.substr(0, count.size() - (count.back() == ',' ? 1 : 0));
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || std::atol(digits.c_str()) != elem_count) {
    tell("Number　of　Element is not corrrect", "要素数が、モデルに対して一致しません");
    return;
  }
  int nm = 4;
  for (std::int32_t q = 1; q <= elem_count; ++q) {
    // Element q is at index q + 1, after the two header lines. A file that ends early yields an
    // empty line here, which read_element refuses.
    const std::string line = static_cast<std::size_t>(q) + 1 < lines.size() ? lines[static_cast<std::size_t>(q) + 1] : std::string();
    // Reading stops at the first line that does not fit. Elements read before it keep their new
    // temperatures, and the mirror copy below still runs.
    if (!read_element(q, line, nm)) break;
  }
  copy_to_mirror_rows();
  TForm1::ProgressBar1.Visible = false;
}

}  // namespace TForm2

void TForm2::save_elem_ABAQUS_temp() {
  decks::DeckSink deck;
  std::string line, why;
  decks::walk_set_elements(deck, out_set_count, decks::fifth_step(elem_count), [&](std::int32_t e) {
    // After the first failure the remaining elements are skipped, so the reason first given is not
    // followed by others.
    if (out_text_file.failed()) return;
    out_card_elem = elem_rec[static_cast<std::size_t>(e)].label;
    if (!hx::element_temperature_line(e, line, why)) {
      out_text_file.fail(why);
      return;
    }
    deck.write_line(line);
  });
}

}  // namespace rv
