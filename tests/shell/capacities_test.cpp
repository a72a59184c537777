// Capacities, presets and the lengths of the model tables, including capacities whose tables
// would not fit 32-bit indexes.

#include "shell/capacities.h"

#include <gtest/gtest.h>

#include <limits>

namespace rv {
namespace {

// The largest value a capacity can hold; one more no longer fits a 32-bit index.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The capacities and preset rows are globals. They are reset before each test, so that none
// depends on its predecessor, and after it, so that altered values do not reach other tests in the
// same program.
class Capacities : public testing::Test {
 protected:
  void SetUp() override { reset_capacities(); }
  void TearDown() override { reset_capacities(); }
};

struct SizeCase {
  const char* name;
  bool large;
  CapacityPreset preset;  // applied as row 2 when its first field is set
  int faces;
  TableSizes expected;
};

class TableSizeCases : public Capacities, public testing::WithParamInterface<SizeCase> {};

// Starts from the built-in capacities, optionally lays a preset over them, and compares the
// resulting table lengths. N and R are one more than their capacities, so 900000 nodes and 200000
// result rows give 900001 and 200001.
TEST_P(TableSizeCases, FollowFromTheCapacities) {
  const SizeCase& c = GetParam();
  set_builtin_capacities(c.large);
  // cap_face holds the face count as a negative number, here for four faces per element: 500000
  // gives -2000000, and the expected F is 2000000. A preset applied below replaces it using its
  // own number of faces.
  cap_face = -4 * cap_count;
  // A zero first field stands for no preset, so the two build cases keep the built-in values.
  if (c.preset.field[0] != 0) {
    cap_preset[2] = c.preset;
    ASSERT_EQ(apply_capacity_preset(2, c.faces), std::nullopt);
  }
  const TableSizes s = table_sizes(0, 1);
  EXPECT_EQ(s.N, c.expected.N);
  EXPECT_EQ(s.F, c.expected.F);
  EXPECT_EQ(s.R, c.expected.R);
  // This length is the same for every case because the arguments of table_sizes do not change, so
  // it is written out rather than taken from the case.
  EXPECT_EQ(s.L, 2);
  EXPECT_EQ(s.S, c.expected.S);
  EXPECT_EQ(s.O, c.expected.O);
  EXPECT_EQ(s.P, c.expected.P);
  EXPECT_EQ(table_sizes_problem(s), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableSizeCases,
    testing::Values(
        SizeCase{"StandardBuild", false, {}, 4, {500001, 2000000, 500001, 2, 100, 200, 166667, 1000001}},
        SizeCase{"LargeBuild", true, {}, 4, {1000001, 4000000, 1000001, 2, 200, 200, 333333, 3000001}},
        SizeCase{"FewerResultRowsThanNodes",
                 false,
                 {{900000, 1500000, 200000, 900000, 200, 200}},
                 4,
                 {900001, 3600000, 200001, 2, 200, 200, 300000, 1500001}},
        SizeCase{"OneFacePerElement",
                 false,
                 {{900000, 1500000, 900000, 900000, 10, 10}},
                 1,
                 {900001, 900000, 900001, 2, 10, 10, 300000, 1500001}},
        SizeCase{"SixFacesPerElement",
                 false,
                 {{900000, 1500000, 900000, 900000, 200, 200}},
                 6,
                 {900001, 5400000, 900001, 2, 200, 200, 300000, 1500001}}),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

// Row 1 has to be rewritten on each call. Switching to the large build and back shows that no
// field keeps its larger value.
TEST_F(Capacities, BuiltInPresetRowFollowsTheBuild) {
  set_builtin_capacities(true);
  EXPECT_EQ(cap_preset[1].field, (std::array<std::int32_t, 6>{1000000, 3000000, 1000000, 1000000, 200, 200}));
  set_builtin_capacities(false);
  EXPECT_EQ(cap_preset[1].field, (std::array<std::int32_t, 6>{500000, 1000000, 500000, 500000, 100, 200}));
}

// The product is stored with its sign turned: 900000 * 6 = 5400000 becomes -5400000. The fourth
// preset field is 0 here and none of the checked capacities takes that value.
TEST_F(Capacities, SixFacesOf900000GiveMinus5400000) {
  cap_preset[3].field = {900000, 1500000, 900000, 0, 200, 200};
  ASSERT_EQ(apply_capacity_preset(3, 6), std::nullopt);
  EXPECT_EQ(cap_face, -5400000);
  EXPECT_EQ(cap_count, 900000);
  EXPECT_EQ(cap_node_label, 1500000);
  EXPECT_EQ(cap_result, 900000);
  EXPECT_EQ(cap_set, 200);
  EXPECT_EQ(cap_out_set, 200);
}

struct OverflowCase {
  const char* name;
  CapacityPreset preset;
  int faces;
};

class PresetOverflow : public Capacities, public testing::WithParamInterface<OverflowCase> {};

// A preset must be checked as a whole before anything is stored. Otherwise a refusal could leave
// the node count from the new row beside the face count from the old one.
TEST_P(PresetOverflow, IsRefusedWithAMessageAndChangesNothing) {
  cap_preset[2] = GetParam().preset;
  const std::int32_t count = cap_count, face = cap_face, label = cap_node_label;
  const auto problem = apply_capacity_preset(2, GetParam().faces);
  ASSERT_TRUE(problem.has_value());
  // The message has to quote the 32-bit limit, whichever capacity went past it.
  EXPECT_NE(problem->find("2147483647"), std::string::npos);
  EXPECT_EQ(cap_count, count);
  EXPECT_EQ(cap_face, face);
  EXPECT_EQ(cap_node_label, label);
}

// Each row breaks the limit in one place. 357913942 * 6 = 2147483652 is five past it. NodeSlots
// uses one face per element so that the face product still fits and only the extra slot after the
// last node overflows.
INSTANTIATE_TEST_SUITE_P(
    Cases, PresetOverflow,
    testing::Values(OverflowCase{"FacesOf400Million", {{400000000, 1000000, 1000000, 0, 100, 100}}, 6},
                    OverflowCase{"FacesJustPastTheLimit", {{357913942, 1000000, 1000000, 0, 100, 100}}, 6},
                    OverflowCase{"NodeSlots", {{kMax, 1000000, 1000000, 0, 100, 100}}, 1},
                    OverflowCase{"NodeNumbers", {{100000, kMax, 100000, 0, 100, 100}}, 4},
                    OverflowCase{"ResultRows", {{100000, 100000, kMax, 0, 100, 100}}, 4},
                    OverflowCase{"Sets", {{100000, 100000, 100000, 0, kMax, 100}}, 4},
                    OverflowCase{"Outputs", {{100000, 100000, 100000, 0, 100, kMax}}, 4}),
    [](const testing::TestParamInfo<OverflowCase>& info) { return std::string(info.param.name); });

TEST_F(Capacities, LargestFaceCountThatFitsIsAccepted) {
  // 357913941 * 6 = 2147483646, one below the limit; one element more is the refused
  // FacesJustPastTheLimit case.
  cap_preset[2].field = {357913941, 1000000, 1000000, 0, 100, 100};
  EXPECT_EQ(apply_capacity_preset(2, 6), std::nullopt);
  EXPECT_EQ(cap_face, -2147483646);
}

TEST_F(Capacities, TableSizesBeyond32BitsAreNamed) {
  // Setting the capacity directly goes round the preset check, so the table check has to catch it
  // by itself. The length is 2147483647 + 1, which must be computed in more than 32 bits to appear
  // as 2147483648 in the message.
  cap_count = kMax;
  const auto problem = table_sizes_problem(table_sizes(0, 1));
  ASSERT_TRUE(problem.has_value());
  EXPECT_NE(problem->find("2147483648"), std::string::npos);
}

}  // namespace
}  // namespace rv
