/*
 * Keeps the names of the parameter table's items and turns them into the tabs of the parameter
 * window. set_koumoku stores names from a script line, koumoku_set rebuilds the tab list from
 * them, and cjyousuu_on decides which rows a tab shows. Storing names does not refresh the tabs;
 * that takes a later koumoku_set.
 */
#include "params/item_tabs.h"

#include <algorithm>
#include <cmath>

#include "interpreter/parameter_commands.h"
#include "interpreter/run_messages.h"
#include "interpreter/statement_fields.h"
#include "interpreter/words.h"
#include "params/param_window.h"
#include "platform/encoding.h"
#include "shell/information_window_ops.h"
#include "shell/start_values.h"
#include "shell/ui_flags.h"

namespace rv {

namespace TForm2 {
// Slot 0 is unused, so an item number is its own index.
std::array<std::string, kParamItems + 1> Koumoku;
}  // namespace TForm2

namespace {

// Has to stand after Koumoku: objects in one source file are initialised from top to bottom.
const StartValues kItemTabsStart(TForm2::Koumoku);

}  // namespace

void reset_item_tabs() { kItemTabsStart.restore(); }

namespace {
using words::J;
}  // namespace

void TForm5::set_koumoku(int i) {
  auto& names = TForm2::Koumoku;
  for (int j = 1; j <= TForm2::kParamItems; ++j) {
    const std::string& item = scr_field[static_cast<std::size_t>(j)];
    if (item.empty()) continue;
    // Quotes go only as a pair: "A" becomes A, while a single quote character stays. A field
    // holding just two quotes stores an empty name and so brings back the numbered default tab.
    names[static_cast<std::size_t>(j)] =
        item.size() >= 2 && item.front() == '"' && item.back() == '"' ? item.substr(1, item.size() - 2) : item;
  }
  std::string english = "Define Items as folows  ";
  std::string japanese = J("項目を設定しました　　");
  for (int j = 1; j <= TForm2::kParamItems; ++j) {
    english += " Item(" + std::to_string(j) + ")= " + names[static_cast<std::size_t>(j)];
    japanese += J("  項目") + std::to_string(j) + "= " + names[static_cast<std::size_t>(j)];
  }
  if (!TForm13::vista) {
    english += " Items cannot used at XP";
    japanese += J(" 項目設定は、Vista以降でのみ利用可能です");
  }
  TForm2::Write_Message(i, english, japanese);
}

void TForm5::koumoku_set() {
  auto& tabs = TForm17::koumoku.Items;
  tabs.clear();
  tabs.push_back(ui_english ? "ALL" : "全て");
  // Element 0 serves as the largest item number; at 1 or below there is nothing to divide and
  // "ALL" stays the only tab.
  const double largest = param_table_items.empty() ? 0 : param_table_items[0];
  if (!(largest > 1) || !TForm13::vista) return;
  const int last = static_cast<int>(std::min<double>(std::nearbyint(largest), TForm2::kParamItems));
  for (int t = 1; t <= last; ++t) {
    const std::string& name = TForm2::Koumoku[static_cast<std::size_t>(t)];
    tabs.push_back(!name.empty() ? platform::cp932_to_utf8(name)
                                 : (ui_english ? "Item-" : "項目-") + std::to_string(t));
  }
}

// The item number works as a set of decimal digits: a row with kx = 13 shows under tabs 1 and 3.
bool TForm5::cjyousuu_on(int j4, int kx) {
  if (j4 == 0) return true;
  if (j4 < 0 || j4 > 9) return false;
  return std::to_string(kx).find(static_cast<char>('0' + j4)) != std::string::npos;
}

}  // namespace rv
