/*
 * Finds which of cells 6 to 8 holds the script array of a node copy and resolves its name to an
 * array number. hairetu_check_A tries the cells in turn through hairetu_check_k, then requires the
 * two others to share one letter code. Callers must test for a positive result before indexing the
 * array tables.
 */
#include "mesh/node_copy_array_terms.h"

#include "interpreter/command_routines.h"
#include "interpreter/run_messages.h"
#include "interpreter/script_arrays.h"
#include "interpreter/script_variables.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"

namespace rv {

namespace {

using words::J;

// Three characters are the minimum, so a bare "[]" is not taken for a term.
bool is_array_term(const std::string& lower) { return lower.size() >= 3 && words::ends(lower, "[]"); }

// The letters the two other cells of an array copy must share.
bool is_partner_letter(const std::string& lower) { return lower == "m" || lower == "mm" || lower == "k" || lower == "kk"; }

}  // namespace

int TForm4::hairetu_check_k(int i, int jk) {
  const std::string item = words::lower(scr_field[jk]);
  if (!is_array_term(item)) return 0;
  std::string name = item.substr(0, item.size() - 2);
  if (!name.empty() && (name[0] == '-' || name[0] == '+')) name.erase(0, 1);
  const std::int32_t last = find_array(name, false);
  const std::int32_t dims = last > 0 ? var_array_dims[last].dims : -1;
  std::int32_t result = -1;
  // Walks down from the entry find_array gave to the nearest one with this name and one dimension.
  // If no entry was found, the loop is skipped and the result stays -1.
  for (std::int32_t k = last; k >= 1 && result < 0; --k)
    if (same_name(var_array_name[k], name) && var_array_dims[k].dims == 1) result = k;
  if (result < 0 || dims != 1)
    TForm2::Write_Message(i, J("エラー　配列設定 ") + scr_field[jk] + J(" に誤りがあります") + mesh::num(result) +
                                 " dimension=" + mesh::num(dims));
  return result;
}

int TForm4::hairetu_check_A(int i) {
  int axis = 0;
  for (int c = 6; c <= 8 && axis == 0; ++c)
    if (hairetu_check_k(i, c) > 0) axis = c - 5;
  if (axis == 0) return 0;
  std::string others[2];
  int n = 0;
  for (int c = 6; c <= 8; ++c)
    if (c - 5 != axis) others[n++] = words::lower(scr_field[c]);
  // "k", "a[]", "k" gives axis 2. A second array term fails here, as it is no partner letter.
  if (others[0] == others[1] && is_partner_letter(others[0])) return axis;
  mesh::say(i, "ERROR ERROR array should be set at 1-direction",
            J("エラー　配列設定に誤りがあります x増分 y増分 z増分　ひとつだけ配列設定して　残りは m mm または k kk として下さい"));
  return 0;
}

}  // namespace rv
