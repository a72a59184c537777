// Reading scripts into the editor and writing them back.
#include "script_window/script_files.h"

#include "script_window/script_slots.h"
#include "script_window_test_support.h"

namespace rv {
namespace {

using script_window_test::ScriptWindowTest;
using Lines = std::vector<std::string>;
using platform::MsgResult;

// The empty class gives these tests their own suite name while they keep the fixture's window and
// private drive.
class ScriptFiles : public ScriptWindowTest {};

// A plain TEST is enough here: script_file_lines gets the editor's lines and the numbering flag as
// arguments and returns the lines for the file.
TEST(ScriptFileLines, SaveRules) {
  struct Case {
    const char* name;
    Lines editor;
    bool numbers;
    Lines file;
  };
  // The file ends at the last line of two or more characters. With none, eleven lines are written,
  // filled up with empty ones. An extra empty line follows when the last line kept is the bare
  // word end in either case; "0001| end" does not count, since the comparison sees the prefix. "あ"
  // takes three bytes in UTF-8 but is one character, so it is dropped.
  const Case cases[] = {
      {"no line of two characters: lines 0 to 10", {"a", "", "b"}, false,
       {"a", "", "b", "", "", "", "", "", "", "", ""}},
      {"trailing short lines are dropped", {"node,1", "x", " ", ""}, false, {"node,1"}},
      {"a leading @ is dropped", {"@node,1", "end"}, false, {"node,1", "end", ""}},
      {"a last line END gets an empty line after it", {"node,1", "END", " "}, false, {"node,1", "END", ""}},
      {"numbered lines lose their prefix and keep @", {"0000| @node,1", "0001| elem,1"}, true,
       {"@node,1", "elem,1"}},
      {"numbers shown: lines without a prefix stay whole", {"@node,1", "0001| x1"}, true, {"@node,1", "x1"}},
      {"a prefixed last line is not the word end", {"0000| a1", "0001| end"}, true, {"a1", "end"}},
      {"characters, not bytes, are counted", {"節点", "あ"}, false, {"節点"}},
  };
  for (const Case& c : cases) EXPECT_EQ(TForm2::script_file_lines(c.editor, c.numbers), c.file) << c.name;
}

TEST(ScriptFileLines, NumberPrefix) {
  EXPECT_EQ(TForm2::line_number_prefix(7), "0007| ");
  EXPECT_EQ(TForm2::line_number_prefix(12345), "12345| ");
}

TEST_F(ScriptFiles, JapaneseScriptOpenedAndSavedUnchangedIsByteIdentical) {
  const std::string path = platform::sjis("C:\\scripts\\板.kva");
  // The text has to end with "end" and one empty line to survive unchanged. Saving drops the short
  // lines after "end", including the blank one added on opening, and then writes one empty line of
  // its own. A file that stopped right after "end" would come back two bytes longer.
  const std::string original = platform::sjis("! 板の例\r\n節点,1,0,0,0\r\n節点,2,10,0,0\r\n要素,1,2\r\n\r\nend\r\n\r\n");
  // Raw bytes are written instead of using write_script, so that the later comparison covers the
  // encoding and the line breaks exactly.
  ASSERT_TRUE(platform::write_bytes_file(path, original));
  open_in_slot(1, path);
  EXPECT_EQ(path_script, path);
  EXPECT_EQ(TForm2::memo_macro.Lines.back(), " ");  // one blank line added
  EXPECT_EQ(TForm2::memo_macro.Lines[1], "節点,1,0,0,0");
  // The blank line added on opening does not count as a change by the user.
  EXPECT_EQ(scr_text_changed, 0);

  platform::queue_message_answer(MsgResult::Yes);
  ASSERT_TRUE(TForm2::Save2.Click());
  EXPECT_EQ(last_dialog(), "Write Down  板.kva OK ?　");
  EXPECT_EQ(bytes_of(path), original);
}

TEST_F(ScriptFiles, SaveButtonAsksOnlyForAnUnchangedScript) {
  const std::string path = "C:\\scripts\\a.kva";
  write_script(path, {"node,1,0,0,0", "node,2,1,0,0", "end"});
  open_in_slot(1, path);
  struct Case {
    bool changed;
    MsgResult answer;
    bool asked, written;
  };
  // The order matters: the first save clears the changed flag, so the two cases after it start
  // unchanged without reopening the script.
  const Case cases[] = {
      {true, MsgResult::No, false, true},
      {false, MsgResult::No, true, false},
      {false, MsgResult::Yes, true, true},
  };
  for (const Case& c : cases) {
    // The file is overwritten behind the editor's back. If the click saves, "old" disappears; if
    // it does not, it stays.
    write_script(path, {"old"});
    platform::clear_dialog_log();
    // The line gets the text it already had. The Change event alone marks the script as changed;
    // the contents are not compared.
    if (c.changed) edit_line(0, "node,1,0,0,0");
    platform::queue_message_answer(c.answer);
    ASSERT_TRUE(TForm2::SaveBtn.Click());
    // The first case asks nothing and leaves its No in the queue. Left there, it would be taken by
    // the second case, whose own No would then answer the third in place of Yes.
    platform::clear_dialog_queue();
    EXPECT_EQ(!platform::dialog_log().empty(), c.asked) << c.changed;
    EXPECT_EQ(bytes_of(path) != "old\r\n", c.written) << c.changed;
    if (c.written) {
      EXPECT_EQ(scr_text_changed, 0);
      EXPECT_FALSE(TForm2::henkou_keikoku_panel.Visible);
    }
  }
}

TEST_F(ScriptFiles, SaveButtonRefusesAScriptWithoutStatements) {
  const std::string path = "C:\\scripts\\empty.kva";
  write_script(path, {"node,1,0,0,0", "a", "", "end"});
  open_in_slot(1, path);
  // After the cut the lines are "no", "a", "", "en" and the added blank, so no line is longer than
  // two characters.
  for (auto& l : TForm2::memo_macro.Lines) l = l.substr(0, 2);
  edit_line(0, "only the first line");
  ASSERT_TRUE(TForm2::SaveBtn.Click());
  EXPECT_EQ(last_dialog(), "No Script has written");
  EXPECT_EQ(bytes_of(path), "node,1,0,0,0\r\na\r\n\r\nend\r\n");
}

TEST_F(ScriptFiles, FailedSaveKeepsTheChangeAndTheOldFile) {
  const std::string path = "C:\\scripts\\keep.kva";
  write_script(path, {"node,1,0,0,0", "end"});
  open_in_slot(1, path);
  edit_line(0, "node,9,0,0,0");
  // The target is moved to a folder that does not exist after the edit was made, so the write
  // fails while unsaved work is in the editor.
  path_script = "C:\\no such folder\\keep.kva";
  EXPECT_FALSE(TForm2::Save_macro());
  EXPECT_NE(last_dialog().find("keep.kva"), std::string::npos) << last_dialog();
  // The flag and the warning panel may be cleared after a successful write alone; otherwise the
  // user could close the script believing it was stored.
  EXPECT_EQ(scr_text_changed, 1);
  EXPECT_TRUE(TForm2::henkou_keikoku_panel.Visible);
  EXPECT_EQ(bytes_of(path), "node,1,0,0,0\r\nend\r\n");
}

TEST_F(ScriptFiles, SaveUnderANewNameRegistersSlotFour) {
  const std::string path = "C:\\scripts\\a.kva";
  write_script(path, {"node,1,0,0,0", "end"});
  open_in_slot(1, path);
  platform::queue_file_answer("C:\\scripts\\b.kva");
  ASSERT_TRUE(TForm2::Save1.Click());
  // The source file has no line after "end", so the copy is one empty line longer than the
  // original.
  EXPECT_EQ(bytes_of("C:\\scripts\\b.kva"), "node,1,0,0,0\r\nend\r\n\r\n");
  EXPECT_EQ(scr_slot_path[4], "C:\\scripts\\b.kva");
  EXPECT_EQ(scr_slot, 4);
  EXPECT_TRUE(TForm2::macrok4.Checked);
  EXPECT_TRUE(TForm2::m_saku.Enabled);  // two slots filled
}

// Unsaved edits are never dropped without the user's word: cancel keeps them, "no" drops
// them, "yes" saves them first.
TEST_F(ScriptFiles, SwitchingSlotsAsksBeforeUnsavedEditsAreDropped) {
  write_script("C:\\scripts\\one.kva", {"node,1,0,0,0", "end"});
  write_script("C:\\scripts\\two.kva", {"node,2,0,0,0", "end"});
  // Slot 2 is filled first so that slot 1 is the current one when the edits begin.
  open_in_slot(2, "C:\\scripts\\two.kva");
  open_in_slot(1, "C:\\scripts\\one.kva");
  EXPECT_TRUE(TForm2::m_saku.Enabled);

  edit_line(0, "node,7,0,0,0");
  ASSERT_TRUE(TForm2::macrok2.Click());  // nobody answers: cancel
  EXPECT_EQ(path_script, "C:\\scripts\\one.kva");
  EXPECT_EQ(TForm2::memo_macro.Lines[0], "node,7,0,0,0");
  EXPECT_NE(last_dialog().find("one.kva"), std::string::npos);

  platform::queue_message_answer(MsgResult::Yes);
  ASSERT_TRUE(TForm2::macrok2.Click());
  EXPECT_EQ(path_script, "C:\\scripts\\two.kva");
  // Answering yes wrote the edit before the other script was loaded, and the usual empty line was
  // added after "end".
  EXPECT_EQ(bytes_of("C:\\scripts\\one.kva"), "node,7,0,0,0\r\nend\r\n\r\n");

  edit_line(0, "node,8,0,0,0");
  platform::queue_message_answer(MsgResult::No);
  // Row 0 of the list is slot 1. The click handler reads ItemIndex, so it is set before the click.
  TForm2::List_file.ItemIndex = 0;
  ASSERT_TRUE(TForm2::List_file.Click());
  EXPECT_EQ(path_script, "C:\\scripts\\one.kva");
  // The text shown comes from the disk, where the earlier yes had stored node 7.
  EXPECT_EQ(TForm2::memo_macro.Lines[0], "node,7,0,0,0");
  EXPECT_EQ(bytes_of("C:\\scripts\\two.kva"), "node,2,0,0,0\r\nend\r\n");
}

// Switching to a slot whose file is gone (or is a folder) keeps the editor's script and the
// save buttons as they were, and says nothing; a file that is there is read.
TEST_F(ScriptFiles, SwitchingToAMissingScriptKeepsTheEditorInSilence) {
  write_script("C:\\scripts\\one.kva", {"node,1,0,0,0", "end"});
  write_script("C:\\scripts\\two.kva", {"node,2,0,0,0", "end"});
  ASSERT_TRUE(platform::make_dir("C:\\scripts\\dir.kva"));
  struct Case {
    const char* path;
    bool read;
  } cases[] = {{"C:\\scripts\\gone.kva", false}, {"C:\\scripts\\dir.kva", false}, {"C:\\scripts\\two.kva", true}};
  for (const Case& c : cases) {
    // Each round starts again from one.kva, so the text left in the editor tells whether the
    // slot's file was read.
    open_in_slot(1, "C:\\scripts\\one.kva");
    TForm2::register_slot(2, c.path);
    // The buttons are switched off by hand. A successful read turns them on again, which makes
    // them a second sign, beside the text, of whether the file was read.
    TForm2::Save1.Enabled = TForm2::Save2.Enabled = TForm2::SaveBtn.Enabled = false;
    platform::clear_dialog_log();
    ASSERT_TRUE(TForm2::macrok2.Click());
    EXPECT_EQ(path_script, c.path);
    EXPECT_EQ(TForm2::memo_macro.Lines.at(0), c.read ? "node,2,0,0,0" : "node,1,0,0,0") << c.path;
    EXPECT_EQ(TForm2::Save2.Enabled, c.read) << c.path;
    EXPECT_EQ(TForm2::SaveBtn.Enabled, c.read) << c.path;
    EXPECT_TRUE(platform::dialog_log().empty()) << c.path << ": " << last_dialog();
  }
}

TEST_F(ScriptFiles, RemovingTheLastSlotAsksBeforeEmptyingTheEditor) {
  write_script("C:\\scripts\\one.kva", {"node,1,0,0,0", "end"});
  open_in_slot(1, "C:\\scripts\\one.kva");
  // With one slot filled the remove item is enabled by hand; the other tests see it enabled once
  // two slots are filled.
  TForm2::m_saku.Enabled = true;
  edit_line(0, "node,5,0,0,0");
  ASSERT_TRUE(TForm2::m_saku.Click());  // cancelled
  EXPECT_EQ(scr_slot_path[1], "C:\\scripts\\one.kva");
  EXPECT_EQ(TForm2::memo_macro.Lines[0], "node,5,0,0,0");

  platform::queue_message_answer(MsgResult::No);
  ASSERT_TRUE(TForm2::m_saku.Click());
  EXPECT_TRUE(scr_slot_path[1].empty());
  // The lines may remain in the list; what matters is that each is empty.
  for (const std::string& l : TForm2::memo_macro.Lines) EXPECT_TRUE(l.empty());
}

}  // namespace
}  // namespace rv
