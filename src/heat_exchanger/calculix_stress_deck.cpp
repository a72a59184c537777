#include "heat_exchanger/calculix_stress_deck.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "decks/element_cards.h"
#include "heat_exchanger/hx_messages.h"
#include "heat_exchanger/stress_deck_entry.h"
#include "heat_exchanger/thermal_stress_deck.h"
#include "interpreter/expression.h"
#include "interpreter/run_state.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "mesh/mesh_text.h"
#include "mesh/node_table.h"
#include "mesh/second_order.h"
#include "params/output_item_text.h"
#include "results/display_values.h"
#include "results/post_panel.h"
#include "selection/element_kinds.h"
#include "shell/file_names.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "heat_exchanger/hx_state.h"
#include "heat_exchanger/temperature_sensors.h"

namespace rv {

namespace {

using words::J;

// Line index of the writer's own calls of the script services (silent header mode).
constexpr int kWriterLine = -10;

using words::num;
using mesh::real;
using hx::tell;

// The CalculiX element type of element slot e; empty for an element the deck cannot take.
std::string element_type(std::int32_t e) {
  switch (selection::shape_class(e)) {
    case 10: return "C3D10";
    case 8: return "C3D8";
    case 6: return "C3D6";
    case -4: return "C3D4";
    case 4: return selection::elem_kind(e) == 8 ? "S8R" : "S4";
    default: return {};
  }
}

bool shell(const std::string& type) { return type[0] == 'S'; }

// The four-node shells become eight-node shells; the new mid-side nodes take the mean
// temperature of their edge. False when the conversion stopped.
bool make_shells_quadratic() {
  bool any = false;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    const bool quad = selection::shape_class(e) == 4 && selection::elem_kind(e) == 4;
    elem_flag.at(static_cast<std::size_t>(e), 2) = quad ? 1 : 0;
    any = any || quad;
  }
  if (!any) return true;
  // The conversion's own fields, nothing left of the script line run last (a "manu" or "fro"
  // there would change the conversion).
  scr_field.fill(std::string());
  scr_field[1] = "shellshell123412345678";
  scr_field[2] = "0.1";
  scr_field[3] = "sall";
  scr_field[4] = "Calculix";
  scr_error_stop = 0;
  TForm3::Set_Elem_Copy_shell_shell_2(kWriterLine);
  return !scr_error_stop;
}

struct Group {
  std::string type;
  std::int32_t property, material;
  bool operator<(const Group& o) const {
    return std::tie(type, property, material) < std::tie(o.type, o.property, o.material);
  }
  // A negative property number (ten-node tetrahedra) is its own set: "N" before its digits.
  std::string name() const {
    return "E" + type + "_P" + (property < 0 ? "N" : "") + num(std::abs(property)) + "_M" + num(material);
  }
};

double shell_thickness(std::int32_t property) {
  return TForm2::Buf_To_Float(kWriterLine, "SECDATA[" + num(std::abs(property)) + "]");
}

// Every element goes out as a CalculiX element, every shell with its thickness (the script
// array SECDATA by property, as the ANSYS deck takes it); otherwise false and why, before
// anything of the model has changed.
bool elements_writable(std::string& why) {
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    const ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
    const std::string type = element_type(e);
    if (type.empty()) {
      why = J("要素 ") + num(r.label) + J(" (節点") + num(selection::corner_count(e)) +
            J(") は、CalculiX熱応力データに出力できません");
      return false;
    }
    const double t = shell(type) ? shell_thickness(r.property) : 1;
    if (!(t > 0)) {
      why = J("シェル要素の板厚がありません　SECDATA[") + num(std::abs(r.property)) + "]=" + real(t);
      return false;
    }
  }
  return true;
}

std::map<Group, std::vector<std::int32_t>> group_elements() {
  std::map<Group, std::vector<std::int32_t>> groups;
  for (std::int32_t e = 1; e <= elem_count; ++e) {
    const ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
    groups[{element_type(e), r.property, r.material}].push_back(e);
  }
  return groups;
}

void node_lines(std::vector<std::string>& out) {
  out.push_back("*NODE, NSET=NALL");
  for (std::int32_t s = 1; s <= node_count; ++s) {
    const auto row = static_cast<std::size_t>(s);
    out.push_back(num(node_label[row]) + "," + real(node_xyz.at(row, 1)) + "," + real(node_xyz.at(row, 2)) + "," +
                  real(node_xyz.at(row, 3)));
  }
}

// Elements, materials and sections.
void element_lines(const std::map<Group, std::vector<std::int32_t>>& groups, std::vector<std::string>& out) {
  std::set<std::int32_t> materials;
  for (const auto& [group, members] : groups) {
    out.push_back("*ELEMENT, TYPE=" + group.type + ", ELSET=" + group.name());
    for (std::int32_t e : members)
      for (const std::string& line : decks::abaqus_lines(e)) out.push_back(line);
    materials.insert(group.material);
  }
  for (std::int32_t m : materials) {
    const hx::StressMaterial v = hx::stress_material(m);
    out.push_back("*MATERIAL, NAME=M" + num(m));
    out.push_back("*ELASTIC");
    out.push_back(real(v.e) + "," + real(v.nu));
    out.push_back("*EXPANSION, ZERO=" + real(hx_ref_temp));
    out.push_back(real(v.alpha));
  }
  for (const auto& [group, members] : groups) {
    const std::string head = "ELSET=" + group.name() + ", MATERIAL=M" + num(group.material);
    if (!shell(group.type)) {
      out.push_back("*SOLID SECTION, " + head);
      continue;
    }
    out.push_back("*SHELL SECTION, " + head);
    out.push_back(real(shell_thickness(group.property)));
  }
}

// The fixed points; a point that is no node of the model is noted in a comment line, since
// CalculiX refuses a deck naming a missing node.
void boundary_lines(std::vector<std::string>& out) {
  out.push_back("*BOUNDARY");
  for (const hx::FixedPoint& p : hx::stress_fixed_points()) {
    if (mesh::node_slot(p.label) == 0) {
      out.push_back("** " + num(p.label) + " " + p.dof + J(": 節点がありません"));
      continue;
    }
    const char axis = p.dof.back();
    const int dof = (axis == 'X' ? 1 : axis == 'Y' ? 2 : 3) + (p.dof[0] == 'R' ? 3 : 0);
    out.push_back(num(p.label) + "," + num(dof) + "," + num(dof) + ",0.");
  }
}

// Water pressure on the pipe walls, by material number (property number when the title value
// is below 0): 8 .. 37 on the first face, 41 .. 45 on the second (a shell's other side).
void pressure_lines(const std::map<Group, std::vector<std::int32_t>>& groups, std::vector<std::string>& out) {
  std::vector<std::string> loads;
  for (const auto& [group, members] : groups)
    for (std::int32_t e : members) {
      const ElemRecord& r = elem_rec[static_cast<std::size_t>(e)];
      const std::int32_t m = hx_title_v13 < 0 ? r.property : r.material;
      const int face = m >= 8 && m <= 37 ? 1 : m >= 41 && m <= 45 ? 2 : 0;
      if (face == 0) continue;
      if (shell(group.type))
        loads.push_back(num(r.label) + ",P," + real(face == 1 ? hx_title_v5 : -hx_title_v5));
      else
        loads.push_back(num(r.label) + ",P" + num(face) + "," + real(hx_title_v5));
    }
  if (loads.empty()) return;
  out.push_back("*DLOAD");
  out.insert(out.end(), loads.begin(), loads.end());
}

}  // namespace

}  // namespace rv

bool rv::TForm3::Output_Stress_calculix_fromf(const std::string& data) {
  const std::string deck = hx::stress_deck_for_result(data, 57);
  if (deck.empty()) {
    hx::tell_unfit_result_name(data);
    return false;
  }
  mesh::refresh_node_index();
  std::string why;
  if (!elements_writable(why)) {
    tell(why);
    return false;
  }
  if (!make_shells_quadratic()) return false;
  mesh::refresh_node_index();
  TForm11::Nisa_Heat_set();  // the new mid-side nodes take their display temperatures too
  const std::map<Group, std::vector<std::int32_t>> groups = group_elements();
  std::vector<std::string> out = {"** " + J("熱応力解析用入力ファイル　温度データ＝") + data, "*HEADING",
                                  out_title.empty() ? TForm2::Aname(data) : out_title};
  node_lines(out);
  element_lines(groups, out);
  out.push_back("*INITIAL CONDITIONS, TYPE=TEMPERATURE");
  out.push_back("NALL," + real(hx_ref_temp));
  boundary_lines(out);
  out.push_back("*STEP");
  out.push_back("*STATIC");
  out.push_back("*TEMPERATURE");
  for (std::int32_t s = 1; s <= node_count; ++s)
    out.push_back(num(node_label[static_cast<std::size_t>(s)]) + "," + real(res_node_vec.at(static_cast<std::size_t>(s), TForm11::t4p)));
  pressure_lines(groups, out);
  for (const char* line : {"*NODE FILE", "U, NT", "*EL FILE", "S", "*END STEP"}) out.push_back(line);
  return hx::write_stress_deck_lines(deck, out);
}
