// The fuzz harness's reset before a reader's input (fuzz::fresh_read): every target that reads
// a file, the small file readers among them, starts each input from it. It resets the program
// but keeps the windows wired from the process's first input; an input must still leave
// nothing that the next one could see, and what the reset does not put back shows in the
// digest that the replay's independence check compares.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "decks/output_list.h"
#include "fuzz_support.h"
#include "heat_exchanger/companion_tables.h"
#include "interpreter/parameter_commands.h"
#include "interpreter/script_parameters.h"
#include "interpreter/script_variables.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/widgets.h"
#include "shell/model_tables.h"
#include "view/main_window.h"

namespace rv {
namespace {

struct InputWork {
  const char* what;
  std::function<void()> run;
};

// The state after a reset of the whole program (the windows wired anew).
std::string digest_after_full_reset() {
  fuzz::full_reset_next();
  fuzz::fresh_read();
  return fuzz::program_digest();
}

TEST(FuzzReadReset, TheNextInputStartsAsAfterAFullReset) {
  const std::string clean = digest_after_full_reset();
  const std::vector<InputWork> works = {
      {"changes a widget and the main window's size",
       [] {
         TForm1::Panel26.Caption = "changed";
         TForm1::Form.SetBounds(0, 0, 500, 400);
       }},
      {"reads a model into the tables",
       [] {
         node_count = 1;
         node_label[1] = 7;
       }},
      {"shows a message", [] { platform::message_box("shown", "", platform::MsgKind::Error); }},
      {"writes a file", [] { ASSERT_TRUE(platform::write_bytes_file("C:\\fuzz\\left.txt", "1")); }},
      {"writes a target's fixed text file", [] { fuzz::text_file("model.inp", {"*NODE", "1,0,0,0"}); }},
  };
  for (const InputWork& work : works) {
    SCOPED_TRACE(work.what);
    fuzz::fresh_read();
    work.run();
    fuzz::fresh_read();
    EXPECT_EQ(fuzz::program_digest(), clean);
  }
}

TEST(FuzzReadReset, ASlotThatAnInputRewiredShowsInTheDigest) {
  const std::string clean = digest_after_full_reset();
  const std::vector<InputWork> works = {
      {"clears the read menu's click handler", [] { TForm1::Read_nas.OnClick = nullptr; }},
      {"wires another handler to it", [] { TForm1::Read_nas.OnClick = [](platform::Widget&) {}; }},
  };
  for (const InputWork& work : works) {
    SCOPED_TRACE(work.what);
    fuzz::fresh_read();
    work.run();
    // The reset between two inputs keeps the slots: the independence check must see the change.
    fuzz::fresh_read();
    EXPECT_NE(fuzz::program_digest(), clean);
    EXPECT_EQ(digest_after_full_reset(), clean);
  }
}

// The program-wide tables that the reset sets back in place (writing only what differs from
// the start) as copies: numbers by their bytes, so that -0.0 left where 0.0 belongs shows.
struct TableCopies {
  std::vector<std::string> texts;
  std::vector<std::string> bytes;
};

template <class V>
std::string bytes_of(const V& table) {
  std::string b(reinterpret_cast<const char*>(table.data()), table.size() * sizeof(table[0]));
  return std::to_string(table.size()) + ":" + b;
}

std::string wall_tables_bytes() {
  std::string b;
  for (int i = 1; i <= hx::kGridRows; ++i)
    for (int j = 1; j <= hx::kGridCols; ++j) b.append(reinterpret_cast<const char*>(hx_wall_grid(i, j).data()), sizeof(hx::WallRecord));
  for (int r = 8; r <= 9; ++r)
    for (int a = 1; a <= hx::kSideGroups; ++a)
      for (int k = 1; k <= hx::kSideLines; ++k) b.append(reinterpret_cast<const char*>(hx_side_blocks(r, a, k).data()), sizeof(hx::WallRecord));
  return b;
}

TableCopies table_copies() {
  TableCopies c;
  for (const auto& name : var_name) c.texts.push_back(name);
  for (const auto& name : param_name) c.texts.push_back(name);
  for (const auto& row : param_table_name) c.texts.insert(c.texts.end(), row.begin(), row.end());
  for (const auto& row : param_draw_text) c.texts.insert(c.texts.end(), row.begin(), row.end());
  for (const auto& row : out_user_format) c.texts.insert(c.texts.end(), row.begin(), row.end());
  c.bytes = {bytes_of(var_value), bytes_of(var_def_at), bytes_of(param_value), bytes_of(param_def_at),
             bytes_of(param_changed), bytes_of(param_in_table), bytes_of(param_value_saved),
             bytes_of(param_file_value), bytes_of(param_table_value), bytes_of(param_table_items),
             bytes_of(param_draw_setting), bytes_of(param_subst_value), bytes_of(hx_temp_rows),
             bytes_of(hx_head_values), bytes_of(hx_point_rows), bytes_of(hx_quad_values),
             bytes_of(out_card_flags), wall_tables_bytes()};
  // A set's record has padding bytes after its flag: compared field by field.
  std::string sets = std::to_string(out_set_info.size()) + ":";
  for (const OutputSetInfo& s : out_set_info)
    sets += std::to_string(s.msg_count) + "," + std::to_string(s.kind) + "," + std::to_string(s.line) + "," + std::to_string(s.of_nodes) + ";";
  c.bytes.push_back(sets);
  return c;
}

TEST(FuzzReadReset, TablesAnInputWroteAreBackAtTheirStart) {
  fuzz::full_reset_next();
  fuzz::fresh_read();
  const TableCopies clean = table_copies();
  const std::vector<InputWork> works = {
      {"sets the last variable slot", [] {
         var_name.back() = "last";
         var_value.back() = 1.5;
         var_def_at.back() = {3, 2, 1};
       }},
      {"leaves -0.0 where 0.0 belongs", [] {
         var_value[1] = -0.0;
         param_value.back() = -0.0;
         param_table_items[0] = -0.0;
         hx_temp_rows[hx::kTempRows][hx::kTempCols] = -0.0;
       }},
      {"grows the variable table", [] { var_value.push_back(2.0), var_def_at.push_back({}); }},
      {"sets the first and last parameter slots", [] {
         param_name[1] = "p";
         param_changed.back() = 1;
         param_in_table[1] = 1;
         param_def_at.back() = {1, 1, 1};
         param_value_saved.back() = 4;
         param_file_name.push_back("f");
         param_file_value.push_back(1);
       }},
      {"fills the last parameter-table row", [] {
         param_table_name[kParamTableRows][10] = "n";
         param_table_value[kParamTableRows][10] = 1;
         param_draw_setting[kParamTableRows][10][kParamDrawSettings - 1] = 1;
         param_draw_text[kParamTableRows][10] = "t";
         param_subst_value.back() = 1;
       }},
      {"reads a design into the wall grid's corners and side blocks", [] {
         hx_wall_grid(1, 1)[0] = 1;
         hx_wall_grid(hx::kGridRows, hx::kGridCols)[3] = 2;
         hx_side_blocks(9, hx::kSideGroups, hx::kSideLines)[3] = 3;
         hx_head_values[hx::kLines][hx::kLineColumns - 1] = 1;
         hx_point_rows.back()[2] = 1;
         hx_quad_values[1][0] = 1;
       }},
      {"writes a few wall records in the middle", [] {
         hx_side_blocks(8, 5, 400)[1] = 1;
         hx_wall_grid(200, 100)[2] = 1;
         hx_wall_grid(201, 7)[2] = 1;
       }},
      {"defines the last output set and its format", [] {
         out_set_info.back() = {1, 2, 3, true};
         out_user_format.back()[4] = "z";
         out_user_format[1][0] = "a";
         out_card_flags.back()[6] = 1;
       }},
      {"leaves the output tables another size", [] {
         out_set_info.resize(3);
         out_user_format.push_back({});
         out_card_flags.clear();
       }},
  };
  for (const InputWork& work : works) {
    SCOPED_TRACE(work.what);
    fuzz::fresh_read();
    work.run();
    fuzz::fresh_read();
    const TableCopies now = table_copies();
    EXPECT_EQ(now.texts, clean.texts);
    ASSERT_EQ(now.bytes.size(), clean.bytes.size());
    for (std::size_t k = 0; k < now.bytes.size(); ++k) EXPECT_TRUE(now.bytes[k] == clean.bytes[k]) << "table " << k;
  }
}

}  // namespace
}  // namespace rv
