/*
 * Shared checks and number handling for writing heat-transfer cards. heat_cards_refused is the
 * gate; it and card_real report trouble by failing out_text_file, the same deck that card_line
 * writes to.
 */
#include "heat_exchanger/heat_cards_common.h"

#include <algorithm>
#include <cmath>

#include "decks/deck_file.h"
#include "heat_exchanger/companion_tables.h"
#include "heat_exchanger/fin_block.h"
#include "heat_exchanger/hx_state.h"
#include "heat_exchanger/wall_temperatures.h"
#include "interpreter/words.h"
#include "shell/number_text.h"
#include "shell/ui_flags.h"

namespace rv::hx {

namespace {

using words::J;

void refuse(const char* english, const char* japanese) { out_text_file.fail(ui_english ? std::string(english) : J(japanese)); }

}  // namespace

bool heat_cards_refused(bool needs_wall_profiles) {
  // The first failing condition gives the reason; wall profiles are examined only when the caller
  // needs them.
  if (hx_data_loaded != 1) {
    refuse("heat-transfer cards need the companion design data (.qui), which are not loaded",
           "伝熱条件には熱交換器の設計データ(.qui)が必要ですが、読み込まれていません");
    return true;
  }
  if (hx_first_fin_elem < 1) {
    refuse("heat-transfer cards need a fin block (フィン作成), which the script did not build",
           "伝熱条件にはフィン(フィン作成)が必要ですが、作られていません");
    return true;
  }
  std::string why;
  if (needs_wall_profiles && !wall_profiles_usable(&why)) {
    out_text_file.fail((ui_english ? std::string("heat-transfer cards: the wall temperatures are unusable: ")
                                   : J("伝熱条件: 壁温度が使えません: ")) + why);
    return true;
  }
  return false;
}

std::string card_real(double x, int width, int exp, const char* card) {
  if (!std::isfinite(x)) {
    out_text_file.fail((ui_english ? std::string("a heat-transfer card would carry a value that is not a number: ")
                                   : J("伝熱条件のカードに数値でない値が入ります: ")) + card);
    return "0";
  }
  return TForm1::henkan_xxx_keta_e2(x, width, exp);
}

std::int64_t round_count(double x) {
  if (!std::isfinite(x)) return 0;
  // The clamp comes before the cast because converting an out-of-range double is undefined. In the
  // default rounding mode 2.5 gives 2 and 3.5 gives 4; infinities give 0 like NaN.
  return static_cast<std::int64_t>(std::clamp(std::nearbyint(x), -2147483648.0, 2147483647.0));
}

void card_line(const std::string& text) { out_text_file.write_line(text); }

double radiation_blend() {
  double e = 0.9;
  // Interpolates from column 4 at 2.5 to column 3 at 5. With hx_mesh_c38 = 3 and cells 1.0 and
  // 0.9, the result is (0.5 * 1.0 + 2 * 0.9) / 2.5 = 0.92.
  if (hx_head_values[87][3] >= 0.95 && hx_mesh_c38 >= 3)
    e = std::min(1.0, ((hx_mesh_c38 - 2.5) * hx_head_values[87][3] + (5 - hx_mesh_c38) * hx_head_values[87][4]) / 2.5);
  return e;
}

}  // namespace rv::hx
