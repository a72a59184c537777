/*
 * Checks how a path is split into folder, file and base name, and how a deck name is judged before
 * it is used. In CP932 the second byte of some characters has the code of the backslash, so the
 * first test builds a list of them through iconv and puts each into several places of a path. The
 * deck name tests share global flags, the copy wait text, the program arguments and the dialog
 * log; the fixture resets these, and looping tests call SetUp again for every case.
 */
#include "shell/file_names.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <vector>

#include "heat_exchanger/hx_state.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "shell/ui_flags.h"
#include "view/main_window.h"

namespace rv {
namespace {

using namespace rv::TForm2;
using platform::sjis;

// True when iconv takes the bytes as CP932 text.
bool is_cp932_character(const std::string& bytes) {
  iconv_t cd = iconv_open("UTF-8", "CP932");
  // A failed open is reported as -1, not null. Returning false then leaves the character list
  // empty, and the test of known characters fails instead of passing over nothing.
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  // iconv moves the pointers it is given and wants a writable one, so it works on a copy.
  std::string in = bytes;
  char out[16];
  char* in_ptr = in.data();
  char* out_ptr = out;
  std::size_t in_left = in.size(), out_left = sizeof out;
  const std::size_t r = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
  iconv_close(cd);
  // Bytes that are invalid or break off inside a character give -1; the remaining count must also
  // be zero, so that the whole input was taken.
  return r != static_cast<std::size_t>(-1) && in_left == 0;
}

// Every CP932 double-byte character whose second byte is the backslash code.
std::vector<std::string> characters_with_backslash_trail() {
  std::vector<std::string> found;
  for (int lead = 0x81; lead <= 0xFC; ++lead) {
    // Bytes 0xA0 to 0xDF do not start a double-byte character; the half-width katakana lie there.
    // Lead bytes are 0x81 to 0x9F and 0xE0 to 0xFC.
    if (lead > 0x9F && lead < 0xE0) continue;
    const std::string ch{static_cast<char>(lead), '\\'};
    // Not every lead byte has a character assigned at this second byte, so iconv decides which
    // pairs are real.
    if (is_cp932_character(ch)) found.push_back(ch);
  }
  return found;
}

TEST(FileNames, EveryCharacterWithBackslashTrailStaysWhole) {
  const auto chars = characters_with_backslash_trail();
  // 表 能 ソ 構 申 十 are among them, and many more (予 暴 ...).
  for (const char* known : {"表", "能", "ソ", "構", "申", "十", "予", "暴"})
    EXPECT_NE(std::find(chars.begin(), chars.end(), sjis(known)), chars.end()) << known;
  for (const auto& ch : chars) {
    // The raw bytes would be unreadable in a failure message, so the character is shown as UTF-8.
    const std::string label = platform::cp932_to_utf8(ch);
    // Inside a folder name, at its end, and doubled.
    for (const std::string& folder : {"C:\\X" + ch + "Y", "C:\\w\\" + ch, "C:\\" + ch + ch}) {
      const std::string name = folder + "\\data.kva";
      // A search for the last backslash byte by byte could cut the character in half. Only the
      // separator before data.kva may count, even when the folder name ends in such a character.
      EXPECT_EQ(Dname_path_ya(name), folder + "\\") << label;
      EXPECT_EQ(Dname_EN_ari(name), folder + "\\") << label;
      EXPECT_EQ(Dname_EN_nashi(name), folder) << label;
      EXPECT_EQ(define_macro_path(name), folder) << label;
      EXPECT_EQ(Aname_A(name), "data.kva") << label;
      EXPECT_EQ(Aname(name), "data") << label;
    }
    // In the file part, and in a name without any separator.
    EXPECT_EQ(Aname_A("C:\\w\\a" + ch + "b.kva"), "a" + ch + "b.kva") << label;
    // The only backslash code here is the second byte of the first character, so there is no
    // folder at all.
    EXPECT_EQ(Dname_path_ya(ch + "abc.kva"), "") << label;
    EXPECT_EQ(Aname_A(ch + "abc.kva"), ch + "abc.kva") << label;
  }
}

TEST(FileNames, FolderAndFileParts) {
  struct Case {
    std::string name, with_sep, without_sep, file, base;
  };
  const std::vector<Case> cases = {
      {"C:\\w\\a.kva", "C:\\w\\", "C:\\w", "C:\\w\\a.kva", "C:\\w\\a"},  // five-byte file part
      {"C:\\w\\ab.kva", "C:\\w\\", "C:\\w", "ab.kva", "ab"},
      {"abc.kva", "", "", "abc.kva", "abc"},
      {"\\abcdef.kva", "", "", "\\abcdef.kva", "\\abcdef"},  // a leading backslash never separates
      {"C:\\a\\b\\model.inp", "C:\\a\\b\\", "C:\\a\\b", "model.inp", "model"},
      {"C:\\w\\", "C:\\w\\", "C:\\w", "C:\\w\\", "C"},
      // A half-width katakana byte is a character of its own: the backslash after it separates.
      {"C:\\\xB1\\model.kva", "C:\\\xB1\\", "C:\\\xB1", "model.kva", "model"},
      // A lone lead byte at the end takes nothing with it.
      {"C:\\w\\model.kv\x81", "C:\\w\\", "C:\\w", "model.kv\x81", "model"},
      {"ab", "", "", "ab", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Dname_path_ya(c.name), c.with_sep) << c.name;
    EXPECT_EQ(Dname_EN_nashi(c.name), c.without_sep) << c.name;
    // The file part is split off only when it is longer than five bytes: ab.kva is, while a.kva
    // comes back with its whole path.
    EXPECT_EQ(Aname_A(c.name), c.file) << c.name;
    EXPECT_EQ(Aname(c.name), c.base) << c.name;
  }
}

TEST(FileNames, CopyWaitChoice) {
  struct Case {
    const char* text;
    bool copy;
  };
  // A number of seconds means copying, unless the text also says しない, as in 5 secしない.
  const Case cases[] = {{"Copy後の待時間", false}, {"1 sec", true},  {"2 sec", true},
                        {"*", false},            {"Copyしない", false}, {"No copy", false},
                        {"5 secしない", false},   {"3 sec", true}};
  for (const auto& c : cases) {
    TForm1::bch_wait.Text = c.text;
    EXPECT_EQ(cal_copy(), c.copy) << c.text;
  }
  // This test has no fixture, so it must put the shared control back itself.
  TForm1::bch_wait.reset();
}

class DeckNameCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_ui_flags();
    reset_hx_state();
    TForm1::bch_wait.reset();
    // The program name alone means an interactive start, the state in which names are checked and
    // messages shown.
    platform::set_arguments({"rodaruvur"});
    platform::clear_dialog_queue();
    platform::clear_dialog_log();
  }
  // The same reset serves afterwards, so nothing set by a test outlives it.
  void TearDown() override { SetUp(); }

  // The texts of the message boxes shown so far.
  static std::vector<std::string> shown() {
    std::vector<std::string> texts;
    for (const auto& r : platform::dialog_log())
      if (r.kind == platform::DialogRecord::Kind::Message) texts.push_back(r.text);
    return texts;
  }
};

TEST_F(DeckNameCheck, RefusedNamesTellTheUser) {
  struct Case {
    std::string name;
    const char* copy_wait;
    std::string message;  // empty: accepted
  };
  const std::vector<Case> cases = {
      {"C:\\w\\model.nas", "Copy後の待時間", ""},
      {"model 1.nas", "Copy後の待時間", "ファイル名 model 1.nas に　ブランクが利用されています"},
      {"C:\\w\\model.rev.nas", "Copy後の待時間",
       "ファイル名 model.rev.nas に　ピリオドが利用されています"},
      {"C:\\w\\mod%el.nas", "Copy後の待時間", "ファイル名 mod%el.nas に　% が利用されています"},
      {"C:\\w\\m%o d.e.nas", "Copy後の待時間",
       "ファイル名 m%o d.e.nas に　% が利用されていますファイル名 m%o d.e.nas に　ブランクが利用"
       "されていますファイル名 m%o d.e.nas に　ピリオドが利用されています"},
      {"C:\\my dir\\model.inp", "Copy後の待時間",
       "[C:\\my dir] ブランク付フォルダ名は不可。　保存先変更か、 設定/スクリプ登録⇒ソルバ設定⇒"
       "待時間設定(CalculiX ワ-クコピ-計算） 　いずれか実施願います"},
      {"C:\\my dir\\model.INP", "*",
       "[C:\\my dir] ブランク付フォルダ名は不可。　保存先変更か、 設定/スクリプ登録⇒ソルバ設定⇒"
       "待時間設定(CalculiX ワ-クコピ-計算） 　いずれか実施願います"},
      {sjis("C:\\my　表\\model.inp"), "Copyしない",
       "[C:\\my　表] ブランク付フォルダ名は不可。　保存先変更か、 設定/スクリプ登録⇒ソルバ設定⇒"
       "待時間設定(CalculiX ワ-クコピ-計算） 　いずれか実施願います"},
      {"C:\\my dir\\model.inp", "1 sec", ""},
      {"C:\\my dir\\model.inp", "2 sec", ""},
      {"C:\\my dir\\model.nas", "Copy後の待時間", ""},  // only CalculiX decks run from the folder
  };
  for (const auto& c : cases) {
    // Empties the dialog log, so that shown() holds this case's messages only. It also resets the
    // copy wait text and therefore has to come before the next line.
    SetUp();
    TForm1::bch_wait.Text = c.copy_wait;
    const bool refused = Dame_File_name_A(c.name);
    EXPECT_EQ(refused, !c.message.empty()) << c.name;
    if (c.message.empty()) {
      EXPECT_TRUE(shown().empty()) << c.name;
    } else {
      // One box carries all the reasons together, in the order percent sign, blank, period: m%o
      // d.e.nas breaks all three rules and still gives a single text. The period before the
      // extension does not count.
      EXPECT_EQ(shown(), std::vector<std::string>{c.message}) << c.name;
    }
  }
}

TEST_F(DeckNameCheck, EnglishMessages) {
  ui_english = 1;
  EXPECT_TRUE(Dame_File_name_A("model 1.nas"));
  EXPECT_TRUE(Dame_File_name_A("C:\\w\\a%b.nas"));
  EXPECT_TRUE(Dame_File_name_A("C:\\my dir\\model.inp"));
  // The log is not cleared between the three calls, so their messages must be found in the order
  // of the calls.
  EXPECT_EQ(shown(), (std::vector<std::string>{
                         "Name model 1.nasis not aceptable. ",
                         "Name a%b.nasis not aceptable.  including %. ",
                         "Space [C:\\my dir] is not aceptable.  Save to Other folda otherwise set "
                         "copy_time at set_solver using Copy_To_Workfolda_Method at batch "
                         "calculation"}));
}

TEST_F(DeckNameCheck, CommandLineRunIsNeitherShownNorRefused) {
  platform::set_arguments({"rodaruvur", "out.kva", "script.kva"});
  // Without this flag fin_f.kva would be accepted anyway and would prove nothing about
  // command-line runs.
  hx_data_loaded = 1;
  EXPECT_FALSE(Dame_File_name_A("model 1.nas"));
  EXPECT_FALSE(Dame_File_name_A("C:\\my dir\\model.inp"));
  EXPECT_FALSE(Dame_File_name_A("C:\\w\\fin_f.kva"));
  EXPECT_TRUE(shown().empty());
  // One argument alone is not a command-line run.
  platform::set_arguments({"rodaruvur", "out.kva"});
  EXPECT_TRUE(Dame_File_name_A("model 1.nas"));
}

TEST_F(DeckNameCheck, DesignDataNameEndings) {
  struct Case {
    std::string name;
    // The count is the length of the refused ending, which the message quotes: 2 for _f and _S, 4
    // for nisa, neih, neis and heat. Letter case is ignored, and heater passes because heat does
    // not end it.
    int count;  // 0: accepted
  };
  const std::vector<Case> cases = {
      {"C:\\w\\fin_f.kva", 2}, {"C:\\w\\fin_S.kva", 2},    {"C:\\w\\tubenisa.kva", 4},
      {"C:\\w\\tubeNEIH.kva", 4}, {"C:\\w\\neis.kva", 4}, {"C:\\w\\xheat.kva", 4},
      {"C:\\w\\fin_x.kva", 0}, {"C:\\w\\heater.kva", 0},
  };
  for (const auto& c : cases) {
    SetUp();
    // Has to follow SetUp, which resets the design data state.
    hx_data_loaded = 1;
    EXPECT_EQ(Dame_File_name_A(c.name), c.count != 0) << c.name;
    if (c.count == 0) {
      EXPECT_TRUE(shown().empty()) << c.name;
      continue;
    }
    // The message names the file without folder or extension, so the expected text is built from
    // the same split.
    const std::string base = TForm2::Aname(c.name);
    EXPECT_EQ(shown(), std::vector<std::string>{"ファイル名　" + base + "　は 最後の " +
                                                std::to_string(c.count) +
                                                "文字が　不適切です。 他のファイル名で保存してください。"})
        << c.name;
  }
  // Without the design data these endings are ordinary.
  SetUp();
  // The same name was refused above; only the reset design data state differs.
  EXPECT_FALSE(Dame_File_name_A("C:\\w\\fin_f.kva"));
}

}  // namespace
}  // namespace rv
