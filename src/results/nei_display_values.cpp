// Display values of NEi Nastran static and normal-modes results: element stresses averaged to
// the nodes (res_elem_stress) or grid-point stresses (res_node_stress), by item, surface and
// the element family of the node. A node of both families gets both values in turn; the
// family named last in a rule stands.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "decks/command_line_run.h"
#include "platform/dialogs.h"
#include "results/display_values.h"
#include "results/nei_static_result.h"
#include "results/post_panel.h"
#include "results/result_state.h"
#include "shell/model_tables.h"
#include "shell/ui_flags.h"
#include "platform/letter_case.h"

namespace rv::TForm11 {

namespace {

enum NeiSurface { kNeiTop, kNeiBottom, kNeiMiddle };

NeiSurface chosen_surface() {
  const std::string& s = ura_omo_combo.Text;
  return s == "表" ? kNeiTop : s == "裏" ? kNeiBottom : kNeiMiddle;
}

// The largest of the values when its magnitude is at least that of the smallest, else the
// smallest.
double signed_extreme(double a, double b, double c) {
  const double hi = std::max({a, b, c}), lo = std::min({a, b, c});
  return std::fabs(hi) >= std::fabs(lo) ? hi : lo;
}

using Value = std::function<double(std::size_t node)>;

// Writes the shell value at shell nodes and the solid value at solid nodes, the family
// `second` last.
void write_families(const Value& shell, const Value& solid, std::uint8_t second) {
  const std::uint8_t first = second == kShellResults ? kSolidResults : kShellResults;
  for (const std::uint8_t family : {first, second}) {
    const Value& value = family == kShellResults ? shell : solid;
    for (std::int32_t i = 1; i <= node_count; ++i)
      if (node_has_family(i, family) && static_cast<std::size_t>(i) < res_elem_stress.rows() && static_cast<std::size_t>(i) < res_node_stress.rows())
        results::put_value(i, value(static_cast<std::size_t>(i)));
  }
}

// Displacements and temperatures, the same in both bases; false for any other item.
bool node_vector_item(const std::string& item) {
  std::size_t column = 0;
  if (item == "温度") column = t4p;
  if (item == "UX") column = 1;
  if (item == "UY") column = 2;
  if (item == "UZ") column = 3;
  if (column == 0) return false;
  for (std::int32_t i = 1; i <= node_count; ++i) results::put_value(i, res_node_vec.at(static_cast<std::size_t>(i), column));
  return true;
}

}  // namespace

void NEi_Static_set() {
  const std::string basis = platform::utf8_lower(Node_Elem.Text);
  if (Node_Elem.Text == "節点" || basis == "node") NEi_Static_set_Node();
  else NEi_Static_set_Elem();
}

void NEi_Static_set_Elem() {
  const NeiSurface s = chosen_surface();
  Layer = s == kNeiTop ? 2 : s == kNeiBottom ? 1 : 0;
  const std::string& item = post_koumoku_combo.Text;
  if (node_vector_item(item)) return;
  auto c = [](std::size_t i, std::size_t column) { return res_elem_stress.at(i, column); };
  // A shell quantity of the top and bottom fibres by surface (the middle their mean).
  auto pick = [s](double top, double bottom) {
    return s == kNeiTop ? top : s == kNeiBottom ? bottom : (top + bottom) / 2;
  };
  auto shell_of = [&](std::size_t top, std::size_t bottom) { return Value([=](std::size_t i) { return pick(c(i, top), c(i, bottom)); }); };
  auto solid_of = [&](std::size_t column) { return Value([=](std::size_t i) { return c(i, column); }); };
  // The middle surface's principal pair is the mean of the top and bottom pairs.
  auto pair = [&](std::size_t i) {
    if (s == kNeiTop) return std::pair{c(i, 7), c(i, 8)};
    if (s == kNeiBottom) return std::pair{c(i, 9), c(i, 10)};
    return std::pair{(c(i, 7) + c(i, 9)) / 2, (c(i, 8) + c(i, 10)) / 2};
  };
  const std::uint8_t shell = kShellResults, solid = kSolidResults;
  if (item == "最大主応力")
    write_families([&](std::size_t i) { const auto [a, b] = pair(i); return std::max(a, b); },
                   [&](std::size_t i) { return std::max({c(i, 4), c(i, 5), c(i, 6)}); }, solid);
  else if (item == "最小主応力")
    write_families([&](std::size_t i) { const auto [a, b] = pair(i); return std::min(a, b); },
                   [&](std::size_t i) { return std::min({c(i, 4), c(i, 5), c(i, 6)}); }, solid);
  else if (item == "最大主応力絶対値")
    write_families([&](std::size_t i) { const auto [a, b] = pair(i); return std::max(std::fabs(a), std::fabs(b)); },
                   [&](std::size_t i) { return signed_extreme(c(i, 4), c(i, 5), c(i, 6)); }, solid);
  else if (item == "主応力１") write_families(shell_of(7, 9), solid_of(4), shell);
  else if (item == "主応力２") write_families(shell_of(8, 10), solid_of(5), shell);
  else if (item == "主応力３")
    write_families([](std::size_t) { return 0.0; }, solid_of(6), s == kNeiBottom ? shell : solid);
  else if (item == "SX") write_families(shell_of(1, 4), solid_of(1), shell);
  else if (item == "SY") write_families(shell_of(2, 5), solid_of(2), shell);
  else if (item == "SZ") write_families(shell_of(3, 6), solid_of(3), shell);
  else if (item == "SX(局所)") write_families(shell_of(13, 15), solid_of(13), s == kNeiMiddle ? solid : shell);
  else if (item == "SY(局所)") write_families(shell_of(14, 16), solid_of(14), s == kNeiMiddle ? solid : shell);
  else if (item == "ミーゼス") write_families(shell_of(11, 12), solid_of(11), s == kNeiTop ? solid : shell);
}

void NEi_Static_set_Node() {
  const NeiSurface s = chosen_surface();
  const std::int32_t T = res_layer_top, B = res_layer_bottom;
  Layer = s == kNeiTop ? B : s == kNeiBottom ? T : T - 1;
  const std::string& item = post_koumoku_combo.Text;
  // Element-system items have no grid-point values.
  const std::size_t at = item.rfind("局所");
  if (at != std::string::npos && item.size() - (at + std::string("局所").size()) <= 2) {
    if (!command_line_run())
      platform::message_box(ui_english ? "Please Selllect Element at loval element cordinate system" : "節点ではサポートされません。要素に設定願います");
    return;
  }
  if (node_vector_item(item)) return;
  const std::size_t layers = res_node_stress.width() / 10;
  auto C = [layers](std::size_t i, std::size_t n, std::int32_t slot) { return res_node_stress.at(i, n * layers + static_cast<std::size_t>(slot)); };
  // A shell quantity q(node, slot) of the chosen surface, or the mean of both surfaces.
  auto shell_of = [&](std::function<double(std::size_t, std::int32_t)> q) {
    return Value([=](std::size_t i) { return s == kNeiMiddle ? (q(i, T) + q(i, B)) / 2 : q(i, Layer); });
  };
  auto component = [&](std::size_t n) { return shell_of([=](std::size_t i, std::int32_t l) { return C(i, n, l); }); };
  auto solid_of = [&](std::size_t n, std::int32_t slot) { return Value([=](std::size_t i) { return C(i, n, slot); }); };
  const Value zero = [](std::size_t) { return 0.0; };
  const std::uint8_t shell = kShellResults, solid = kSolidResults;
  if (item == "主応力１") write_families(component(4), solid_of(1, 1), shell);
  else if (item == "主応力２") write_families(component(5), solid_of(2, 1), shell);
  else if (item == "主応力３") write_families(zero, solid_of(3, 1), solid);
  else if (item == "最大主応力")
    write_families(shell_of([=](std::size_t i, std::int32_t l) { return std::max(C(i, 4, l), C(i, 5, l)); }),
                   [=](std::size_t i) { return std::max({C(i, 1, 1), C(i, 2, 1), C(i, 3, 1)}); }, shell);
  else if (item == "最小主応力")
    write_families(shell_of([=](std::size_t i, std::int32_t l) { return std::min(C(i, 4, l), C(i, 5, l)); }),
                   [=](std::size_t i) { return std::min({C(i, 1, 1), C(i, 2, 1), C(i, 3, 1)}); }, shell);
  else if (item == "最大主応力絶対値")
    write_families(shell_of([=](std::size_t i, std::int32_t l) { return std::max(std::fabs(C(i, 4, l)), std::fabs(C(i, 5, l))); }),
                   [=](std::size_t i) { return std::max({std::fabs(C(i, 1, 1)), std::fabs(C(i, 2, 1)), std::fabs(C(i, 3, 1))}); }, shell);
  else if (item == "SX") write_families(component(1), solid_of(1, 0), shell);
  else if (item == "SY") write_families(component(2), solid_of(2, 0), shell);
  else if (item == "SZ") write_families(zero, solid_of(3, 0), solid);
  else if (item == "SXY" || item == "XY") write_families(component(3), solid_of(4, 0), shell);
  else if (item == "SYZ" || item == "YZ") write_families(zero, solid_of(5, 0), solid);
  else if (item == "SZX" || item == "ZX") write_families(zero, solid_of(6, 0), solid);
  else if (item == "ミーゼス") write_families(component(6), solid_of(6, 1), shell);
}

}  // namespace rv::TForm11
