// The building blocks of the keyword-deck readers: the compressed line, exponents, include
// names, element headers, node and element lines, set and face lines, and property numbers
// from set names.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "import/deck_lines.h"
#include "import/deck_records.h"
#include "import/deck_text.h"
#include "import/element_headers.h"
#include "import/import_test_support.h"
#include "platform/paths.h"

namespace rv {
namespace {

TEST(DeckText, CompressedLinesExponentsAndIncludeNames) {
  EXPECT_EQ(TForm3::compressx(" *Node , NSET=Top "), "*node,nset=top");
  EXPECT_EQ(TForm3::compressx("A\tB"), "a\tb");
  // Both bytes of a double-byte character stay (the second byte of "ソ" is 0x83 0x5C, "Ａ" 0x82 0x60).
  EXPECT_EQ(TForm3::compressx(platform::sjis("*NSET, NSET=ソＡ")), platform::sjis("*nset,nset=ソＡ"));

  for (const auto& [in, out] : std::vector<std::pair<std::string, std::string>>{
           {"1.5-3", "1.5E-3"}, {"-2.+1", "-2.E+1"}, {"1.5E-3", "1.5E-3"}, {"-7", "-7"}})
    EXPECT_EQ(TForm4::buf_to_bufe(in), out) << in;
  EXPECT_EQ(TForm4::buf_to_bufed("1.0D+03"), "1.0E+03");
  EXPECT_EQ(TForm4::buf_to_bufed("1.0"), "1.0");
  EXPECT_EQ(TForm4::buf_to_bufed("d1.0d"), "d1.0d");

  EXPECT_EQ(TForm3::Input_file_front_check("C:\\work\\a.inp", "*INCLUDE, INPUT=Mesh.inp"), "C:\\work\\mesh.inp");
  EXPECT_EQ(TForm3::Input_file_front_check("C:\\work\\a.inp", "*INCLUDE"), "*");

  EXPECT_DOUBLE_EQ(deck_text::parse_real("1.5-3"), 0.0015);
  EXPECT_DOUBLE_EQ(deck_text::parse_real("+2.5e1"), 25.0);
  EXPECT_DOUBLE_EQ(deck_text::parse_real(""), 0.0);
  EXPECT_THROW(deck_text::parse_real("1.0x"), deck_text::FieldError);
  EXPECT_THROW(deck_text::parse_real("nan"), deck_text::FieldError);
  EXPECT_THROW(deck_text::parse_int("1.0"), deck_text::FieldError);
  EXPECT_THROW(deck_text::parse_int(""), deck_text::FieldError);
  EXPECT_EQ(deck_text::parse_int("+12"), 12);

  // Long lines go eight bytes at a time where they are plain ASCII: letters at the edges of
  // 'A' .. 'Z', blanks, tabs and double-byte characters ("ソ" ends in 0x5C, "Ａ" in 0x60) at
  // every position in a word come out as they do byte by byte.
  for (int shift = 0; shift < 9; ++shift) {
    const std::string lead(static_cast<std::size_t>(shift), 'Q');
    const std::string in = lead + " *ELEMENT, TYPE=C3D8 ,@[`{Z\t" + platform::sjis("ソＡ") + "AZ  1, 2,  3, 4 5E+00";
    const std::string out = std::string(static_cast<std::size_t>(shift), 'q') + "*element,type=c3d8,@[`{z\t" +
                            platform::sjis("ソＡ") + "az1,2,3,45e+00";
    EXPECT_EQ(TForm3::compressx(in), out) << shift;
  }
  EXPECT_EQ(TForm3::compressx(std::string(24, ' ')), "");
  EXPECT_EQ(TForm3::compressx(std::string("ABCDEFG") + "\x82"), std::string("abcdefg\x82"));

  // The short paths for plain fields agree with the general reading, at their edges too.
  EXPECT_EQ(TForm3::compressx("1, 2,\t3 "), "1,2,\t3");
  EXPECT_EQ(TForm3::compressx(std::string("A \x82")), std::string("a\x82"));  // a lead byte ending the line
  EXPECT_EQ(deck_text::parse_int("123456789012345678"), 123456789012345678);
  EXPECT_EQ(deck_text::parse_int("9223372036854775807"), 9223372036854775807);
  EXPECT_THROW(deck_text::parse_int("99999999999999999999"), deck_text::FieldError);
  EXPECT_EQ(deck_text::parse_int("\t-42"), -42);
  for (const auto& [in, value] : std::vector<std::pair<std::string, double>>{
           {"1e-5", 1e-5}, {"-1.5E+3", -1500.0}, {"0.25", 0.25}, {"-.5", -0.5}, {"+3", 3.0}, {"2.-1", 0.2}, {"\t7\t", 7.0}})
    EXPECT_DOUBLE_EQ(deck_text::parse_real(in), value) << in;
  // Short decimals, read by exact whole numbers and powers of ten, round as strtod does, bit
  // for bit: fixed and exponent forms of 1 to 17 digits, signs, -0, and powers at the edge.
  std::uint64_t seed = 12345;
  for (int k = 0; k < 4000; ++k) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    const double x = std::ldexp(static_cast<double>(seed >> 11), -53) * std::pow(10.0, static_cast<int>(seed % 31) - 15);
    char text[64];
    const int digits = 1 + static_cast<int>((seed >> 7) % 17);
    std::snprintf(text, sizeof text, (k % 2) ? "%.*E" : "%.*f", digits, (k % 3 == 0) ? -x : x);
    const double expected = std::strtod(text, nullptr);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(deck_text::parse_real(text)), std::bit_cast<std::uint64_t>(expected)) << text;
  }
  // Zeros before the first other digit do not count to the fifteen (gmsh writes "%.14g").
  for (int k = 0; k < 2000; ++k) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    const double x = std::ldexp(static_cast<double>(seed >> 11), -53) * std::pow(10.0, static_cast<int>(seed % 9) - 6);
    char text[64];
    std::snprintf(text, sizeof text, "%.14g", (k % 2) ? -x : x);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(deck_text::parse_real(text)), std::bit_cast<std::uint64_t>(std::strtod(text, nullptr))) << text;
  }
  for (const char* edge : {"-0", "-0.0E+00", "+.5", "5.", "1e22", "1e-22", "123456789012345e7", "1.23456789012345e-8",
                           "9007199254740993", "1e23", "4.9e-324", "0.0099999999999811", "-0.019999999999962",
                           "0.000123456789012345", "0000000000000000001.5", "0.0000000000000000000001",
                           "00000000000000000000001", "999999999999999", "1000000000000000", "0.9999999999999999"})
    EXPECT_EQ(std::bit_cast<std::uint64_t>(deck_text::parse_real(edge)), std::bit_cast<std::uint64_t>(std::strtod(edge, nullptr)))
        << edge;
  for (const char* bad : {"1e999", "-", "e5", "1e", "--1", "1e+-2", "."})
    EXPECT_THROW(deck_text::parse_real(bad), deck_text::FieldError) << bad;
}

TEST(ElementHeaders, NodeCountsAndSolids) {
  const struct {
    const char* header;
    int nodes;
    bool solid;
  } cases[] = {
      {"*element,type=c3d8r", 8, true},    {"*element,type=c3d20r", 20, true}, {"*element,type=c3d10", 10, true},
      {"*element,type=c3d4", 4, true},     {"*element,type=c3d6", 6, true},    {"*element,type=c3d15", 15, true},
      {"*element,type=s4r", 4, false},     {"*element,type=s8r", 8, false},    {"*element,type=cps3", 3, false},
      {"*element,type=cpe8r", 8, false},   {"*element,type=cax4", 4, false},   {"*element,type=b21", 2, false},
      {"*element,type=s3,elset=a", 3, false},
      // A set name never changes the count of the type.
      {"*element,type=c3d8,elset=s3parts", 8, true},
      // Of two known pieces of the type the one that starts last counts.
      {"*element,type=c3d8s6", 6, true},   {"*element,type=s6c3d20", 20, true},
      {"!element,type=342", 10, true},     {"!element,type=362,egrp=a", 20, true},
      {"*element,type=springa", 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TForm3::youso_setten_checkx(c.header), c.nodes) << c.header;
    if (c.header[0] == '*') {
      EXPECT_EQ(TForm3::solid_check_cal(c.header), c.solid) << c.header;
    }
  }
  EXPECT_TRUE(TForm3::solid_check_adv("!element,type=342"));
  EXPECT_FALSE(TForm3::solid_check_adv("!element,type=231"));
}

using DeckBlocks = ImportTest;

// Lines longer than the read buffer (1 MiB, then grown), a CR LF split by a buffer's end, and
// one reader opened on a second, shorter file: every line comes back whole and numbered.
TEST_F(DeckBlocks, LinesOfAnyLengthAcrossBuffersAndReopens) {
  const std::string long_line(3 << 20, 'a');
  const std::string filler((1 << 20) - 4, 'b');  // its CR LF straddles the first buffer's end
  const std::string first = deck("long.txt", {"*node", filler, long_line + "z", "last"});
  const std::string second = deck("short.txt", {"\xEF\xBB\xBF" "1,2", "", "3"});
  import::DeckLineFile file;
  std::string error;
  const auto lines_of = [&](const std::string& path) {
    std::vector<std::string> lines;
    EXPECT_TRUE(file.open(path, &error)) << error;
    for (std::string_view line; file.next(line);) lines.emplace_back(line);
    EXPECT_EQ(file.line_number(), static_cast<std::int64_t>(lines.size()));
    return lines;
  };
  EXPECT_EQ(lines_of(first), (std::vector<std::string>{"*node", filler, long_line + "z", "last"}));
  EXPECT_EQ(lines_of(second), (std::vector<std::string>{"1,2", "", "3"}));

  // A small file gets a buffer of its own size; a larger file opened after it by the same
  // reader, and a file that grew after it was opened, still come back whole.
  import::DeckLineFile fresh;
  ASSERT_TRUE(fresh.open(second, &error)) << error;
  ASSERT_TRUE(fresh.open(first, &error)) << error;
  std::vector<std::string> lines;
  for (std::string_view line; fresh.next(line);) lines.emplace_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"*node", filler, long_line + "z", "last"}));
  const std::string growing = deck("growing.txt", {"1,2"});
  ASSERT_TRUE(fresh.open(growing, &error)) << error;
  const std::string grown_line(20000, 'c');
  std::ofstream(*platform::host_path(growing), std::ios::binary | std::ios::app) << grown_line << "\r\nend\r\n";
  lines.clear();
  for (std::string_view line; fresh.next(line);) lines.emplace_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"1,2", grown_line, "end"}));
}

// A file of several megabytes is read ahead by a helper thread, a block (1 MiB) at a time:
// lines of every end, ends split by the blocks' edges, a line longer than the room kept in
// front of a block, and a last line without an end come back as they stand.
TEST_F(DeckBlocks, LinesOfAFileReadAhead) {
  std::string bytes;
  std::vector<std::string> expected;
  std::uint64_t seed = 99;
  const char* const ends[] = {"\r\n", "\n", "\r"};
  const auto add = [&](const std::string& line, const char* end) {
    bytes += line + end;
    expected.push_back(line);
  };
  // A CR LF, a lone CR and a lone LF ending just before, across and just after a block's edge.
  const auto line_ending_at = [&](std::size_t edge, const char* end) {
    add(std::string(edge - bytes.size() - 1, 'e'), end);
  };
  while (bytes.size() < (std::size_t{9} << 19)) {
    const std::size_t mib = (bytes.size() >> 20) + 1;
    if (bytes.size() + 300 > (mib << 20) && bytes.size() + 2 < (mib << 20)) {
      const char* const end = ends[mib % 3];
      line_ending_at(mib << 20, end);
      continue;
    }
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    // Never empty: an empty line after a lone CR would make a CR LF of the two.
    std::string line(1 + static_cast<std::size_t>((seed >> 24) % 120), static_cast<char>('a' + (seed >> 40) % 26));
    // Across the edge of the third block, a line of 100000 bytes, 80000 of them before it.
    if (bytes.size() > (std::size_t{3} << 20) - 80000 && bytes.size() < (std::size_t{3} << 20) - 79800) line.assign(100000, 'L');
    add(line, ends[(seed >> 60) % 3]);
  }
  bytes += "last";
  expected.push_back("last");
  ASSERT_TRUE(platform::write_bytes_file(std::string(kFolder) + "\\ahead.txt", bytes));
  import::DeckLineFile file;
  std::string error;
  ASSERT_TRUE(file.open(std::string(kFolder) + "\\ahead.txt", &error)) << error;
  std::vector<std::string> lines;
  for (std::string_view line; file.next(line);) lines.emplace_back(line);
  EXPECT_EQ(file.line_number(), static_cast<std::int64_t>(lines.size()));
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t k = 0; k < lines.size(); ++k) ASSERT_EQ(lines[k], expected[k]) << "line " << k + 1;
}

TEST_F(DeckBlocks, NodeAndElementLines) {
  TForm3::set_nodex("7,1.0,2.0");
  TForm3::set_nodex("7,1.0");
  TForm3::set_nodex("8,,2.5,-1.5-3");
  ASSERT_EQ(node_count, 2);
  expect_point(at(7), 1, 2, 0);
  expect_point(at(8), 0, 2.5, -0.0015);
  // A bad coordinate stores nothing of its line.
  EXPECT_THROW(TForm3::set_nodex("9,1,x,3"), deck_text::FieldError);
  EXPECT_EQ(node_count, 2);

  EXPECT_EQ(TForm3::set_elemx("5,1,2,3,4"), 4);
  ASSERT_EQ(elem_count, 1);
  EXPECT_EQ(conn(1, 10), (std::vector<std::int32_t>{1, 2, 3, 4, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(elem_rec[1].label, 5);
  EXPECT_EQ(elem_rec[1].property, 1);
  EXPECT_EQ(TForm3::set_elemx("6,1,2,3,4,5,6,7,8,9,10"), 10);
  EXPECT_EQ(elem_rec[2].property, -1);
  EXPECT_EQ(TForm3::set_elemx("5"), 0);
  EXPECT_EQ(elem_count, 2);

  TForm3::set_elemx("7,1,2,3,4,5,6,7,8");
  EXPECT_EQ(TForm3::set_elem2x("9,10,11,12", 8), 4);
  EXPECT_EQ(conn(3, 10), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  TForm3::set_elemx("8,1,2,3,4,5");
  TForm3::set_elem2x("6,7,8,9,10", 5);
  EXPECT_EQ(elem_rec[4].property, -1);
}

TEST_F(DeckBlocks, FullTablesStopTheRead) {
  node_count = mesh::last_node_slot();
  TForm3::set_nodex("99999,0,0,0");
  EXPECT_TRUE(ui_stop);
  ASSERT_FALSE(platform::dialog_log().empty());
  EXPECT_NE(platform::dialog_log().back().text.find("Num. of Node Exceed limutation 2000"), std::string::npos);
  clear_error();
  node_count = 0;
  TForm3::set_nodex("100000,0,0,0");  // not below the label capacity
  EXPECT_TRUE(ui_stop);
  EXPECT_EQ(node_count, 0);
  clear_error();
  elem_count = mesh::last_elem_slot();
  TForm3::set_elemx("1,1,2");
  EXPECT_TRUE(ui_stop);
  EXPECT_EQ(elem_count, mesh::last_elem_slot());
}

TEST_F(DeckBlocks, SetHeadersAndSetLines) {
  EXPECT_EQ(TForm3::define_nesett_fromb("*nset,nset=fix,generate"), -1);
  EXPECT_EQ(deck_sets::last_header_name(), "fix");
  EXPECT_EQ(set_name[1], "fix");
  EXPECT_EQ(TForm3::define_nesett_fromb("*element,type=s4,elset=plate"), 2);
  EXPECT_EQ(deck_sets::last_header_name(), "plate");
  EXPECT_EQ(TForm3::define_nesett_fromb("!egroup,egrp=top"), 2);
  EXPECT_EQ(deck_sets::last_header_name(), "top");
  // Of several keys the one that starts last names the set, wherever it stands in the list.
  EXPECT_EQ(TForm3::define_nesett_fromb("*element,elset=a,nset=b,x"), 1);
  EXPECT_EQ(deck_sets::last_header_name(), "b");
  EXPECT_EQ(TForm3::define_nesett_fromb("*nset,nset=a,elset=b"), 2);
  EXPECT_EQ(deck_sets::last_header_name(), "b");
  EXPECT_EQ(TForm3::define_nesett_fromb("*heading"), 0);
  // Names are compared whole: a listed "all" does not hide a new "nall".
  TForm1::Combo_NE.Items = {"all"};
  EXPECT_FALSE(TForm3::itti_Combo_NE("nall"));
  EXPECT_TRUE(TForm3::itti_Combo_NE("ALL"));

  for (int l = 1; l <= 9; ++l) TForm3::set_nodex(std::to_string(l) + ",0,0,0");
  set_count = 2;
  set_kind[1] = 1;
  set_kind[2] = 1;
  set_name[2] = "other";
  TForm5::set_nsetx(0, 1, "1,9,4", true);
  EXPECT_EQ(members(1), (std::vector<int>{1, 5, 9}));
  TForm5::set_nsetx(0, 2, "1,x,3", false);
  EXPECT_EQ(members(2), (std::vector<int>{1, 3}));
  EXPECT_EQ(TForm3::define_k_ne("OTHER"), -2);
  EXPECT_EQ(TForm3::define_k_ne("none"), -1);
}

TEST_F(DeckBlocks, FaceLinesAndNumbersFromSetNames) {
  for (int l = 1; l <= 4; ++l) TForm3::set_nodex(std::to_string(l) + ",0,0,0");
  for (int e : {10, 11, 12}) TForm3::set_elemx(std::to_string(e) + ",1,2,3,4");
  elem_rec[3].property = -1;
  deck_sets::build_elem_label_index();
  set_count = 1;
  set_kind[1] = 2;
  set_name[1] = "PSHELL_4";
  for (int e = 1; e <= 3; ++e) set_member.at(e, 1) = 1;
  face_set_count = 1;
  face_set_size[1] = 0;
  EXPECT_DOUBLE_EQ(TForm3::define_men_calx_aba("S3"), 0.03);
  EXPECT_DOUBLE_EQ(TForm3::define_men_calx_aba("spos"), 0.0);
  EXPECT_EQ(TForm3::set_facesetx(0, "12,s2"), 1);
  EXPECT_EQ(TForm3::set_facesetx(1, "12,spos"), 0);
  EXPECT_EQ(TForm3::set_facesetx(1, "pshell_4,s3"), 3);
  EXPECT_EQ(faces(1), (std::vector<std::pair<int, int>>{{12, 2}, {10, 3}, {11, 3}, {12, 3}}));
  EXPECT_EQ(face_set_entry[5], 0.0);

  TForm5::rv_group_to_real_msh();
  EXPECT_EQ(elem_rec[1].property, 4);
  EXPECT_EQ(elem_rec[3].property, -4);
  set_name[1] = "mat_x";
  elem_rec[1].material = 1;
  TForm5::rv_group_to_real_msh();
  EXPECT_EQ(elem_rec[1].material, 1);
}

}  // namespace
}  // namespace rv
