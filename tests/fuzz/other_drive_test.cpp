// Which script inputs the fuzz harness skips: only those that name a drive leading outside the
// process's own folder. A letter and a colon in a comment or a drive that is not mapped run.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "fuzz_support.h"

namespace rv {
namespace {

bool skipped(const std::string& input) {
  return fuzz::names_other_drive(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

TEST(FuzzOtherDrive, OnlyAMappedDriveOtherThanCIsSkipped) {
  struct Case {
    const char* input;
    bool skipped;
  };
  const Case cases[] = {
      {"!  Plane plate: 4-node shells\nsolver,calculix,plate.inp   ! the deck: CalculiX\nend\n", false},
      {"input_file,C:\\fuzz\\deck.inp\n", false},
      {"input_file,c:/fuzz/deck.inp\n", false},
      {"input_file,Q:\\deck.inp\n", false},  // no drive Q: here: the read fails inside the run
      {"input_file,Z:\\etc\\passwd\n", true},
      {"input_file,z:/etc/passwd\n", true},
      {"! ends with z:", true},
      {":z", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(skipped(c.input), c.skipped) << c.input;
}

}  // namespace
}  // namespace rv
