#include "platform/encoding.h"
#include "platform/letter_case.h"

#include <gtest/gtest.h>

#include <string>

namespace rv::platform {
namespace {

const std::string kFffd = "\xEF\xBF\xBD";

struct Case {
  std::string in;
  std::string out;
};

TEST(Encoding, Cp932ToUtf8) {
  const Case cases[] = {
      {"plain ascii \\ ~", "plain ascii \\ ~"},
      {"\x95\x5C\x8E\xA6", "表示"},            // second byte 0x5C stays inside the character
      {"\xB1\xB2", "ｱｲ"},                      // half-width katakana are single bytes
      {"\x87\x40", "①"},                       // NEC special characters
      {"\xFA\x5C", "纊"},                       // IBM extension with a 0x5C second byte
      {"a\x80" "b", "a" + kFffd + "b"},        // byte with no meaning
      {"a\xFF", "a" + kFffd},
      {"a\x81", "a" + kFffd},                  // lead byte cut off at the end
      {"\x81\xFF" "b", kFffd + "b"},           // broken pair: both bytes go
      {"\x85\x40" "b", kFffd + "@b"},          // unassigned pair: an ASCII second byte stays
      {"\x85\\x", kFffd + "\\x"},              // a separator is never swallowed
  };
  for (const Case& c : cases) EXPECT_EQ(cp932_to_utf8(c.in), c.out) << c.in;
}

TEST(Encoding, Utf8ToCp932) {
  const Case cases[] = {
      {"節点 data", "\x90\xDF\x93\x5F data"},
      {"表示", "\x95\x5C\x8E\xA6"},
      {"ｱ", "\xB1"},
      {"x😀y", "x?y"},          // no CP932 form
      {"€", "?"},
      {"a\xC3(", "a?("},        // broken UTF-8
      {"\xED\xA0\x80z", "???z"},  // an encoded surrogate is not UTF-8: each byte stands in
      {"\xE8\xA1" "a\xF0\x9F\x98", "?a?"},  // a cut-off character counts once
  };
  for (const Case& c : cases) EXPECT_EQ(utf8_to_cp932(c.in), c.out) << c.in;
}

TEST(Encoding, ErrorsDoNotCarryIntoTheNextConversion) {
  EXPECT_EQ(utf8_to_cp932("\xE8\xA1"), "?");  // cut off in the middle of a character
  EXPECT_EQ(utf8_to_cp932("表"), "\x95\x5C");
  EXPECT_EQ(cp932_to_utf8("\x95"), kFffd);
  EXPECT_EQ(cp932_to_utf8("\x5C"), "\\");
}

// Every ASCII byte, NUL, backslash and tilde included, is the same character in both
// encodings, alone and beside a double-byte character.
TEST(Encoding, EveryAsciiByteIsTheSameInBoth) {
  std::string ascii;
  for (int b = 0; b < 0x80; ++b) ascii += static_cast<char>(b);
  EXPECT_EQ(cp932_to_utf8(ascii), ascii);
  EXPECT_EQ(utf8_to_cp932(ascii), ascii);
  EXPECT_EQ(cp932_to_utf8(ascii + "\x95\x5C"), ascii + "表");
  EXPECT_EQ(utf8_to_cp932("表" + ascii), "\x95\x5C" + ascii);
}

TEST(Encoding, RoundTripOfEveryDoubleByteCharacter) {
  int checked = 0;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    if (!is_cp932_lead(static_cast<unsigned char>(lead))) continue;
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
      const std::string utf8 = cp932_to_utf8(bytes);
      if (utf8.find(kFffd) != std::string::npos) continue;  // unassigned
      ++checked;
      // Duplicates (NEC and IBM rows) may come back as the other code; the text may not change.
      ASSERT_EQ(cp932_to_utf8(utf8_to_cp932(utf8)), utf8) << std::hex << lead << " " << trail;
    }
  }
  EXPECT_GT(checked, 7000);
}

TEST(Encoding, IsValidUtf8) {
  const std::pair<std::string, bool> cases[] = {
      {"", true},
      {"abc", true},
      {"表示", true},
      {"\xF0\x9F\x98\x80", true},
      {"\xC0\xAF", false},          // overlong "/"
      {"\xE0\x80\xAF", false},      // overlong
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xE8\xA1", false},          // cut off
      {"\x80", false},              // stray continuation
      {"\x95\x5C\x8E\xA6", false},  // CP932 text
  };
  for (const auto& [bytes, valid] : cases) {
    EXPECT_EQ(is_valid_utf8(bytes), valid) << bytes;
    // After and before ASCII runs of every length around the eight bytes looked at together.
    for (std::size_t run = 1; run <= 17; ++run) {
      const std::string ascii(run, 'a');
      EXPECT_EQ(is_valid_utf8(ascii + bytes), valid) << run << " " << bytes;
      EXPECT_EQ(is_valid_utf8(bytes + ascii + bytes), valid) << run << " " << bytes;
      EXPECT_EQ(has_non_ascii(ascii + bytes + ascii), !bytes.empty() && bytes != "abc") << run << " " << bytes;
    }
  }
}

TEST(Encoding, HasNonAscii) {
  EXPECT_FALSE(has_non_ascii("plain \x7F"));
  EXPECT_TRUE(has_non_ascii("x\x80"));
}

TEST(Encoding, AsciiLowerLeavesDoubleByteCharactersAlone) {
  EXPECT_EQ(ascii_lower("ABC xyz 09"), "abc xyz 09");
  // "ア" is 0x83 0x41: its second byte looks like "A" but belongs to the character.
  EXPECT_EQ(ascii_lower("\x83\x41" "B\xB1Z"), "\x83\x41" "b\xB1z");
}

TEST(Encoding, Utf8LowerLowersEveryLetterByte) {
  // "あA": the last byte of "あ" (0xE3 0x81 0x82) would be a CP932 lead byte; in UTF-8 the
  // letter after it is a letter all the same.
  EXPECT_EQ(utf8_lower("\xE3\x81\x82" "A Mesh.INI"), "\xE3\x81\x82" "a mesh.ini");
  EXPECT_EQ(lower_letter('Q'), 'q');
  EXPECT_EQ(lower_letter('@'), '@');
  EXPECT_EQ(lower_letter(static_cast<unsigned char>('Z')), static_cast<unsigned char>('z'));
}

}  // namespace
}  // namespace rv::platform
