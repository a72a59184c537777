#include "shell/settings_versions.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/encoding.h"
#include "platform/files.h"
#include "shell/file_names.h"

namespace rv::settings {

namespace {

constexpr int kLastVersion = 1000;

std::string prefix(const std::string& base) {
  return base.substr(0, base.size() >= 4 ? base.size() - 4 : 0) + "_";
}

bool version_exists(const std::string& base, int i) { return platform::file_exists(version_name(base, i)); }

// The file names of a folder as a file check finds them: by the ASCII letters' case, the entry
// spelled as asked for, else the first in name order spelled otherwise; true for a file.
using FolderFiles = std::unordered_map<std::string, std::vector<std::pair<std::string, bool>>>;

std::optional<FolderFiles> folder_files(const std::string& folder) {
  auto entries = platform::list_dir(folder);
  if (!entries) return std::nullopt;
  FolderFiles files;
  for (const platform::DirEntry& e : *entries) {
    std::string utf8 = platform::cp932_to_utf8(e.name);
    files[platform::ascii_lower(utf8)].emplace_back(std::move(utf8), !e.is_dir);
  }
  return files;
}

bool is_file(const FolderFiles& files, const std::string& cp932_name) {
  const std::string utf8 = platform::cp932_to_utf8(cp932_name);
  const auto it = files.find(platform::ascii_lower(utf8));
  if (it == files.end()) return false;
  const std::pair<std::string, bool>* chosen = nullptr;
  for (const auto& spelling : it->second) {
    if (spelling.first == utf8) return spelling.second;
    if (!chosen || spelling.first < chosen->first) chosen = &spelling;
  }
  return chosen->second;
}

// The newest existing version, -1 when there is none. A thousand numbers are looked for, so
// the folder is listed once rather than each name checked.
int newest_version(const std::string& base) {
  const std::string folder = TForm2::Dname_EN_nashi(base);
  const std::optional<FolderFiles> files = folder.empty() ? std::nullopt : folder_files(folder);
  const std::size_t name_at = folder.size() + 1;
  int newest = -1;
  for (int i = 0; i <= kLastVersion; ++i) {
    const bool exists = files ? is_file(*files, version_name(base, i).substr(name_at)) : version_exists(base, i);
    if (exists) newest = i;
  }
  return newest;
}

// Starts the numbering again once version 1000 exists: 990 to 998 go, 999 becomes 1 and
// 1000 becomes 2. Answers whether it did.
bool wrap_around(const std::string& base) {
  if (!version_exists(base, kLastVersion)) return false;
  for (int k = 990; k <= kLastVersion; ++k) {
    if (!version_exists(base, k)) continue;
    if (k <= 998)
      platform::remove_file(version_name(base, k));
    else if (!platform::file_exists(version_name(base, k - 998)))
      platform::rename_file(version_name(base, k), version_name(base, k - 998));
  }
  return true;
}

}  // namespace

std::string version_name(const std::string& base, int i) {
  if (i == 0) return base;
  return prefix(base) + std::to_string(i) + ".ini";
}

void hundred_copy(const std::string& base, const std::string& written) {
  const std::string p = prefix(base);
  if (written.size() < p.size() + 6 || written.compare(0, p.size(), p) != 0) return;
  if (written.compare(written.size() - 6, 6, "00.ini") != 0) return;
  const std::string number = written.substr(p.size(), written.size() - 4 - p.size());
  int v = 0;
  try {
    v = std::stoi(number);
  } catch (...) {
    return;
  }
  if (v < 100 || v > kLastVersion || v % 100 != 0) return;
  platform::copy_file(written, p + std::to_string(v) + "k.ini");
  if (v >= 200 && v <= 900) platform::remove_file(p + std::to_string(v - 100) + "k.ini");
}

}  // namespace rv::settings

namespace rv::TForm4 {

std::string Define_Setf2(const std::string& base, int mode) {
  using settings::version_name;
  if (mode <= 0) {
    const int newest = settings::newest_version(base);
    std::string answer = newest >= 0 ? version_name(base, newest + mode) : base;
    if (settings::wrap_around(base)) {
      const int after = settings::newest_version(base);
      answer = version_name(base, after >= 0 ? after : 0);
    }
    return answer;
  }
  // A save while version 1000 exists would go to 1001, which no read looks for: the numbering
  // starts again first.
  settings::wrap_around(base);
  const int a = settings::newest_version(base);
  if (a < 0) return base;
  if (a >= 3)
    for (int i = std::max(a - 10, 0); i <= a - 2; ++i) platform::remove_file(version_name(base, i));
  return version_name(base, a + 1);
}

}  // namespace rv::TForm4
