#include "interpreter/named_values.h"

#include <string>
#include <unordered_map>

#include "interpreter/expression.h"
#include "interpreter/pending_services.h"
#include "interpreter/run_state.h"
#include "interpreter/strip_item_values.h"

namespace rv {

std::int32_t scr_n_tempj = 1;

namespace {

enum class Source {
  NTempj, ScriptVersion, ItemIndex, ItemText, TextBox, Provisional,
  NotBuilt,  // values of the model, the selection, output cards and settings kept elsewhere
};

struct NamedValue {
  Source source;
  int argument;         // the routine's argument (item or box number)
  const char* routine;  // the routine that supplies a value not built here
};

const std::unordered_map<std::string_view, NamedValue>& named_values() {
  static const std::unordered_map<std::string_view, NamedValue> table = [] {
    std::unordered_map<std::string_view, NamedValue> t;
    auto model = [&t](std::initializer_list<std::string_view> names, const char* routine) {
      for (std::string_view n : names) t.emplace(n, NamedValue{Source::NotBuilt, 0, routine});
    };
    model({"nodemax"}, "TForm2.Nodemax");
    model({"nodemin"}, "TForm2.Nodemin");
    model({"nodemax_v"}, "TForm2.Nodemax_v");
    model({"nodemin_v"}, "TForm2.Nodemin_v");
    model({"nsel"}, "TForm2.Nsel_s");
    model({"esel"}, "TForm2.Elem_sel");
    model({"elemmax"}, "elem_count");
    model({"nodemax_s"}, "TForm2.Nodemax_s");
    model({"nodemin_s"}, "TForm2.Nodemin_s");
    model({"nodemaxmin_s", "nodeminmax_s", "nmaxmin_s", "nminmax_s"}, "TForm2.Nodemaxmin_s");
    model({"elemmax_s"}, "TForm2.Elemmax_s");
    model({"elemmin_s"}, "TForm2.Elemmin_s");
    model({"xmax_s", "ymax_s", "zmax_s"}, "TForm2.xyzmax_s");
    model({"xmin_s", "ymin_s", "zmin_s"}, "TForm2.xyzmin_s");
    model({"xmaxmin_s", "xminmax_s", "xmai_s", "ymaxmin_s", "yminmax_s", "ymai_s", "zmaxmin_s", "zminmax_s",
           "zmai_s", "xmaxmin_h", "xminmax_h", "ymaxmin_h", "yminmax_h", "zmaxmin_h", "zminmax_h"},
          "TForm2.xyzmax_min_s");
    model({"realmax_s", "matmax_s", "typemax_s", "realmin_s", "matmin_s", "typemin_s"}, "TForm4.zokuseimax_s");
    model({"n_num", "n_temp", "n_tmp", "e_num", "e_real", "e_mat", "e_type", "elm1", "elm2", "elm3", "elm4",
           "elm5", "elm6", "elm7", "elm8"},
          "out_card");
    model({"elemx", "elemy", "elemz"}, "TForm4.zahyou_gete");
    model({"nodex", "nodey", "nodez", "nodeux", "nodeuy", "nodeuz", "nodetx", "nodety", "nodetz", "nodett",
           "nodehx", "nodehy", "nodehz"},
          "scr_csys_out");
    model({"e_version"}, "ui_program_version");
    model({"e_ccx_chk"}, "TForm5.calc_2_8_check");
    t.emplace("n_tempj", NamedValue{Source::NTempj, 0, nullptr});
    t.emplace("n_mpj", NamedValue{Source::NTempj, 0, nullptr});
    t.emplace("e_scriptv", NamedValue{Source::ScriptVersion, 0, nullptr});
    t.emplace("e_item_x1", NamedValue{Source::ItemIndex, 1, nullptr});
    t.emplace("e_item_x2", NamedValue{Source::ItemIndex, 2, nullptr});
    t.emplace("e_item_n1", NamedValue{Source::ItemIndex, 11, nullptr});
    t.emplace("e_item_n2", NamedValue{Source::ItemIndex, 12, nullptr});
    t.emplace("e_item_d1", NamedValue{Source::ItemText, 1, nullptr});
    t.emplace("e_item_d2", NamedValue{Source::ItemText, 2, nullptr});
    t.emplace("e_text_x1", NamedValue{Source::TextBox, 1, nullptr});
    t.emplace("e_text_x2", NamedValue{Source::TextBox, 2, nullptr});
    t.emplace("e_text_x3", NamedValue{Source::TextBox, 3, nullptr});
    t.emplace("e_kariset", NamedValue{Source::Provisional, 0, nullptr});
    return t;
  }();
  return table;
}

}  // namespace

bool is_named_value(std::string_view lower) { return named_values().contains(lower); }

std::optional<double> named_value(int i, std::string_view lower) {
  const auto it = named_values().find(lower);
  if (it == named_values().end()) return std::nullopt;
  const NamedValue& v = it->second;
  switch (v.source) {
    case Source::NTempj: return static_cast<double>(scr_n_tempj);
    case Source::ScriptVersion: return scr_version;
    case Source::ItemIndex: return static_cast<double>(TForm4::e_item_x1(i, v.argument));
    case Source::ItemText: return TForm4::e_item_d1(i, v.argument);
    case Source::TextBox: return TForm4::e_text_x1(i, v.argument);
    case Source::Provisional: return static_cast<double>(TForm4::kari_settei());
    case Source::NotBuilt: break;
  }
  pending::not_built(i, v.routine);
  return kNotFound;
}

}  // namespace rv
