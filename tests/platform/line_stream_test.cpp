// A file read line by line takes a buffer of its size when it is small: a file that grows after
// it was opened is still read to its end, its long line whole, and a line can be gone back to.
#include "platform/line_stream.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "work_folder_fixture.h"

namespace rv::platform {
namespace {

class LineStreamTest : public WorkFolderTest {
 protected:
  void append(const std::string& bytes) { std::ofstream(work_ / "grows.txt", std::ios::binary | std::ios::app) << bytes; }
  static std::vector<std::string> rest(LineStream& in) {
    std::vector<std::string> lines;
    std::string_view line;
    while (in.next(line)) lines.emplace_back(line);
    return lines;
  }
};

TEST_F(LineStreamTest, AFileThatGrowsAfterOpeningIsReadToItsEnd) {
  append("a\r\nb\n");
  LineStream in;
  std::string error;
  ASSERT_TRUE(in.open("C:\\work\\grows.txt", &error)) << error;
  std::string_view line;
  ASSERT_TRUE(in.next(line));
  EXPECT_EQ(line, "a");
  const std::string long_line(70000, 'x');
  append(long_line + "\r\nlast");
  EXPECT_EQ(rest(in), (std::vector<std::string>{"b", long_line, "last"}));
  EXPECT_EQ(in.line_number(), 4);
  EXPECT_FALSE(in.read_failed());
  ASSERT_TRUE(in.seek(5, 3));  // back to the long line
  EXPECT_EQ(rest(in), (std::vector<std::string>{long_line, "last"}));
}

}  // namespace
}  // namespace rv::platform
