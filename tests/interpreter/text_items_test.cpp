// Text items: literal, bracketed and plain parts, the number formats chosen by names, card
// keywords, the join mark of a quoted "+", and the part limit; the string command.
#include <gtest/gtest.h>

#include "interpreter/command_routines.h"
#include "interpreter/output_records.h"
#include "decks/output_list.h"
#include "interpreter/text_items.h"
#include "mesh/coordinate_systems.h"
#include "shell/model_tables.h"
#include "shell/number_text.h"
#include "values_test_support.h"

namespace rv {
namespace {

// Checks how buf_to_buf turns a text item into output text, part by part, and when Set_Moji
// refuses its field. SetUp fixes the digit settings and clears the card context, both global, so
// that the expected strings do not depend on earlier tests. Expected reals come from the program's
// own formatter, so these tests check which format is chosen, not the digits of a real.
class TextItemsTest : public ValuesTest {
 protected:
  void SetUp() override {
    ValuesTest::SetUp();
    out_int_digits = 8;
    out_real_digits = 12;
    out_exp_digits = 2;
    reset_card_context();
  }
  static std::string real(double v) { return TForm1::henkan_xxx_keta_e2(v, 12, 2); }
  static std::string text(const std::string& item) { return TForm2::buf_to_buf(1, item); }
};

TEST_F(TextItemsTest, PartsAndTheirFormats) {
  var("na", 5);
  var("xa", 2.5);
  var("a", 100);
  var("keta0", 100);
  var("keta3a", 10);
  var("keta12", 7);
  var("mx", 2.6);
  struct Case {
    const char* item;
    std::string expected;
  };
  // The name decides the format: na and mx give eight-digit integers, with mx rounding 2.6 to 3,
  // while xa and a give reals even for the whole value 100. A number after keta sets the width, so
  // keta3a writes 10 as 010, and keta0 writes it without padding.
  const Case cases[] = {
      {"\"Node\"+na+\",\"+xa", "Node00000005," + real(2.5)},
      {"[na]+[a]+keta0", "00000005" + real(100) + "100"},
      {"keta3a", "010"},
      {"keta12", "000000000007"},
      {"na+1", "00000006"},
      {"[na]+[1]", "0000000500000001"},
      {"mx", "00000003"},
      {"\"only text\"", "only text"},
      {"\"a\"+\"b\"", "ab"},
  };
  for (const Case& c : cases) EXPECT_EQ(text(c.item), c.expected) << c.item;
  EXPECT_FALSE(scr_error_stop) << last_message();
}

TEST_F(TextItemsTest, JoinMarkComesBackAsPlus) {
  TForm2::use_p = true;
  EXPECT_EQ(text("\"a}${b\""), "a+b");
  // With use_p off the mark has to pass through unchanged.
  TForm2::use_p = false;
  EXPECT_EQ(TForm2::buf_to_buf_mama(1, "a}${b"), "a}${b");
}

TEST_F(TextItemsTest, SixtyPartsAreTooMany) {
  std::string item = "\"a\"";
  // The item starts with one part and the loop adds 58, which makes 59, the largest number
  // accepted. One more gives an empty text, not a shortened one.
  for (int k = 2; k <= 59; ++k) item += "+\"a\"";
  EXPECT_EQ(text(item), std::string(59, 'a'));
  EXPECT_EQ(text(item + "+\"a\""), "");
  EXPECT_EQ(last_message(), "Error Error too long sentence k=60");
}

TEST_F(TextItemsTest, CardKeywords) {
  out_card_node = 12;
  out_card_elem = 77;
  out_card_prop = 3;
  out_card_nodes = 3;
  // Fills four nodes, 5 to 8, while out_card_nodes is 3, so node 8 must not appear in the output.
  for (int k = 1; k <= 4; ++k) out_card_elem_nodes[k] = 4 + k;
  scr_csys_out = {0, 1.0, -2.0, 0.5};
  // Begins with the keyword e_num but is a variable of its own: it must give 3, not the element
  // number 77.
  var("e_numx", 3);
  struct Case {
    const char* item;
    std::string expected;
  };
  const Case cases[] = {
      {"\"N\"+n_num+\"x\"", "N00000012x"},
      {"\"E\"+e_num", "E00000077"},
      {"[e_real]", "00000003"},
      {"e_numx", "00000003"},
      {"elemn+\"e\"", "00000005,00000006,00000007e"},
      {"elemm+\"e\"", "000000050000000600000007e"},
      {"\"G\"+n_xyz+\"E\"", "G" + real(1.0) + "," + real(-2.0) + "," + real(0.5) + "E"},
      {"\"G\"+nbxyz+\"E\"", "G" + real(1.0) + " " + real(-2.0) + " " + real(0.5) + "E"},
  };
  for (const Case& c : cases) EXPECT_EQ(text(c.item), c.expected) << c.item;
}

TEST_F(TextItemsTest, StringCommandNeedsAText) {
  for (const char* field : {"", "12", "-1.5e3"}) {
    TForm2::Trace_Shokica(true);
    // The round trip through cp932 yields UTF-8 again, which fields needs because it converts each
    // cell to Shift-JIS itself.
    fields({platform::cp932_to_utf8(platform::sjis("文字列")), field});
    TForm2::Set_Moji(1);
    EXPECT_EQ(last_message(), "エラー、文字列を設定してください。") << field;
  }
  TForm2::Trace_Shokica(true);
  fields({"文字列", "title"});
  TForm2::Set_Moji(1);
  EXPECT_TRUE(messages().empty());
}

}  // namespace
}  // namespace rv
