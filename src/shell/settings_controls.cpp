#include "shell/settings_controls.h"

#include <functional>
#include <map>
#include <unordered_map>
#include <utility>

#include "platform/encoding.h"

namespace rv::settings {

namespace {

using platform::WidgetState;

// Design states of the kept controls that are not built yet.
WidgetState design_of(const std::string& key) {
  static const std::map<std::string, WidgetState> kDesign = {
      {"Form1.Edit20", {.Text = "152"}},
      {"Form1.Edit21", {.Text = "152"}},
      {"Form1.Edit24", {.Text = "110"}},
      {"Form1.Edit26", {.Text = "130"}},
      {"Form1.Edit37", {.Text = "80"}},
      {"Form1.Edit38", {.Text = "35"}},
      {"Form1.Edit39", {.Text = "40"}},
      {"Form1.Edit40", {.Text = "270"}},
      {"Form1.Edit41", {.Text = "250"}},
      {"Form1.Edit42", {.Text = "140"}},
      {"Form1.Edit45", {.Text = "499"}},
      {"Form1.edit_hika", {.Text = "30"}},
      {"Form1.Edit_koum", {.Text = "35"}},
      {"Form1.set_min_max_f4", {.ItemIndex = 3, .Items = {"右", "中", "左", "非表示"}}},
      {"Form1.Combo_elemNode", {.ItemIndex = 1, .Items = {"選択パネルのみに表示", "メイン画面にも表示"}}},
      {"Form1.combo_sentaku_num", {.ItemIndex = 2, .Items = {"1", "2", "3", "4", "5", "6"}}},
      {"Form1.design_combo", {.ItemIndex = 0, .Items = {"1", "2", "3", "4", "5"}}},
      {"Form1.design_color", {.ItemIndex = 0, .Items = {"格子", "千鳥", "同色"}}},
      {"Form1.data_Edit_combo",
       {.ItemIndex = 6, .Items = {"-4", "-3", "-2", "-1", "0", "+1", "+2", "+3", "+4", "+5"}}},
      {"Form1.j_onof_p", {.ItemIndex = 0, .Items = {"常時表示", "計算後消去"}}},
      {"Form1.Location_Teikei", {.ItemIndex = 0, .Items = {"右上", "上下"}}},
      {"Form1.View_touroku_win", {.ItemIndex = 0, .Items = {"0", "1"}}},
      {"Form1.Rireki_group", {.ItemIndex = 1, .Items = {"0", "1"}}},
      {"Form1.solid_check", {.ItemIndex = 0, .Items = {"0", "1", "2", "3"}}},
      {"Form1.e_zokusei_mat", {.ItemIndex = 0, .Items = {"0", "1", "2", "3", "4", "5"}}},
      {"Form1.K50", {.Checked = true}},
      {"Form1.Combo_kankaku", {.Text = "100"}},
      {"Form3.con_bar", {.Position = 0, .Max = 100}},
      {"Form5.Edit6", {.Text = "16"}},
      {"Form5.Edit7", {.Text = "60"}},
      {"Form5.xjiku_combo", {.ItemIndex = 0, .Items = {"青", "赤"}}},
      {"Form5.radio_yaji_ume", {.Checked = true}},
      {"Form5.Blue_panel", {.Left = 102}},
      {"Form2.kensaku_combo_2",
       {.Items = {"", "", "", "", "", "", "", "", "", "", "", "", ""}}},
      {"Form4.v_zahyou", {.BevelOuter = platform::Bevel::Raised}},
      {"Form17.pStyle", {.Caption = "Classic"}},
      {"HELP.BP_R", {.BevelOuter = platform::Bevel::Raised}},
  };
  const auto it = kDesign.find(key);
  return it != kDesign.end() ? it->second : WidgetState{};
}

std::map<std::string, std::pair<WidgetState, WidgetState>>& parked() {
  static std::map<std::string, std::pair<WidgetState, WidgetState>> store;
  return store;
}

// A control of a built window, found by the window's name and its own.
WidgetState* built_control(const char* form, const char* name) {
  platform::Form* f = platform::find_form(form);
  if (!f) return nullptr;
  if (f->name() == name) return f;
  return f->find(name);
}

// The built controls found so far, by the addresses of the two names they were asked by
// (nearly always the same literals, asked hundreds of times a read): a repeated question is
// answered without looking the names up. The names are kept and compared, so that other
// text at an address once used answers only for itself. The program's windows and controls
// live as long as the program, so an answer stays true.
struct FoundControl {
  std::string form;
  std::string name;
  WidgetState* state = nullptr;
};

struct NamePairHash {
  std::size_t operator()(const std::pair<const char*, const char*>& p) const noexcept {
    const std::size_t a = std::hash<const char*>{}(p.first);
    return a ^ (std::hash<const char*>{}(p.second) + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
  }
};

WidgetState* remembered_control(const char* form, const char* name) {
  // Names built at run time come at ever new addresses: the memory stays bounded by starting
  // over once it holds far more pairs than the windows have controls.
  constexpr std::size_t kMostPairs = 8192;
  static std::unordered_map<std::pair<const char*, const char*>, FoundControl, NamePairHash> found;
  const std::pair<const char*, const char*> key{form, name};
  if (const auto at = found.find(key); at != found.end() && at->second.form == form && at->second.name == name)
    return at->second.state;
  WidgetState* state = built_control(form, name);
  if (!state) return nullptr;
  if (found.size() >= kMostPairs) found.clear();
  found.insert_or_assign(key, FoundControl{form, name, state});
  return state;
}

}  // namespace

platform::WidgetState& ctl(const char* form, const char* name) {
  if (WidgetState* state = remembered_control(form, name)) return *state;
  const std::string key = std::string(form) + "." + name;
  auto it = parked().find(key);
  if (it == parked().end()) {
    const WidgetState design = design_of(key);
    it = parked().emplace(key, std::make_pair(design, design)).first;
  }
  return it->second.first;
}

std::string ctl_text(const char* form, const char* name) {
  return platform::utf8_to_cp932(ctl(form, name).Text);
}

void set_ctl_text(const char* form, const char* name, const std::string& cp932) {
  ctl(form, name).Text = platform::cp932_to_utf8(cp932);
}

int last_item(const platform::WidgetState& w) {
  return w.Items.empty() ? 0x7fffffff : static_cast<int>(w.Items.size()) - 1;
}

std::vector<std::string> parked_controls() {
  std::vector<std::string> names;
  for (const auto& [key, state] : parked()) names.push_back(key);
  return names;
}

void reset_parked_controls() {
  forget_loaded();
  for (auto& [key, state] : parked()) state.first = state.second;
}

}  // namespace rv::settings
