/*
 * Exercises reading, writing, copying, renaming, listing and logging of files named by program
 * paths such as "C:\work\a.txt", against the host folder work_ that stands behind C:\work. A test
 * acts through one side and checks through the other: what the program writes is compared as raw
 * host bytes, and what it reads is first put down as raw host bytes. An error in the conversion
 * between CP932 and UTF-8, or of line ends, therefore can't cancel itself out in a round trip.
 * Failures are checked by the return value and mostly also by an error text that holds the path
 * just as the caller wrote it.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/encoding.h"
#include "platform/line_stream.h"
#include "platform/paths.h"
#include "work_folder_fixture.h"

namespace rv::platform {
namespace {
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

class Files : public WorkFolderTest {
 protected:

  // Binary mode keeps CR LF and NUL bytes as they are on disk. A file that can't be opened also
  // gives an empty string, so a comparison with "" doesn't show by itself that the file exists.
  static std::string host_bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  // Replaces the whole file. The stream is a temporary that is destroyed at the end of the
  // statement, so the bytes are flushed and the file closed before the next line of a test reads
  // it.
  static void put_host_bytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }

};

TEST_F(Files, TextRoundTripInCp932WithCrLf) {
  const Lines lines = {sjis("節点 1, 0.5"), "", sjis("表示")};
  std::string error;
  ASSERT_TRUE(write_text_file("C:\\work\\a.txt", lines, &error)) << error;
  // Each line gets its own CR LF, the empty one included, so three lines give three line ends. The
  // last one ends the third line and starts no fourth when the file is read back.
  EXPECT_EQ(host_bytes(work_ / "a.txt"), "\x90\xDF\x93\x5F 1, 0.5\r\n\r\n\x95\x5C\x8E\xA6\r\n");
  // The drive letter in lower case and forward slashes must lead to the same file that was written
  // with "C:\".
  const TextReadResult r = read_text_lines("c:/work/a.txt");
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_FALSE(r.was_utf8);
  EXPECT_EQ(r.lines, lines);
}

TEST_F(Files, ReadingSplitsLinesAndDetectsUtf8) {
  struct Case {
    std::string bytes;
    Lines lines;
    bool utf8;
  };
  // A line end closes a line and doesn't open another: "a\r\n\r\nb\n\n" gives "a", "", "b", "",
  // while an empty file has no lines at all. Plain ASCII doesn't count as UTF-8 unless a byte
  // order mark comes first, and the mark is not part of the first line.
  const Case cases[] = {
      {"", {}, false},
      {"a\r\nb\r\n", {"a", "b"}, false},
      {"a\nb", {"a", "b"}, false},
      {"a\rb\r", {"a", "b"}, false},
      {"a\r\n\r\nb\n\n", {"a", "", "b", ""}, false},
      {"\r\n", {""}, false},
      {"a\r\rb", {"a", "", "b"}, false},
      {"\xEF\xBB\xBFplain\r\n", {"plain"}, true},  // byte order mark
      {"節点\n表示\n", {sjis("節点"), sjis("表示")}, true},
      {"\xEF\xBB\xBF節点", {sjis("節点")}, true},
      {"\x90\xDF\x93\x5F\r\n", {"\x90\xDF\x93\x5F"}, false},  // CP932 stays as it is
      {"x😀\n", {"x?"}, true},
      {"a\r\nb\r\n表示\r\n", {"a", "b", sjis("表示")}, true},  // a later line makes it UTF-8
      {"a\nb\n\x90\xDF\n表示\n", {"a", "b", "\x90\xDF", "表示"}, false},  // a CP932 line: no line converted
  };
  for (const Case& c : cases) {
    put_host_bytes(work_ / "in.txt", c.bytes);
    const TextReadResult r = read_text_lines("C:\\work\\in.txt");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.lines, c.lines) << c.bytes;
    EXPECT_EQ(r.was_utf8, c.utf8) << c.bytes;
    // The head of the file: its first lines as the whole read parts them, its encoding the
    // whole file's.
    for (std::size_t n = 0; n <= 4; ++n) {
      // The encoding can't be judged from the returned lines alone. For "a\r\nb\r\n表示\r\n" a head
      // of one line is just "a", yet was_utf8 must be true because of the third line, and even a
      // head of no lines reports it. No case has more than four lines, so n = 4 covers the whole
      // file.
      const TextReadResult head = read_text_lines("C:\\work\\in.txt", n);
      ASSERT_TRUE(head.ok) << head.error;
      EXPECT_EQ(head.lines, Lines(c.lines.begin(), c.lines.begin() + std::min(n, c.lines.size())))
          << c.bytes << " head " << n;
      EXPECT_EQ(head.was_utf8, c.utf8) << c.bytes << " head " << n;
    }
  }
}

// 0x8A and 0x8D are LF and CR with the top bit set, and 0x0B, 0x0C and 0x0E are their neighbours.
// A search over several bytes that drops the top bit, or lets a carry run into the next byte,
// would cut lines at them.
TEST_F(Files, LineEndsAreFoundWhereverTheyFall) {
  // Line ends are looked for several bytes at a time: each kind of end at every place of the
  // first eighteen bytes, among bytes close to CR and LF (0x0B, 0x0C, 0x0E, 0x8A, 0x8D).
  const std::string fillers[] = {"x", "\x0B", "\x0C", "\x8A", "\x8D", "\x0E"};
  const std::pair<std::string, std::string> ends[] = {{"\r\n", "CR LF"}, {"\n", "LF"}, {"\r", "CR"}};
  for (const auto& [end, end_name] : ends) {
    for (std::size_t length = 0; length <= 17; ++length) {
      for (const std::string& filler : fillers) {
        std::string first;
        while (first.size() < length) first += filler;
        first.resize(length);
        const std::string second = "\x90\x0D" + std::string(9, 'y');  // a CR after a lead byte still ends a line
        put_host_bytes(work_ / "in.txt", first + end + second + end + "z");
        const TextReadResult r = read_text_lines("C:\\work\\in.txt");
        ASSERT_TRUE(r.ok) << r.error;
        // The CR inside second splits it into "\x90" and the nine y's, so the three pieces written
        // come back as four lines. The final "z" has no line end and still counts. The stray 0x90
        // keeps the file from being valid UTF-8, so no byte is converted.
        const Lines want = {first, "\x90", std::string(9, 'y'), "z"};
        EXPECT_EQ(r.lines, want) << "length " << length << ", ends " << end_name;
      }
    }
  }
}

TEST_F(Files, FilesAreReadByTheirNamesInAnyCase) {
  // A file is opened by its name as written when that exists, else by the spelling its folder
  // holds: the exact spelling first, then the first in name order that differs only in case.
  fs::create_directories(work_ / "Sub");
  put_host_bytes(work_ / "Sub" / "Data.txt", "a\r\n");
  // These two names differ only in case, so the test needs a host file system that keeps them as
  // separate files.
  put_host_bytes(work_ / "data.txt", "lower\r\n");
  put_host_bytes(work_ / "DATA.txt", "upper\r\n");
  // "Data.TXT" matches neither file exactly, so the first in name order wins: "DATA.txt" comes
  // before "data.txt" because 'A' is 0x41 and 'a' is 0x61. "data.txt" exists as written and is
  // taken although "DATA.txt" sorts before it. Folder names are matched in any case as well.
  const std::pair<std::string, Lines> reads[] = {
      {"C:\\work\\Sub\\Data.txt", {"a"}},
      {"c:\\WORK\\sub\\DATA.TXT", {"a"}},
      {"C:\\work\\data.txt", {"lower"}},
      {"C:\\work\\DATA.txt", {"upper"}},
      {"C:\\work\\Data.TXT", {"upper"}},
  };
  for (const auto& [path, lines] : reads) {
    const TextReadResult r = read_text_lines(path);
    ASSERT_TRUE(r.ok) << path << ": " << r.error;
    EXPECT_EQ(r.lines, lines) << path;
    // The streaming reader must find the same file as the whole read for each spelling.
    LineStream in;
    ASSERT_TRUE(in.open(path)) << path;
    std::string_view first;
    ASSERT_TRUE(in.next(first)) << path;
    EXPECT_EQ(first, lines[0]) << path;
  }
  const auto entries = list_dir("C:\\WORK\\SUB");
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 1u);
  EXPECT_EQ((*entries)[0].name, "Data.txt");
  const TextReadResult missing = read_text_lines("C:\\work\\sub\\none.txt");
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.error.find("C:\\work\\sub\\none.txt"), std::string::npos) << missing.error;
  LineStream none;
  EXPECT_FALSE(none.open("C:\\work\\sub\\none.txt"));
}

TEST_F(Files, ErrorsNameTheFile) {
  const TextReadResult r = read_text_lines("C:\\work\\missing.txt");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("C:\\work\\missing.txt"), std::string::npos) << r.error;

  std::string error;
  EXPECT_FALSE(read_bytes_file("C:\\work", &error));  // a folder
  EXPECT_NE(error.find("C:\\work"), std::string::npos) << error;

  // A parent that is a file: the write fails and nothing appears.
  ASSERT_TRUE(write_text_file("C:\\work\\plain", {"x"}));
  // error still holds the text of the failed read above. That text was checked only for "C:\work",
  // so the search for the full child path shows that this call set its own message.
  EXPECT_FALSE(write_text_file("C:\\work\\plain\\child.txt", {"y"}, &error));
  EXPECT_NE(error.find("C:\\work\\plain\\child.txt"), std::string::npos) << error;
  EXPECT_EQ(host_bytes(work_ / "plain"), "x\r\n");
}

TEST_F(Files, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  ASSERT_TRUE(write_text_file("C:\\work\\keep.txt", {"old"}));
  // Writing more than the file size limit allows fails part-way through.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, it lets the
  // write fail with an error that the code under test can handle.
  auto old_handler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered, so it can be raised again afterwards. At most 1000 of the
  // 100000 bytes fit.
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool written = write_bytes_file("C:\\work\\keep.txt", std::string(100000, 'x'), &error);
  // Limit and handler hold for the whole process, so both are put back before the checks, which
  // may write output themselves or leave the test early.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(written);
  EXPECT_NE(error.find("C:\\work\\keep.txt"), std::string::npos) << error;
  EXPECT_EQ(host_bytes(work_ / "keep.txt"), "old\r\n");
  const auto entries = list_dir("C:\\work");
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 1u);
  EXPECT_EQ((*entries)[0].name, "keep.txt");
}

TEST_F(Files, StagingFilesOfEndedProcessesGoWithTheNextSave) {
  // A process that has ended: its staging files can only be left over from a crash.
  const pid_t ended = fork();
  // _exit leaves without running exit handlers or flushing the output buffers copied from the
  // parent, so no test output appears twice.
  if (ended == 0) _exit(0);
  ASSERT_GT(ended, 0);
  // Until it is waited for, an ended child still holds its process id and would look alive.
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const std::string dead = std::to_string(ended), alive = std::to_string(getppid());
  // The number after ".tmp" is the id of the writing process. Only the first file is both for
  // deck.inp and from an ended process; the other two each miss one of these conditions and must
  // survive the save.
  put_host_bytes(work_ / (".deck.inp.tmp" + dead + "-0-42"), "half a deck");
  put_host_bytes(work_ / (".deck.inp.tmp" + alive + "-0-42"), "being written");
  put_host_bytes(work_ / (".other.inp.tmp" + dead + "-0-42"), "another deck's");

  StagedFile deck;
  ASSERT_TRUE(deck.open("C:\\work\\deck.inp"));
  ASSERT_TRUE(deck.write("*NODE\r\n"));
  ASSERT_TRUE(deck.commit());

  EXPECT_FALSE(fs::exists(work_ / (".deck.inp.tmp" + dead + "-0-42")));
  EXPECT_TRUE(fs::exists(work_ / (".deck.inp.tmp" + alive + "-0-42")));
  EXPECT_TRUE(fs::exists(work_ / (".other.inp.tmp" + dead + "-0-42")));
  EXPECT_EQ(host_bytes(work_ / "deck.inp"), "*NODE\r\n");
}

TEST_F(Files, ReplacingAFileKeepsItsPermissions) {
  ASSERT_TRUE(write_bytes_file("C:\\work\\p.bin", "one"));
  ASSERT_EQ(chmod((work_ / "p.bin").c_str(), 0640), 0);
  // The length is given because a plain literal would stop at the NUL, and the write must carry
  // that byte through.
  ASSERT_TRUE(write_bytes_file("C:\\work\\p.bin", std::string("t\0o", 3)));
  EXPECT_EQ(host_bytes(work_ / "p.bin"), std::string("t\0o", 3));
  struct stat st {};
  ASSERT_EQ(stat((work_ / "p.bin").c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also holds, leaving the permissions to compare.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(Files, RenameRefusesAnExistingTarget) {
  ASSERT_TRUE(write_text_file("C:\\work\\a.ini", {"a"}));
  ASSERT_TRUE(write_text_file("C:\\work\\a.ini.1", {"backup"}));
  std::string error;
  // The system's own rename would silently replace the target, so the refusal has to come from
  // rename_file. Both files must keep their content.
  EXPECT_FALSE(rename_file("C:\\work\\a.ini", "C:\\work\\a.ini.1", &error));
  EXPECT_NE(error.find("C:\\work\\a.ini.1"), std::string::npos) << error;
  EXPECT_EQ(host_bytes(work_ / "a.ini"), "a\r\n");
  EXPECT_EQ(host_bytes(work_ / "a.ini.1"), "backup\r\n");

  EXPECT_TRUE(rename_file("C:\\work\\a.ini", "C:\\work\\a.ini.2"));
  EXPECT_FALSE(file_exists("C:\\work\\a.ini"));
  EXPECT_TRUE(file_exists("C:\\work\\a.ini.2"));
  ASSERT_TRUE(make_dir("C:\\work\\dir"));
  EXPECT_TRUE(rename_file("C:\\work\\dir", "C:\\work\\dir2"));
  EXPECT_TRUE(dir_exists("C:\\work\\dir2"));
}

TEST_F(Files, CopyFile) {
  ASSERT_TRUE(write_bytes_file("C:\\work\\src", "payload"));
  ASSERT_TRUE(write_bytes_file("C:\\work\\dst", "other"));
  std::string error;
  EXPECT_FALSE(copy_file("C:\\work\\src", "C:\\work\\dst", false, &error));
  EXPECT_EQ(host_bytes(work_ / "dst"), "other");
  EXPECT_TRUE(copy_file("C:\\work\\src", "C:\\work\\dst", true, &error)) << error;
  EXPECT_EQ(host_bytes(work_ / "dst"), "payload");
  EXPECT_TRUE(copy_file("C:\\work\\src", "C:\\work\\new", false, &error)) << error;
  EXPECT_EQ(host_bytes(work_ / "new"), "payload");
  // Permission to overwrite doesn't help when the source is missing, and the failed copy must not
  // leave an empty target behind.
  EXPECT_FALSE(copy_file("C:\\work\\none", "C:\\work\\x", true, &error));
  EXPECT_NE(error.find("C:\\work\\none"), std::string::npos) << error;
  EXPECT_FALSE(file_exists("C:\\work\\x"));
}

TEST_F(Files, FileQueries) {
  ASSERT_TRUE(write_bytes_file("C:\\work\\f", "12345"));
  EXPECT_TRUE(file_exists("C:\\work\\f"));
  EXPECT_FALSE(dir_exists("C:\\work\\f"));
  EXPECT_TRUE(dir_exists("C:\\work"));
  EXPECT_FALSE(file_exists("C:\\work"));
  EXPECT_FALSE(file_exists("D:\\unmapped"));
  EXPECT_EQ(file_size("C:\\work\\f"), 5u);
  EXPECT_FALSE(file_size("C:\\work"));

  // The first entry is the access time, the second the modification time. 250000000 ns are 250 ms,
  // so the expected value is 1700000000 * 1000 + 250. Whole seconds or the access time would end
  // in 000 instead.
  const timespec times[2] = {{1700000000, 0}, {1700000000, 250000000}};
  ASSERT_EQ(utimensat(AT_FDCWD, (work_ / "f").c_str(), times, 0), 0);
  const auto t = file_time("C:\\work\\f");
  ASSERT_TRUE(t);
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(t->time_since_epoch()).count(),
            1700000000250LL);

  EXPECT_TRUE(remove_file("C:\\work\\f"));
  EXPECT_FALSE(file_exists("C:\\work\\f"));
  EXPECT_FALSE(remove_file("C:\\work\\f"));
  // With f gone the folder holds no file of this test, so a removal that also accepts empty
  // folders would succeed here.
  EXPECT_FALSE(remove_file("C:\\work"));  // not for folders
}

TEST_F(Files, MakeDirWithParents) {
  std::string error;
  // The second byte of "表" in CP932 is 0x5C, the same as a backslash. The path must not be split
  // there, and the host folder gets its UTF-8 name.
  EXPECT_TRUE(make_dir(sjis("C:\\work\\表示\\a\\b"), &error)) << error;
  EXPECT_TRUE(fs::is_directory(work_ / "表示" / "a" / "b"));
  EXPECT_TRUE(make_dir(sjis("C:\\work\\表示"), &error));  // already there
  ASSERT_TRUE(write_bytes_file("C:\\work\\file", "x"));
  EXPECT_FALSE(make_dir("C:\\work\\file\\sub", &error));
  EXPECT_NE(error.find("C:\\work\\file\\sub"), std::string::npos) << error;
}

TEST_F(Files, ListDirGivesProgramNamesInOrder) {
  ASSERT_TRUE(make_dir(sjis("C:\\work\\表示")));
  ASSERT_TRUE(write_bytes_file("C:\\work\\b.txt", ""));
  ASSERT_TRUE(write_bytes_file("C:\\work\\A.txt", ""));
  put_host_bytes(work_ / "x😀.txt", "");  // no program path can reach it
  const auto entries = list_dir("C:\\work");
  ASSERT_TRUE(entries);
  // Four names are on disk, but the one with the emoji has no CP932 form and is left out. "表示"
  // comes last as its first byte is 0x95, which must be compared as unsigned to sort after the
  // ASCII letters.
  ASSERT_EQ(entries->size(), 3u);
  EXPECT_EQ((*entries)[0].name, "A.txt");
  EXPECT_EQ((*entries)[1].name, "b.txt");
  EXPECT_EQ((*entries)[2].name, sjis("表示"));
  EXPECT_FALSE((*entries)[0].is_dir);
  EXPECT_TRUE((*entries)[2].is_dir);
  std::string error;
  EXPECT_FALSE(list_dir("C:\\nowhere", &error));
  EXPECT_NE(error.find("C:\\nowhere"), std::string::npos) << error;
}

TEST_F(Files, ListedLinksCountAsWhatTheyLeadTo) {
  ASSERT_TRUE(make_dir("C:\\work\\folder"));
  ASSERT_TRUE(write_bytes_file("C:\\work\\file.txt", "x"));
  fs::create_symlink(work_ / "folder", work_ / "to_folder");
  fs::create_symlink(work_ / "file.txt", work_ / "to_file");
  fs::create_symlink(work_ / "gone", work_ / "to_nothing");
  const auto entries = list_dir("C:\\work");
  ASSERT_TRUE(entries);
  std::vector<std::pair<std::string, bool>> got;
  for (const DirEntry& e : *entries) got.emplace_back(e.name, e.is_dir);
  // A link that leads nowhere stays in the list and counts as no folder.
  const std::vector<std::pair<std::string, bool>> want = {
      {"file.txt", false}, {"folder", true}, {"to_file", false}, {"to_folder", true}, {"to_nothing", false}};
  EXPECT_EQ(got, want);
  // A file is no folder to list; the text names the path and the reason.
  std::string error;
  EXPECT_FALSE(list_dir("C:\\work\\file.txt", &error));
  EXPECT_EQ(error, "cannot list the folder \"C:\\work\\file.txt\": Not a directory");
}

TEST_F(Files, TextLogWritesEachLineAtOnce) {
  TextLog log;
  std::string error;
  ASSERT_TRUE(log.open("C:\\work\\run.log", &error)) << error;
  EXPECT_EQ(host_bytes(work_ / "run.log"), "");
  ASSERT_TRUE(log.append_line(sjis("開始")));
  // The log is still open here, so the line must have reached the file without waiting for close.
  EXPECT_EQ(host_bytes(work_ / "run.log"), sjis("開始") + "\r\n");
  ASSERT_TRUE(log.append_line("end"));
  EXPECT_EQ(host_bytes(work_ / "run.log"), sjis("開始") + "\r\nend\r\n");
  log.close();
  EXPECT_FALSE(log.append_line("late", &error));

  TextLog again;
  ASSERT_TRUE(again.open("C:\\work\\run.log"));  // starts over
  EXPECT_EQ(host_bytes(work_ / "run.log"), "");
  // Opening a log doesn't create missing parent folders.
  EXPECT_FALSE(again.open("C:\\work\\no\\such\\dir\\x.log", &error));
  EXPECT_NE(error.find("C:\\work\\no\\such\\dir\\x.log"), std::string::npos) << error;
}

}  // namespace
}  // namespace rv::platform
