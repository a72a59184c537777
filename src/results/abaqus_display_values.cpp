// Display values of ABAQUS results: the element values the reader carried over to the nodes
// (columns of res_elem_stress), by item, surface and the element family of the node.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "decks/command_line_run.h"
#include "platform/dialogs.h"
#include "results/abaqus_result.h"
#include "results/display_values.h"
#include "results/post_panel.h"
#include "results/result_state.h"
#include "shell/model_tables.h"
#include "platform/letter_case.h"

namespace rv::TForm11 {

namespace {

enum Surface { kMiddle = 0, kBottom = 1, kTop = 2 };

struct Node {
  const RowTable<double>& t;
  std::size_t row;
  double c(std::size_t column) const { return t.at(row, column); }
};

double largest(std::initializer_list<double> v) { return std::max(v); }
double smallest(std::initializer_list<double> v) { return std::min(v); }
// The larger in magnitude of the largest and the smallest (the largest on a tie).
double extreme(double hi, double lo) { return std::fabs(lo) > std::fabs(hi) ? lo : hi; }

// Value of a stress item at a node of one family; none: the item changes nothing there.
// The extremes are offered on the top surface only; a shell's extremes are those of its two
// in-plane principal stresses (columns 7 and 8).
std::optional<double> stress_value(const std::string& item, Surface s, bool shell, const Node& n) {
  auto by_surface = [&](double top, double bottom) { return s == kTop ? top : s == kBottom ? bottom : (top + bottom) / 2; };
  const double hi = shell ? largest({n.c(7), n.c(8)}) : largest({n.c(7), n.c(8), n.c(9)});
  const double lo = shell ? smallest({n.c(7), n.c(8)}) : smallest({n.c(7), n.c(8), n.c(9)});
  if (item == "最大主応力") return s == kTop ? std::optional<double>(hi) : std::nullopt;
  if (item == "最小主応力") return s == kTop ? std::optional<double>(lo) : std::nullopt;
  if (item == "最大主応力絶対値") return s == kTop ? std::optional<double>(extreme(hi, lo)) : std::nullopt;
  if (item == "主応力１") return shell ? by_surface(n.c(7), n.c(9)) : n.c(7);
  if (item == "主応力２") return shell ? by_surface(n.c(8), n.c(10)) : n.c(8);
  if (item == "主応力３") return shell ? 0.0 : n.c(9);
  if (item == "SX") return shell ? by_surface(n.c(1), n.c(4)) : n.c(1);
  if (item == "SY") return shell ? by_surface(n.c(2), n.c(5)) : n.c(2);
  if (item == "SZ") {
    if (!shell) return n.c(3);
    return s == kMiddle ? std::optional<double>((n.c(3) + n.c(6)) / 2) : std::nullopt;
  }
  if (item == "SX(局所)") return shell ? by_surface(n.c(13), n.c(15)) : n.c(1);
  if (item == "SY(局所)") return shell ? by_surface(n.c(14), n.c(16)) : n.c(2);
  if (item == "ミーゼス") return shell ? by_surface(n.c(11), n.c(12)) : (s == kBottom ? n.c(12) : n.c(11));
  return std::nullopt;
}

}  // namespace

void Abaqus_set() {
  const std::string choice = platform::utf8_lower(Node_Elem.Text);
  if (Node_Elem.Text == "節点" || choice == "node") {
    if (!command_line_run()) platform::message_box("現在サポートしておりません");
    return;
  }
  ABAQUS_Static_set_Elem();
}

void ABAQUS_Static_set_Elem() {
  const std::string& surface = ura_omo_combo.Text;
  const Surface s = surface == "裏" ? kBottom : surface == "表" ? kTop : kMiddle;
  Layer = s;
  const std::string& item = post_koumoku_combo.Text;
  if (item == "温度" || item == "UX" || item == "UY" || item == "UZ") {
    const std::size_t column = item == "温度" ? t4p : item == "UX" ? 1 : item == "UY" ? 2 : 3;
    for (std::int32_t i = 1; i <= node_count; ++i) results::put_value(i, res_node_vec.at(i, column));
    return;
  }
  // Shell values first, then solid values: a node of both families shows the solid value.
  for (const bool shell : {true, false}) {
    const std::uint8_t family = shell ? kShellResults : kSolidResults;
    for (std::int32_t i = 1; i <= node_count; ++i) {
      if (!node_has_family(i, family) || static_cast<std::size_t>(i) >= res_elem_stress.rows()) continue;
      if (const auto v = stress_value(item, s, shell, Node{res_elem_stress, static_cast<std::size_t>(i)})) results::put_value(i, *v);
    }
  }
}

}  // namespace rv::TForm11
