#include "platform/paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/files.h"

namespace rv::platform {
namespace {
namespace fs = std::filesystem;

class Paths : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/rv-paths-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    tmp_ = tmpl;
    setenv("XDG_DATA_HOME", (tmp_ / "data").c_str(), 1);
    reset_paths();
    c_ = tmp_ / "data" / "rodaruvur" / "c";
  }
  void TearDown() override {
    reset_paths();
    fs::remove_all(tmp_);
  }

  fs::path tmp_;
  fs::path c_;
};

mode_t path_mode(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

TEST_F(Paths, CDriveIsAPrivateFolderMadeOnFirstUse) {
  EXPECT_FALSE(fs::exists(c_));
  EXPECT_EQ(c_drive_folder(), c_);
  EXPECT_TRUE(fs::is_directory(c_));
  EXPECT_EQ(path_mode(c_), 0700u);
  EXPECT_EQ(path_mode(c_.parent_path()), 0700u);
}

TEST_F(Paths, CDriveFollowsHomeWithoutXdgDataHome) {
  const char* old_home = std::getenv("HOME");
  const std::string saved = old_home ? old_home : "";
  unsetenv("XDG_DATA_HOME");
  setenv("HOME", (tmp_ / "home").c_str(), 1);
  EXPECT_EQ(c_drive_folder(), tmp_ / "home" / ".local" / "share" / "rodaruvur" / "c");
  setenv("XDG_DATA_HOME", "relative/ignored", 1);
  EXPECT_EQ(c_drive_folder(), tmp_ / "home" / ".local" / "share" / "rodaruvur" / "c");
  if (old_home) setenv("HOME", saved.c_str(), 1); else unsetenv("HOME");
}

// Program paths that map, and the program form they come back as.
struct MapCase {
  std::string program;  // written in UTF-8; converted to CP932 first
  std::string host;     // "C/..." is under the C: folder; absolute otherwise
  std::string back;     // program_path(host), UTF-8
};

const MapCase kMapCases[] = {
    {"C:\\", "C", "C:\\"},
    {"c:\\VEVUDUVID\\model.kva", "C/VEVUDUVID/model.kva", "C:\\VEVUDUVID\\model.kva"},
    {"C:/a/b/", "C/a/b", "C:\\a\\b"},
    {"C:\\a\\.\\b\\..\\c", "C/a/c", "C:\\a\\c"},
    {"C:\\..\\..\\etc\\passwd", "C/etc/passwd", "C:\\etc\\passwd"},
    {"C:\\a\\..\\..\\..\\b", "C/b", "C:\\b"},
    {"C:\\\\a\\\\\\b", "C/a/b", "C:\\a\\b"},
    {"C:\\表示\\ソフト.txt", "C/表示/ソフト.txt", "C:\\表示\\ソフト.txt"},  // 0x5C second bytes
    {"C:\\ﾃｽﾄ", "C/ﾃｽﾄ", "C:\\ﾃｽﾄ"},
    {"Z:\\home\\ann\\plate.kva", "/home/ann/plate.kva", "Z:\\home\\ann\\plate.kva"},
    {"z:\\", "/", "Z:\\"},
    {"Z:\\..\\etc", "/etc", "Z:\\etc"},
    {"plain.txt", "C/plain.txt", "C:\\plain.txt"},  // against the current folder C:\ .
    {"\\top\\x", "C/top/x", "C:\\top\\x"},
};

// The Z: form of an absolute host path made of ASCII names.
std::string z_form(const fs::path& host) {
  std::string out = "Z:" + host.string();
  for (char& c : out) {
    if (c == '/') c = '\\';
  }
  return out;
}

fs::path expected_host(const std::string& host, const fs::path& c) {
  if (host == "C") return c;
  if (host.rfind("C/", 0) == 0) return c / host.substr(2);
  return host;
}

TEST_F(Paths, ProgramAndHostFormsBothWays) {
  for (const MapCase& m : kMapCases) {
    const std::string program = sjis(m.program);
    std::string error;
    std::optional<fs::path> host = host_path(program, &error);
    ASSERT_TRUE(host) << m.program << ": " << error;
    EXPECT_EQ(*host, expected_host(m.host, c_)) << m.program;
    std::optional<std::string> back = program_path(*host, &error);
    ASSERT_TRUE(back) << m.program << ": " << error;
    EXPECT_EQ(*back, sjis(m.back)) << m.program;
  }
}

// A path that exists as written is found by its text alone: the same answers when every host
// folder of the table is there.
TEST_F(Paths, ProgramAndHostFormsOfPathsThatExist) {
  for (const MapCase& m : kMapCases) {
    if (m.host.rfind("C", 0) == 0) fs::create_directories(expected_host(m.host, c_));
  }
  for (const MapCase& m : kMapCases) {
    const std::string program = sjis(m.program);
    const fs::path expected = expected_host(m.host, c_);
    EXPECT_EQ(host_path(program), expected) << m.program;
    struct stat st {};
    EXPECT_EQ(stat_host_path(program, &st), fs::exists(expected)) << m.program;
    EXPECT_EQ(dir_exists(program), fs::is_directory(expected)) << m.program;
  }
}

TEST_F(Paths, RelativePathsFollowTheCurrentFolder) {
  EXPECT_EQ(current_folder(), "C:\\");
  ASSERT_TRUE(set_current_folder("z:/tmp/work/"));
  EXPECT_EQ(current_folder(), "Z:\\tmp\\work");
  const std::pair<std::string, fs::path> cases[] = {
      {"a\\b", "/tmp/work/a/b"},
      {"..\\c", "/tmp/c"},
      {".", "/tmp/work"},
      {"\\d", "/d"},      // root of the current drive
      {"Z:y", "/tmp/work/y"},  // same drive: against its current folder
      {"C:x", c_ / "x"},       // another drive: against its root
  };
  for (const auto& [program, host] : cases) EXPECT_EQ(host_path(program), host) << program;
  EXPECT_EQ(absolute_program_path("..\\x"), "Z:\\tmp\\x");
}

TEST_F(Paths, RelativeHostPathsAreMadeAbsolute) {
  const fs::path old = fs::current_path();
  fs::current_path(tmp_);
  EXPECT_EQ(program_path("sub/../file.txt"), z_form(tmp_ / "file.txt"));
  fs::current_path(old);
}

TEST_F(Paths, NamesIgnoreTheCaseOfLettersLikeWindows) {
  fs::create_directories(c_ / "VEVUDUVID" / "RodarUvur");
  { std::ofstream(c_ / "VEVUDUVID" / "RodarUvur" / "Start.KVA") << "x"; }
  // An existing entry is found whatever the case of A-Z in the program path.
  EXPECT_EQ(host_path("c:\\vevuduvid\\RODARUVUR\\start.kva"),
            c_ / "VEVUDUVID" / "RodarUvur" / "Start.KVA");
  // A name that does not exist keeps its spelling (a new file is made as written).
  EXPECT_EQ(host_path("C:\\vevuduvid\\New.txt"), c_ / "VEVUDUVID" / "New.txt");
  // Below a folder that does not exist every name keeps its spelling too.
  EXPECT_EQ(host_path("C:\\vevuduvid\\New\\rodaruvur\\Start.kva"),
            c_ / "VEVUDUVID" / "New" / "rodaruvur" / "Start.kva");
  // With two spellings on disk, the exact one wins, else the first in name order.
  fs::create_directories(c_ / "ab");
  fs::create_directories(c_ / "AB");
  EXPECT_EQ(host_path("C:\\ab"), c_ / "ab");
  EXPECT_EQ(host_path("C:\\aB"), c_ / "AB");
  // A name beginning with a period is matched like any other.
  { std::ofstream(c_ / ".Hidden") << "x"; }
  EXPECT_EQ(host_path("C:\\.hidden"), c_ / ".Hidden");
}

// Inside a scope that keeps folder listings the same names map as outside it, and a scope
// that ended keeps nothing: a file made after it is found in its own spelling.
TEST_F(Paths, KeptFolderListingsMapNamesAsTheDiskDoes) {
  fs::create_directories(c_ / "VEVUDUVID" / "RodarUvur");
  fs::create_directories(c_ / "ab");
  fs::create_directories(c_ / "AB");
  fs::create_directories(c_ / "Cd");
  fs::create_directories(c_ / "cD");
  { std::ofstream(c_ / "VEVUDUVID" / "RodarUvur" / "Start.KVA") << "x"; }
  fs::create_symlink(c_ / "nowhere", c_ / "ef");
  fs::create_directories(c_ / "EF");
  { std::ofstream(c_ / ".Hidden") << "x"; }
  const std::string cases[] = {
      "c:\\vevuduvid\\RODARUVUR\\start.kva", "C:\\VEVUDUVID\\RodarUvur\\Start.KVA",
      "C:\\vevuduvid\\New.txt",              "C:\\vevuduvid\\New\\rodaruvur\\Start.kva",
      "C:\\ab",                               "C:\\aB",
      "C:\\cd",                               "C:\\cD",
      "C:\\ef",                               "C:\\Ef",
      "C:\\Program Files\\x\\y.exe",      "C:\\.hidden",
  };
  std::vector<std::optional<fs::path>> outside;
  for (const std::string& p : cases) outside.push_back(host_path(p));
  {
    const FolderListingScope scope;
    const FolderListingScope nested;
    for (std::size_t k = 0; k < std::size(cases); ++k) EXPECT_EQ(host_path(cases[k]), outside[k]) << cases[k];
  }
  {
    const FolderListingScope scope;
    EXPECT_EQ(host_path("C:\\VEVUDUVID\\LATER.txt"), c_ / "VEVUDUVID" / "LATER.txt");
  }
  { std::ofstream(c_ / "VEVUDUVID" / "Later.txt") << "x"; }
  const FolderListingScope scope;
  EXPECT_EQ(host_path("C:\\VEVUDUVID\\LATER.txt"), c_ / "VEVUDUVID" / "Later.txt");
}

// Paths whose look-up may stop short of the walk name by name: names only in another case,
// two spellings of one name, missing folders, links and files on the way. file_exists() and
// dir_exists() answer for the path found.
struct LookupCase {
  std::string program;
  std::string host;  // below the C: folder
  bool file;         // file_exists()
  bool folder;       // dir_exists()
};

const LookupCase kLookupCases[] = {
    {"C:\\VEVUDUVID\\RodarUvur\\Start.KVA", "VEVUDUVID/RodarUvur/Start.KVA", true, false},
    {"C:\\VEVUDUVID\\RodarUvur\\start.kva", "VEVUDUVID/RodarUvur/Start.KVA", true, false},
    {"C:\\VEVUDUVID\\rodaruvur\\Start.KVA", "VEVUDUVID/RodarUvur/Start.KVA", true, false},
    {"C:\\vevuduvid\\RodarUvur", "VEVUDUVID/RodarUvur", false, true},
    {"C:\\VEVUDUVID\\RodarUvur\\New.txt", "VEVUDUVID/RodarUvur/New.txt", false, false},
    {"C:\\VEVUDUVID\\Gone\\rodaruvur\\Start.KVA", "VEVUDUVID/Gone/rodaruvur/Start.KVA", false, false},
    {"C:\\VEVUDUVID\\.\\Gone\\..\\RodarUvur\\START.kva", "VEVUDUVID/RodarUvur/Start.KVA", true, false},
    {"C:\\Gone\\..\\vevuduvid\\.", "VEVUDUVID", false, true},
    // Two spellings of a folder: the one written wins, else the first in name order, even
    // where only the other one holds the name below.
    {"C:\\ab\\y", "ab/y", true, false},
    {"C:\\ab\\Y", "ab/y", true, false},
    {"C:\\ab\\x", "ab/x", false, false},
    {"C:\\AB\\x", "AB/x", true, false},
    {"C:\\Ab\\x", "AB/x", true, false},
    {"C:\\Ab\\y", "AB/y", false, false},
    // A link to a folder is a folder on the way; a dangling one loses to a spelling that
    // exists.
    {"C:\\link\\RodarUvur\\Start.KVA", "link/RodarUvur/Start.KVA", true, false},
    {"C:\\LINK\\rodaruvur\\start.kva", "link/RodarUvur/Start.KVA", true, false},
    {"C:\\ef\\x", "EF/x", true, false},
    // Below a file nothing exists.
    {"C:\\VEVUDUVID\\RodarUvur\\Start.KVA\\x", "VEVUDUVID/RodarUvur/Start.KVA/x", false, false},
    {"C:\\VEVUDUVID\\RodarUvur\\start.kva\\x", "VEVUDUVID/RodarUvur/Start.KVA/x", false, false},
};

// The same answers outside a FolderListingScope and inside one, whatever was looked up before
// in it.
TEST_F(Paths, LookUpsFindEachNameAsTheDiskHoldsIt) {
  fs::create_directories(c_ / "VEVUDUVID" / "RodarUvur");
  { std::ofstream(c_ / "VEVUDUVID" / "RodarUvur" / "Start.KVA") << "x"; }
  fs::create_directories(c_ / "ab");
  fs::create_directories(c_ / "AB");
  { std::ofstream(c_ / "ab" / "y") << "x"; }
  { std::ofstream(c_ / "AB" / "x") << "x"; }
  fs::create_directory_symlink(c_ / "VEVUDUVID", c_ / "link");
  fs::create_symlink(c_ / "nowhere", c_ / "ef");
  fs::create_directories(c_ / "EF");
  { std::ofstream(c_ / "EF" / "x") << "x"; }
  const auto check = [this](const LookupCase& k, const char* where) {
    EXPECT_EQ(host_path(k.program), c_ / k.host) << k.program << " " << where;
    EXPECT_EQ(file_exists(k.program), k.file) << k.program << " " << where;
    EXPECT_EQ(dir_exists(k.program), k.folder) << k.program << " " << where;
  };
  for (const LookupCase& k : kLookupCases) check(k, "without kept listings");
  {
    const FolderListingScope scope;
    for (const LookupCase& k : kLookupCases) check(k, "with kept listings");
  }
  const FolderListingScope scope;
  for (auto k = std::rbegin(kLookupCases); k != std::rend(kLookupCases); ++k) check(*k, "backwards, kept listings");
}

// C:'s folder may go while the program runs: any look-up on C: makes it again.
TEST_F(Paths, CDriveFolderIsMadeAgainAfterItWent) {
  for (const char* program : {"C:\\", "C:\\x", "C:\\VEVUDUVID\\RodarUvur\\x.kva"}) {
    fs::remove_all(tmp_ / "data");
    EXPECT_TRUE(host_path(program)) << program;
    EXPECT_TRUE(fs::is_directory(c_)) << program;
    EXPECT_EQ(path_mode(c_), 0700u) << program;
    fs::remove_all(tmp_ / "data");
    EXPECT_EQ(dir_exists(program), std::string(program) == "C:\\") << program;
    EXPECT_TRUE(fs::is_directory(c_)) << program;
  }
}

TEST_F(Paths, MappedDrives) {
  std::string error;
  EXPECT_FALSE(host_path("D:\\x", &error));
  EXPECT_NE(error.find("D:\\x"), std::string::npos) << error;

  ASSERT_TRUE(map_drive('d', tmp_ / "ddrive/"));
  EXPECT_EQ(host_path("D:\\x"), tmp_ / "ddrive" / "x");
  EXPECT_EQ(host_path("d:\\..\\..\\x"), tmp_ / "ddrive" / "x");
  EXPECT_EQ(program_path(tmp_ / "ddrive" / "x"), "D:\\x");
  EXPECT_EQ(program_path(tmp_ / "ddrive2"), z_form(tmp_ / "ddrive2"));  // names, not text
  // The deepest drive wins: a drive over the whole temp folder still leaves the C: folder C:.
  ASSERT_TRUE(map_drive('E', tmp_));
  EXPECT_EQ(program_path(c_ / "w"), "C:\\w");
  EXPECT_EQ(program_path(tmp_ / "data"), "E:\\data");

  unmap_drive('D');
  EXPECT_FALSE(host_path("D:\\x"));
  EXPECT_FALSE(map_drive('C', tmp_));
  EXPECT_FALSE(map_drive('Z', tmp_));
  EXPECT_FALSE(map_drive('1', tmp_));
  EXPECT_FALSE(map_drive('F', "relative"));
  EXPECT_FALSE(set_current_folder("F:\\x"));
  EXPECT_EQ(current_folder(), "C:\\");
}

TEST_F(Paths, ProgramPathsThatCannotMap) {
  const std::string cases[] = {
      "C:\\bad\x80name",   // not CP932
      "C:\\cut\x81",       // lead byte without its second byte
      "\\\\server\\share",  // network path
      "//server/share",
      std::string("C:\\nul\0x", 8),
  };
  for (const std::string& p : cases) {
    std::string error;
    EXPECT_FALSE(host_path(p, &error)) << p;
    EXPECT_FALSE(error.empty()) << p;
  }
}

TEST_F(Paths, HostNamesThatCannotBeProgramText) {
  const std::string cases[] = {
      "/tmp/a\\b",          // a backslash would split the name
      "/tmp/yen\xC2\xA5",   // U+00A5 would become a backslash
      "/tmp/x😀",           // no CP932 form
      "/tmp/wave\xE3\x80\x9C",  // U+301C comes back as U+FF5E
      "/tmp/bad\xFF",       // not UTF-8
  };
  for (const std::string& h : cases) {
    std::string error;
    EXPECT_FALSE(program_path(h, &error)) << h;
    EXPECT_FALSE(error.empty()) << h;
  }
}

// A file dialog on the host opens in a host folder with a bare proposed name: a proposal
// that carries its own folder ("Z:\\...\\plate.inp") is split, a bare one opens in the
// request's folder.
TEST_F(Paths, HostFileDialogsStartInAHostFolderWithABareName) {
  FileDialogRequest with_folder;
  with_folder.initial_dir = "C:\\VEVUDUVID";
  with_folder.initial_name = sjis("Z:\\tmp\\模型\\plate.inp");
  const HostDialogStart a = host_dialog_start(with_folder);
  EXPECT_EQ(a.folder, "/tmp/模型");
  EXPECT_EQ(a.name, "plate.inp");

  FileDialogRequest bare;
  bare.initial_dir = "C:\\VEVUDUVID";
  bare.initial_name = sjis("板.inp");
  const HostDialogStart b = host_dialog_start(bare);
  EXPECT_EQ(b.folder, (c_ / "VEVUDUVID").string());
  EXPECT_EQ(b.name, "板.inp");

  FileDialogRequest nothing;
  const HostDialogStart c = host_dialog_start(nothing);
  EXPECT_EQ(c.folder, "");
  EXPECT_EQ(c.name, "");
}

TEST(PathNames, ExactConversions) {
  EXPECT_EQ(cp932_to_utf8_exact("\x95\x5C"), "表");
  EXPECT_FALSE(cp932_to_utf8_exact("\x80"));
  EXPECT_EQ(utf8_to_cp932_exact("表"), "\x95\x5C");
  EXPECT_FALSE(utf8_to_cp932_exact("?😀"));
  EXPECT_EQ(utf8_to_cp932_exact("?"), "?");
}

}  // namespace
}  // namespace rv::platform
