/*
 * Evaluates the panel's item text as an expression once per flagged node and replaces those nodes'
 * entries in res_value. The expression takes its node quantities from shared interpreter
 * variables, so each node's values must be loaded there just before its evaluation. Results wait
 * in a local buffer until the loop has finished.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "decks/output_list.h"
#include "interpreter/expression.h"
#include "interpreter/dispatch.h"
#include "interpreter/run_state.h"
#include "interpreter/text_items.h"
#include "interpreter/words.h"
#include "mesh/coordinate_systems.h"
#include "platform/encoding.h"
#include "results/post_panel.h"
#include "selection/result_value_form.h"
#include "selection/selection_list_window.h"
#include "selection/selection_model.h"
#include "shell/model_tables.h"
#include "view/main_window.h"

namespace rv {
namespace {

std::vector<std::int32_t> flagged_nodes(int column) {
  std::vector<std::int32_t> slots;
  for (std::int32_t s = 1; s <= node_count; ++s)
    if (node_flag.at(s, column)) slots.push_back(s);
  return slots;
}

// Puts the node of slot s where the node names of expressions read it.
void load_node_values(std::int32_t s) {
  out_card_node = node_label[s];
  out_card_temp = res_node_vec.at(s, TForm11::t4p);
  const double x = node_xyz.at(s, 1), y = node_xyz.at(s, 2), z = node_xyz.at(s, 3);
  scr_csys_out[1] = x / out_coord_scale;
  scr_csys_out[2] = y / out_coord_scale;
  scr_csys_out[3] = z / out_coord_scale;
  // The conversion gets the unscaled coordinates, unlike the three values divided by
  // out_coord_scale above.
  if (scr_csys.kind == 11) TForm2::Define_r_the(x, y, z);
  for (int c = 1; c <= 3; ++c) out_card_disp[static_cast<std::size_t>(c)] = res_node_vec.at(s, c);
}

// The progress bar of the main window while many nodes are evaluated; the panel steps
// aside from it and comes back when it is hidden again.
class ExpressionProgress {
 public:
  explicit ExpressionProgress(std::size_t n) : n_(static_cast<int>(n)), left_(TForm11::Form.Left), top_(TForm11::Form.Top) {
    // A tenth of the nodes, but at least 10: 5000 nodes give 500, so step moves the bar at k = 1,
    // 501, 1001 and so on.
    period_ = n_ / 10 < 10 ? 10 : n_ / 10;
    if (n_ >= 1000) {
      TForm1::ProgressBar1.Max = n_;
      TForm1::ProgressBar1.Position = 1;
      TForm1::ProgressBar1.Show();
      TForm11::Form.Left = left_ + 5;
      TForm11::Form.Top = top_ + 5;
    }
    TForm1::StatusBar3.Panels[1].Text.clear();
  }
  // Runs on both ways out of the evaluation, so an abandoned loop also puts the panel back and
  // returns the bar to its node_count range.
  ~ExpressionProgress() {
    if (TForm1::ProgressBar1.Visible) {
      TForm1::ProgressBar1.Max = node_count;
      TForm1::ProgressBar1.Position = 1;
      TForm1::ProgressBar1.Hide();
    }
    TForm11::Form.Left = left_;
    TForm11::Form.Top = top_;
  }
  ExpressionProgress(const ExpressionProgress&) = delete;
  ExpressionProgress& operator=(const ExpressionProgress&) = delete;
  void step(int k) const {
    if (TForm1::ProgressBar1.Visible && k % period_ == 1) TForm1::ProgressBar1.Position = k;
  }

 private:
  int n_;
  int period_ = 10;
  int left_, top_;
};

// Evaluates the expression for every slot; the values go into res_value only when every
// evaluation succeeded.
bool evaluate_per_node(const std::vector<std::int32_t>& slots, const std::string& expression) {
  const int line = scr_dispatch_line;
  // Only a stop raised during this loop abandons it; one already set beforehand would otherwise
  // end it at the first node.
  const bool stopped_before = scr_error_stop != 0;
  const ExpressionProgress progress(slots.size());
  std::vector<float> values(slots.size());
  for (std::size_t k = 0; k < slots.size(); ++k) {
    progress.step(static_cast<int>(k + 1));
    load_node_values(slots[k]);
    values[k] = static_cast<float>(TForm2::Buf_To_Float(line, expression));
    if (scr_error_stop && !stopped_before) return false;
  }
  for (std::size_t k = 0; k < slots.size(); ++k) res_value[slots[k]] = values[k];
  return true;
}

}  // namespace

bool TForm11::Enzan_atai_set(int jj) {
  const std::string item = post_koumoku_combo.Text;
  // The evaluator gets lower-case CP932 text, while the panel's item is UTF-8; the status message
  // converts it back.
  const std::string expression = words::lower(platform::utf8_to_cp932(item));
  const bool is_expression = TForm2::Enzan_set(expression);
  // Flag column 1 holds the shown nodes, used when drawing (jj 11), and column 2 the selected
  // ones.
  const std::vector<std::int32_t> slots = flagged_nodes(jj == 11 ? 1 : 2);
  bool done = false;
  if (Form.Visible && post_koumoku_combo.Items.size() > 11 && is_expression && !slots.empty()) {
    done = evaluate_per_node(slots, expression);
    if (done)
      TForm6::StatusBar1.Panels[0].Text =
          std::to_string(slots.size()) + " datas are set to " + platform::cp932_to_utf8(expression);
  }
  // The item name is shown even when nothing was evaluated; the return value alone tells whether
  // res_value was replaced.
  TForm6::StatusBar1.Panels[1].Text = item;
  return done;
}

}  // namespace rv
