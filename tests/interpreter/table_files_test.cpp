// Table files read into the arrays table_x and table_y: blocks, ids, points, appending
// across files, and the refusals (missing arrays, missing "end", values that are no numbers).
#include <gtest/gtest.h>

#include "interpreter/table_files.h"
#include "values_test_support.h"

namespace rv {
namespace {

// Checks how Read_table fills the script arrays table_x and table_y from text files, and which
// files it refuses. Each test writes a file through read, which hands it straight to Read_table,
// and then looks at single cells through x and y. The arrays are declared anew in SetUp, and tx_
// and ty_ hold their slots in the shared array tables.
class TableFilesTest : public ValuesTest {
 protected:
  void SetUp() override {
    ValuesTest::SetUp();
    tx_ = array("table_x", {5, 10});
    ty_ = array("table_Y", {5, 10});
  }
  // Row k is one table and b a column, both counted from one; the factor 10 is the declared second
  // size. Column 1 holds id1 in table_x and the point count in table_y, column 2 holds id2 in
  // table_x, and points start at column 3. Cell (1,2) of table_y counts the tables read.
  double x(int k, int b) const { return var_array_value[tx_][k * 10 + b]; }
  double y(int k, int b) const { return var_array_value[ty_][k * 10 + b]; }
  void read(const std::string& name, const std::vector<std::string>& lines) {
    const std::string path = "C:\\tables\\" + name;
    write_script(path, lines);
    TForm5::Read_table(1, path);
  }
  std::int32_t tx_ = 0, ty_ = 0;
};

TEST_F(TableFilesTest, PlainNumbersOnly) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  // The whole text must be one decimal number. Expressions such as 1+2 are not evaluated, and inf,
  // nan and 0x10 are refused although the C library's strtod would take them.
  const Case cases[] = {
      {"1.5", true, 1.5},   {"-2", true, -2},       {"+3e2", true, 300}, {"1E-3", true, 0.001},
      {"", false, 0},       {"abc", false, 0},      {"1+2", false, 0},   {"inf", false, 0},
      {"nan", false, 0},    {"0x10", false, 0},     {"1.5.2", false, 0}, {"-", false, 0},
      {"sin(30)", false, 0}, {"1e", false, 0},
  };
  for (const Case& c : cases) {
    const auto v = parse_plain_number(c.text);
    EXPECT_EQ(v.has_value(), c.ok) << c.text;
    if (v && c.ok) {
      EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
  }
}

TEST_F(TableFilesTest, BlocksWithIdsAndPoints) {
  // Lines before the first start are skipped even with a comma in them, as is a line without a
  // comma inside a block. A third value on a point line is ignored, and keywords work in either
  // case.
  read("t1.txt", {"comment line, outside", "start id1=10 id2=20", "1.5, 2.5, 9", "3,4", "no comma here", "end",
                  "START,ID1=7", "0,-1", "END"});
  EXPECT_FALSE(scr_error_stop) << last_message();
  EXPECT_EQ(y(1, 2), 2);  // tables read
  EXPECT_EQ(x(1, 1), 10);
  EXPECT_EQ(x(1, 2), 20);
  EXPECT_EQ(y(1, 1), 2);  // points of table 1
  EXPECT_EQ(x(1, 3), 1.5);
  EXPECT_EQ(y(1, 3), 2.5);
  EXPECT_EQ(x(1, 4), 3);
  EXPECT_EQ(y(1, 4), 4);
  EXPECT_EQ(x(2, 1), 7);
  EXPECT_EQ(y(2, 1), 1);
  EXPECT_EQ(y(2, 3), -1);
  EXPECT_TRUE(TForm2::table_read);
  EXPECT_EQ(messages().front(), "Start Reading table data file C:\\tables\\t1.txt");
}

TEST_F(TableFilesTest, SecondFileAppendsItsTables) {
  read("t1.txt", {"start", "1,2", "end"});
  read("t2.txt", {"start", "5,6", "7,8", "end"});
  // The count covers both files, and the second file's block lands in row 2 instead of overwriting
  // row 1.
  EXPECT_EQ(y(1, 2), 2);
  EXPECT_EQ(y(2, 1), 2);
  EXPECT_EQ(x(2, 4), 7);
}

TEST_F(TableFilesTest, FileEndingInsideABlockKeepsItsPoints) {
  read("t1.txt", {"start", "1,2", "3,4"});
  EXPECT_EQ(last_message(), "Error please write down end");
  EXPECT_TRUE(scr_error_stop);
  EXPECT_EQ(x(1, 4), 3);
}

TEST_F(TableFilesTest, StartInsideAnOpenBlockIsRefused) {
  read("t1.txt", {"start", "1,2", "start", "3,4", "end"});
  EXPECT_EQ(last_message(), "Error please write down end");
  // The second start opens no new table, so the point 3,4 never reaches row 2.
  EXPECT_EQ(x(2, 3), 0);
}

TEST_F(TableFilesTest, ValuesThatAreNoNumbersAreRefusedWithFileLineAndValue) {
  // The variable exists with value 99, so a reader that evaluated expressions would accept the
  // line; it must be refused all the same.
  var("xa", 99);
  read("t1.txt", {"start", "1,2", "xa,3", "end"});
  EXPECT_EQ(last_message(), "Error  table data file C:\\tables\\t1.txt  line 3  value xa  is not a number.");
  EXPECT_TRUE(scr_error_stop);
  EXPECT_EQ(x(1, 4), 0);
  EXPECT_EQ(x(1, 3), 1);
}

TEST_F(TableFilesTest, MissingOrWrongArraysAreRefused) {
  var_array_count = 0;
  read("t1.txt", {"start", "1,2", "end"});
  EXPECT_EQ(last_message(),
            "Error to define 2 dimentional array of both tabel_x and table_y is necesarry. But not defined.");
  // Declares both arrays again after the count was set to 0, and renews ty_ for the next line.
  SetUp();
  var_array_dims[ty_].dims = 1;
  read("t1.txt", {"start", "1,2", "end"});
  EXPECT_EQ(last_message(), "Error both tabel_x and table_y must be 2 dimensional.");
}

TEST_F(TableFilesTest, PointsBeyondTheDeclaredSizeAreRefused) {
  std::vector<std::string> lines{"start"};
  for (int p = 1; p <= 9; ++p) lines.push_back(std::to_string(p) + ",1");
  lines.push_back("end");
  read("t1.txt", lines);
  EXPECT_TRUE(scr_error_stop);
  // Ten columns less the two for ids and counts leave room for eight points: point 8 sits in
  // column 10 and the ninth is refused.
  EXPECT_EQ(x(1, 10), 8);
}

TEST_F(TableFilesTest, UnreadableFileIsReported) {
  TForm5::Read_table(1, "C:\\tables\\none.txt");
  EXPECT_TRUE(scr_error_stop);
  // Compares only the start of the message, so further text may follow the path.
  EXPECT_EQ(last_message().rfind("Error  table data file cannot be read C:\\tables\\none.txt", 0), 0u) << last_message();
}

}  // namespace
}  // namespace rv
