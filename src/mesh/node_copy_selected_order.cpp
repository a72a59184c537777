/*
 * Turns the order word of a statement into an axis, a direction and options, and builds the node
 * line from it. match_order_word does the parsing without touching shared state. build_word_line
 * then fills the shared face_order, either sorted along an axis or chained from a start node, and
 * returns its length. The remaining functions prepare cell 4, recognise cells without a chain
 * number and word the start node for reports.
 */
#include "mesh/node_copy_selected_order.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/node_lines.h"
#include "shell/model_tables.h"

namespace rv::mesh {

std::optional<OrderWord> match_order_word(const std::string& word, bool rings, bool chain_rings) {
  std::string w = word;
  const bool descending = !w.empty() && w[0] == '-';
  if (descending) w.erase(0, 1);
  const int sign = descending ? -1 : 1;
  // The node number counts as axis 4, so "-node" gives -4.
  if (w == "node") return OrderWord{4 * sign};
  if (rings && (w == "y360" || w == "360y")) return OrderWord{2 * sign, true, false, false, true};
  if (chain_rings && (w == "yn360" || w == "360yn")) return OrderWord{2 * sign, true, false, true, true};
  // The minus is already gone, so three letters cover the longest form, such as "xnj". A lone "-"
  // ends here as empty.
  if (w.empty() || w.size() > 3) return std::nullopt;
  const auto axis = std::string("xyz").find(w[0]);
  if (axis == std::string::npos) return std::nullopt;
  OrderWord o{static_cast<int>(axis + 1) * sign};
  const std::string rest = w.substr(1);
  const std::string x(1, w[0]);
  // A doubled letter such as "xx" keeps the axis but turns the coincidence report off.
  if (rest == x) o.report = false;
  else if (rest == "j") o.global = true;
  else if (rest == "n") o.chain = true;
  else if (rest == "nj" || rest == "jn") o.chain = o.global = true;
  else if (!rest.empty()) return std::nullopt;
  return o;
}

void strip_plus_of_cell4() {
  if (!scr_field[4].empty() && scr_field[4][0] == '+') scr_field[4].erase(0, 1);
}

bool no_chain_cell(const std::string& cell) {
  const std::string l = words::lower(cell);
  return l.empty() || l == "1" || l == "j";
}

int build_word_line(int i, const OrderWord& w, int kind, bool cell5_j, std::int32_t* start) {
  // A "j" in cell 5 does not affect chain words; those need it in the word itself.
  const int iw = w.global || (cell5_j && !w.chain) ? 1 : kind;
  int n = 0;
  if (w.chain) {
    const std::int32_t first = TForm3::define_ntarget(i, iw, w.kx);
    if (start) *start = first;
    n = TForm4::narabi_node_kyori(i, first, 0, 0, 2);
  } else {
    n = TForm3::line_get_all(i, iw, w.kx, w.report);
  }
  // An empty line is left empty, since it has no first node to repeat.
  if (w.ring && n >= 1) {
    ++n;
    face_order[static_cast<std::size_t>(n)] = face_order[1];
  }
  return n;
}

std::string chain_start_text(const OrderWord& w) {
  static const char* const low[] = {"最小 X 座標の節点が開始点)", "最小 Y 座標の節点が開始点)", "最小 Z 座標の節点が開始点)"};
  static const char* const high[] = {"最大 X 座標の節点が開始点)", "最大 Y 座標の節点が開始点)", "最大 Z 座標の節点が開始点)"};
  const int a = std::abs(w.kx);
  if (a < 1 || a > 3) return {};
  return words::J(w.kx > 0 ? low[a - 1] : high[a - 1]);
}

}  // namespace rv::mesh
