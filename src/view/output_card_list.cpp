#include "view/output_card_list.h"

#include <algorithm>
#include <string>

#include "decks/output_list.h"
#include "interpreter/words.h"
#include "platform/encoding.h"
#include "script_window/run_navigation.h"
#include "script_window/script_window.h"
#include "shell/model_tables.h"
#include "view/main_window.h"
#include "view/view_state.h"

namespace rv::TForm1 {

namespace {

// The list's colour by what the entry lists: nodes light blue, elements light red. The word
// follows the set number, at byte 3 or 4 of the entry's code-page text.
void colour_by_entry(const std::string& entry_cp932) {
  for (std::size_t at : {std::size_t{2}, std::size_t{3}}) {
    if (entry_cp932.compare(at, 2, words::J("節")) == 0) {
      Combo_OUT.Color = platform::rgb(200, 200, 255);
      return;
    }
    if (entry_cp932.compare(at, 2, words::J("要")) == 0) {
      Combo_OUT.Color = platform::rgb(255, 200, 200);
      return;
    }
  }
}

// The "shown" flags of nodes or elements take the membership of output set k; the others
// are cleared.
void show_members(int k, bool elements) {
  const std::size_t nodes = std::min<std::size_t>(std::max(node_count, 0), node_flag.rows() - 1);
  const std::size_t elems = std::min<std::size_t>(std::max(elem_count, 0), elem_flag.rows() - 1);
  const auto member = [k](std::size_t slot) {
    return slot < out_member.rows() ? out_member.at(slot, static_cast<std::size_t>(k)) : std::uint8_t{0};
  };
  for (std::size_t i = 1; i <= nodes; ++i) node_flag.at(i, 1) = elements ? 0 : member(i);
  for (std::size_t e = 1; e <= elems; ++e) elem_flag.at(e, 1) = elements ? member(e) : 0;
  view_mode = elements ? 11 : 1;
}

}  // namespace

void Combo_OUTClick() {
  const int i = Combo_OUT.ItemIndex;
  const int k = i + 1;
  if (i < 0 || i >= static_cast<int>(Combo_OUT.Items.size()) || k >= static_cast<int>(out_set_info.size())) return;
  const OutputSetInfo& set = out_set_info[static_cast<std::size_t>(k)];
  if (TForm2::Form.Visible) {
    Combo_OUT.Font.Color = platform::clBlue;
    TForm2::list_click_i(set.msg_count);
    Combo_OUT.Font.Color = platform::clBlack;
  }
  colour_by_entry(platform::utf8_to_cp932(Combo_OUT.Items[static_cast<std::size_t>(i)]));
  if (static_cast<std::size_t>(k) >= out_member.width()) return;
  if (set.kind >= 12 && set.kind != 121) show_members(k, true);
  else if (set.kind < 10 || set.kind == 121) show_members(k, false);
}

void wire_output_card_list() {
  Combo_OUT.OnClick = [](platform::Widget&) { Combo_OUTClick(); };
}

}  // namespace rv::TForm1
