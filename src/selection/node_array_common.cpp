/*
 * Looks up a one-dimensional script array, guards access to its elements and gives the selected
 * nodes as slots that can be sorted by a key. A NodeArray holds no elements, only the number,
 * name, size and type of the array; each at goes through array_element. Callers test number first,
 * then use holds for the range they need, then read with at.
 */
#include "selection/node_array_common.h"

#include <algorithm>

#include "interpreter/run_messages.h"
#include "interpreter/script_arrays.h"
#include "interpreter/script_variables.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"

namespace rv::selection {

namespace {
using words::J;
}  // namespace

double NodeArray::at(std::int64_t element) const {
  // Outside the storage the value is 0.0 and no error is written; the declared size is not looked
  // at here, which is why holds comes first.
  if (element < 0 || element > kArrayLastPosition) return 0.0;
  return array_element(number, static_cast<std::int32_t>(element));
}

bool NodeArray::holds(int i, std::int64_t first, std::int64_t last) const {
  // An empty range passes, as with a count of 0 (first 1, last 0); otherwise the smaller of size
  // and storage is the bound.
  if (first > last || (first >= 1 && last <= std::min<std::int64_t>(size, kArrayLastPosition))) return true;
  mesh::say(i,
            "ERROR ERROR ARRAY " + name + " elements " + mesh::num(first) + " to " + mesh::num(last) +
                " lie outside its size " + mesh::num(size),
            J("エラー　配列　") + name + J("　の要素 ") + mesh::num(first) + J(" ～ ") + mesh::num(last) +
                J(" は配列の範囲外です　配列数=") + mesh::num(size));
  return false;
}

NodeArray one_dimensional_array(int i, const std::string& name) {
  NodeArray a;
  a.name = words::lower(name);
  const std::int32_t k = find_array(a.name, false);
  if (k < 1) {
    mesh::say(i, "ERROR ERROR ARRAY " + a.name + " not defined yet.", J("エラー　配列　") + a.name + J("　が未設定です"));
    return a;
  }
  if (var_array_dims[k].dims != 1) {
    mesh::say(i, "ERROR ERROR ARRAY " + a.name + " Dimensoin must be One ",
              J("エラー　配列　") + a.name + J("　は１次元配列でなければなりません。"));
    return a;
  }
  // Set only after both checks, so number 0 tells a caller that the error is already written.
  a.number = k;
  a.size = var_array_dims[k].size[1];
  a.integer = is_integer_name(a.name);
  return a;
}

std::vector<std::int32_t> selected_node_slots() {
  std::vector<std::int32_t> v;
  for (std::int32_t s = 1; s <= node_count; ++s)
    if (node_flag.at(s, 2)) v.push_back(s);
  return v;
}

void sort_by_key(std::vector<KeyedNode>& nodes) {
  std::stable_sort(nodes.begin(), nodes.end(), [](const KeyedNode& a, const KeyedNode& b) { return a.key < b.key; });
}

double node_coordinate(std::int32_t s, int axis) { return node_xyz.at(static_cast<std::size_t>(s), static_cast<std::size_t>(axis)); }

void set_node_coordinate(std::int32_t s, int axis, double value) {
  node_xyz.at(static_cast<std::size_t>(s), static_cast<std::size_t>(axis)) = value;
}

std::string report_value(double v) { return TForm1::henkan_xxx_keta_e2(v, v < 0 ? 6 : 5, 0); }

int signed_axis(const std::string& w) {
  static const char* const kWords[] = {"x", "y", "z"};
  for (int a = 0; a < 3; ++a) {
    const std::string letter = kWords[a];
    if (w == letter || w == "+" + letter) return a + 1;
    if (w == "-" + letter) return -(a + 1);
  }
  return 0;
}

bool counted_form(const std::string& w) { return w == "-100" || w == "-101"; }

}  // namespace rv::selection
