/*
 * Turns a built-in name into a number through one lookup table, built on first use. Each table
 * entry holds a source, an argument and, for model queries, a query code; named_value dispatches
 * on the source and model_value on the code. Names outside the table are passed to the companion
 * names of the heat exchanger part, which decide whether the name exists at all. Values are read
 * at the moment of the call, so names that refer to the output card depend on the out_card and
 * scr_csys_out variables having been filled beforehand.
 */
#include "interpreter/named_values.h"

#include <string>
#include <unordered_map>

#include <algorithm>
#include <cmath>

#include "decks/output_list.h"
#include "heat_exchanger/companion_names.h"
#include "interpreter/coordinate_queries.h"
#include "interpreter/expression.h"
#include "interpreter/model_queries.h"
#include "interpreter/text_items.h"
#include "mesh/coordinate_systems.h"
#include "shell/model_tables.h"
#include "launchers/launch_panel.h"
#include "launchers/launch_runs.h"
#include "shell/startup.h"
#include "interpreter/run_state.h"
#include "interpreter/strip_item_values.h"
#include "runs/batch_files.h"

namespace rv {

// Shared by the names n_tempj and n_mpj, which read it afresh at each evaluation.
std::int32_t scr_n_tempj = 1;

namespace {

enum class Source {
  NTempj, ScriptVersion, ItemIndex, ItemText, TextBox, Provisional,
  Model,  // a query over the model or the selection, by its code
};

// Codes of the model queries.
enum Query : int {
  // A code added here also needs a case in model_value; without one its name evaluates to
  // kNotFound.
  kNodemax, kNodemin, kNodemaxV, kNodeminV, kNsel, kEsel, kElemmax, kNodemaxS, kNodeminS, kNodeSpan,
  kElemmaxS, kElemminS, kXyzmax, kXyzmin, kXyzSpan, kXyzMiddle, kAttrMax, kAttrMin, kCardNode, kCardElem,
  kCardProp, kCardMat, kCardType, kCardElemNode, kCardElemCentre, kCsysOut, kCardTemp, kDisp, kDispLength,
  kDeformed, kVersion, kCcx,
};

// The query field is read for Source::Model alone. Other entries leave it at 0, which is also the
// code kNodemax, so the source has to be tested first.
struct NamedValue {
  Source source;
  int argument;         // the routine's argument (item, box number or component)
  int query = 0;
};

// The keys are views of string literals, so the table owns no text. A name entered twice keeps its
// first entry, because emplace does not overwrite.
const std::unordered_map<std::string_view, NamedValue>& named_values() {
  static const std::unordered_map<std::string_view, NamedValue> table = [] {
    std::unordered_map<std::string_view, NamedValue> t;
    // Gives several spellings one query and one argument, so the aliases cannot drift apart.
    auto model = [&t](std::initializer_list<std::string_view> names, int query, int argument = 0) {
      for (std::string_view n : names) t.emplace(n, NamedValue{Source::Model, argument, query});
    };
    // Numbers the names by position: "xmax_s", "ymax_s", "zmax_s" receive components 1, 2 and 3.
    // Reordering such a list changes what its names return.
    auto by_component = [&t](std::initializer_list<std::string_view> names, int query, int first = 1) {
      int k = first;
      for (std::string_view n : names) t.emplace(n, NamedValue{Source::Model, k++, query});
    };
    model({"nodemax"}, kNodemax);
    model({"nodemin"}, kNodemin);
    model({"nodemax_v"}, kNodemaxV);
    model({"nodemin_v"}, kNodeminV);
    model({"nsel"}, kNsel);
    model({"esel"}, kEsel);
    model({"elemmax"}, kElemmax);
    model({"nodemax_s"}, kNodemaxS);
    model({"nodemin_s"}, kNodeminS);
    model({"nodemaxmin_s", "nodeminmax_s", "nmaxmin_s", "nminmax_s"}, kNodeSpan);
    model({"elemmax_s"}, kElemmaxS);
    model({"elemmin_s"}, kElemminS);
    by_component({"xmax_s", "ymax_s", "zmax_s"}, kXyzmax);
    by_component({"xmin_s", "ymin_s", "zmin_s"}, kXyzmin);
    model({"xmaxmin_s", "xminmax_s", "xmai_s"}, kXyzSpan, 1);
    model({"ymaxmin_s", "yminmax_s", "ymai_s"}, kXyzSpan, 2);
    model({"zmaxmin_s", "zminmax_s", "zmai_s"}, kXyzSpan, 3);
    // The components are stored positive, as for the span names; model_value supplies the sign
    // that selects the middle.
    model({"xmaxmin_h", "xminmax_h"}, kXyzMiddle, 1);
    model({"ymaxmin_h", "yminmax_h"}, kXyzMiddle, 2);
    model({"zmaxmin_h", "zminmax_h"}, kXyzMiddle, 3);
    by_component({"realmax_s", "matmax_s", "typemax_s"}, kAttrMax);
    by_component({"realmin_s", "matmin_s", "typemin_s"}, kAttrMin);
    model({"n_num"}, kCardNode);
    model({"n_temp", "n_tmp"}, kCardTemp);
    model({"e_num"}, kCardElem);
    model({"e_real"}, kCardProp);
    model({"e_mat"}, kCardMat);
    model({"e_type"}, kCardType);
    by_component({"elm1", "elm2", "elm3", "elm4", "elm5", "elm6", "elm7", "elm8"}, kCardElemNode);
    by_component({"elemx", "elemy", "elemz"}, kCardElemCentre);
    by_component({"nodex", "nodey", "nodez"}, kCsysOut);
    // The displacement of the node whose card or per-node value is being made.
    by_component({"nodeux", "nodeuy", "nodeuz"}, kDisp);
    // These names read the same displacement components as nodeux, nodeuy and nodeuz above.
    by_component({"nodetx", "nodety", "nodetz"}, kDisp);
    model({"nodett"}, kDispLength);
    by_component({"nodehx", "nodehy", "nodehz"}, kDeformed);
    model({"e_version"}, kVersion);
    model({"e_ccx_chk"}, kCcx);
    t.emplace("n_tempj", NamedValue{Source::NTempj, 0});
    t.emplace("n_mpj", NamedValue{Source::NTempj, 0});
    t.emplace("e_scriptv", NamedValue{Source::ScriptVersion, 0});
    // Items 1, 2, 11 and 12 go unchanged to the same routine, so these numbers have to agree with
    // what e_item_x1 accepts.
    t.emplace("e_item_x1", NamedValue{Source::ItemIndex, 1});
    t.emplace("e_item_x2", NamedValue{Source::ItemIndex, 2});
    t.emplace("e_item_n1", NamedValue{Source::ItemIndex, 11});
    t.emplace("e_item_n2", NamedValue{Source::ItemIndex, 12});
    t.emplace("e_item_d1", NamedValue{Source::ItemText, 1});
    t.emplace("e_item_d2", NamedValue{Source::ItemText, 2});
    t.emplace("e_text_x1", NamedValue{Source::TextBox, 1});
    t.emplace("e_text_x2", NamedValue{Source::TextBox, 2});
    t.emplace("e_text_x3", NamedValue{Source::TextBox, 3});
    t.emplace("e_kariset", NamedValue{Source::Provisional, 0});
    return t;
  }();
  return table;
}

// Here k is the component or node position from the table and stays 0 for queries that need none.
// Line index i is passed to the queries that can write a message.
double model_value(int i, int query, int k) {
  switch (query) {
    case kNodemax: return TForm2::Nodemax();
    case kNodemin: return TForm2::Nodemin();
    case kNodemaxV: return TForm2::Nodemax_v();
    case kNodeminV: return TForm2::Nodemin_v();
    case kNsel: return TForm2::Nsel_s();
    case kEsel: return TForm2::Elem_sel();
    // The element count itself, whereas elemmax_s may return a label.
    case kElemmax: return elem_count;
    case kNodemaxS: return TForm2::Nodemax_s(i);
    case kNodeminS: return TForm2::Nodemin_s(i);
    case kNodeSpan: return TForm2::Nodemaxmin_s(i);
    case kElemmaxS: return TForm2::Elemmax_s();
    case kElemminS: return TForm2::Elemmin_s();
    case kXyzmax: return TForm2::xyzmax_s(i, k);
    case kXyzmin: return TForm2::xyzmin_s(i, k);
    case kXyzSpan: return TForm2::xyzmax_min_s(i, k);
    // The negative component asks xyzmax_min_s for the middle instead of the span: "ymaxmin_h"
    // arrives with k = 2, is passed as -2 and returns (hi + lo) / 2 of coordinate 2.
    case kXyzMiddle: return TForm2::xyzmax_min_s(i, -k);
    case kAttrMax: return TForm4::zokuseimax_s(k);
    // One routine serves both ends; the sign of k tells it which, so "matmin_s" passes -2 where
    // "matmax_s" passes 2.
    case kAttrMin: return TForm4::zokuseimax_s(-k);
    case kCardNode: return out_card_node;
    case kCardElem: return out_card_elem;
    case kCardProp: return out_card_prop;
    case kCardMat: return out_card_mat;
    case kCardType: return out_card_type;
    // K runs from 1 to 8 here, matching "elm1" to "elm8", so index 0 of the array is not read.
    case kCardElemNode: return out_card_elem_nodes[static_cast<std::size_t>(k)];
    case kCardElemCentre: return TForm4::zahyou_gete(i, out_card_elem, out_card_elem, 1, k);
    case kCsysOut: return scr_csys_out[static_cast<std::size_t>(k)];
    case kCardTemp: return out_card_temp;
    case kDisp: return out_card_disp[static_cast<std::size_t>(k)];
    // Length over components 1 to 3: displacements 3, 4 and 12 give 13.
    case kDispLength: return std::hypot(out_card_disp[1], out_card_disp[2], out_card_disp[3]);
    // Adds the displacement to the output coordinate of the same component, so both arrays must
    // belong to the same node when this is read.
    case kDeformed: return scr_csys_out[static_cast<std::size_t>(k)] + out_card_disp[static_cast<std::size_t>(k)];
    case kVersion: return ui_program_version;
    // The larger of the two check results is the value, so one high result is enough to raise it.
    case kCcx: return std::max(TForm5::calc_2_8_check(1), TForm5::calc_2_8_check(2));
    default: break;
  }
  return kNotFound;
}

}  // namespace

// Checks the same two places as named_value but evaluates nothing, so asking about a name runs no
// model query and writes no query message.
bool is_named_value(std::string_view lower) { return named_values().contains(lower) || hx::is_companion_name(lower); }

std::optional<double> named_value(int i, std::string_view lower) {
  const auto it = named_values().find(lower);
  // An empty result from companion_value is passed on and means that the name is unknown. A table
  // name whose query fails returns a number such as kNotFound instead, not nullopt.
  if (it == named_values().end()) return hx::companion_value(i, lower);
  const NamedValue& v = it->second;
  switch (v.source) {
    case Source::NTempj: return static_cast<double>(scr_n_tempj);
    case Source::ScriptVersion: return scr_version;
    case Source::ItemIndex: return static_cast<double>(TForm4::e_item_x1(i, v.argument));
    case Source::ItemText: return TForm4::e_item_d1(i, v.argument);
    case Source::TextBox: return TForm4::e_text_x1(i, v.argument);
    case Source::Provisional: return static_cast<double>(TForm4::kari_settei());
    case Source::Model: return model_value(i, v.query, v.argument);
  }
  return kNotFound;
}

}  // namespace rv
