// Mapping between program paths (drive letter, backslashes, CP932) and host paths.
#include "platform/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <pwd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <span>
#include <unordered_map>

#include "platform/encoding.h"
#include "platform/error_text.h"
#include "platform/letter_case.h"

namespace rv::platform {
namespace fs = std::filesystem;

namespace {

// A program path taken apart: an upper-case drive letter and its names below the root
// (CP932), with "." and ".." already resolved.
struct ProgramPath {
  char drive = 'C';
  std::vector<std::string> names;
};

std::array<std::optional<fs::path>, 26> g_mapped_drives;
std::string g_current_folder = "C:\\";

bool is_separator(char c) { return c == '\\' || c == '/'; }

bool is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char upper_letter(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string host_in_quotes(const fs::path& host) { return in_quotes(utf8_to_cp932(host.string())); }

// Splits on "\" and "/", keeping each double-byte character whole, and applies each name to
// `names`: "" and "." do nothing, ".." drops the last name (never below the root).
void apply_names(std::string_view text, std::vector<std::string>& names) {
  // Room for every name at once: a path is looked up for each file the program opens or
  // probes, and growing the list name by name cost several allocations a look-up.
  names.reserve(names.size() + 1 + static_cast<std::size_t>(std::count_if(text.begin(), text.end(), is_separator)));
  auto apply = [&names](std::string_view name) {
    if (name.empty() || name == ".") return;
    if (name == "..") {
      if (!names.empty()) names.pop_back();
      return;
    }
    names.emplace_back(name);
  };
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (is_cp932_lead(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) {
      ++i;  // the second byte belongs to the character, a backslash too
    } else if (is_separator(text[i])) {
      apply(text.substr(start, i - start));
      start = i + 1;
    }
  }
  apply(text.substr(start));
}

// Takes apart a path already in the normalised absolute form ("C:\a\b").
ProgramPath parse_absolute(std::string_view path) {
  ProgramPath result;
  result.drive = upper_letter(path[0]);
  apply_names(path.substr(2), result.names);
  return result;
}

// Takes a program path apart, relative forms against the current folder:
//   "D:\x" absolute; "D:x" against the current folder when it is on D:, else D:'s root;
//   "\x" against the root of the current folder's drive; "x" against the current folder.
std::optional<ProgramPath> parse(std::string_view path, std::string* error) {
  if (path.find('\0') != std::string_view::npos) {
    set_error(error, "the path " + in_quotes(path) + " holds a NUL character");
    return std::nullopt;
  }
  if (path.size() >= 2 && is_separator(path[0]) && is_separator(path[1])) {
    set_error(error, "the network path " + in_quotes(path) + " is not supported");
    return std::nullopt;
  }
  const char current_drive = upper_letter(g_current_folder[0]);
  const bool has_drive = path.size() >= 2 && is_ascii_letter(path[0]) && path[1] == ':';
  std::string_view rest = has_drive ? path.substr(2) : path;
  ProgramPath result;
  result.drive = has_drive ? upper_letter(path[0]) : current_drive;
  // The current folder's names count only for a path relative to it: one without a root
  // separator, on the current folder's drive.
  const bool from_root = !rest.empty() && is_separator(rest[0]);
  if (!from_root && result.drive == current_drive) result.names = parse_absolute(g_current_folder).names;
  apply_names(rest, result.names);
  return result;
}

std::string format(const ProgramPath& p) {
  std::string out{p.drive, ':', '\\'};
  for (std::size_t i = 0; i < p.names.size(); ++i) {
    if (i > 0) out += '\\';
    out += p.names[i];
  }
  return out;
}

// Where C: lives, without creating it. XDG_DATA_HOME counts only when absolute. Every path
// look-up asks: the answer is kept while both variables stay as they were.
const fs::path& c_drive_location() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  struct Kept {
    std::optional<std::string> data_home, home;
    fs::path location;
  };
  thread_local std::optional<Kept> kept;
  const auto value = [](const char* v) { return v ? std::optional<std::string>(v) : std::nullopt; };
  const auto same = [](const std::optional<std::string>& k, const char* v) { return v ? k && *k == v : !k; };
  const char* home_now = std::getenv("HOME");
  if (kept && same(kept->data_home, data_home) && same(kept->home, home_now)) return kept->location;
  fs::path base;
  if (data_home && data_home[0] == '/') {
    base = data_home;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
      const passwd* pw = getpwuid(getuid());
      home = (pw && pw->pw_dir) ? pw->pw_dir : "/";
    }
    base = fs::path(home) / ".local" / "share";
  }
  kept = Kept{value(data_home), value(home_now), (base / "rodaruvur" / "c").lexically_normal()};
  return kept->location;
}

// The host folder of a drive, without making C:'s (host_path() makes it when it needs to);
// nullptr for a drive not mapped. The folder lives until the drive's mapping or C:'s
// location changes.
const fs::path* drive_location(char drive) {
  static const fs::path host_root("/");
  if (drive == 'C') return &c_drive_location();
  if (drive == 'Z') return &host_root;
  if (drive >= 'A' && drive <= 'Z' && g_mapped_drives[drive - 'A']) return &*g_mapped_drives[drive - 'A'];
  return nullptr;
}

// The names of an absolute host path below its root, "" names dropped.
std::vector<fs::path> host_names(const fs::path& absolute) {
  std::vector<fs::path> names;
  for (const fs::path& part : absolute.relative_path()) {
    if (!part.empty()) names.push_back(part);
  }
  return names;
}

// Number of leading names of `path` that `root` accounts for, or nullopt when `root` is not
// a prefix of it.
std::optional<std::size_t> prefix_length(const std::vector<fs::path>& path, const fs::path& root) {
  const std::vector<fs::path> root_names = host_names(root);
  if (root_names.size() > path.size()) return std::nullopt;
  for (std::size_t i = 0; i < root_names.size(); ++i) {
    if (root_names[i] != path[i]) return std::nullopt;
  }
  return root_names.size();
}

}  // namespace

std::optional<std::string> cp932_to_utf8_exact(std::string_view cp932) {
  std::string utf8 = cp932_to_utf8(cp932);
  // No CP932 character maps to U+FFFD, so one in the output marks a bad byte.
  if (utf8.find("\xEF\xBF\xBD") != std::string::npos) return std::nullopt;
  return utf8;
}

std::optional<std::string> utf8_to_cp932_exact(std::string_view utf8) {
  if (!is_valid_utf8(utf8)) return std::nullopt;
  std::string cp932 = utf8_to_cp932(utf8);
  if (cp932_to_utf8(cp932) != utf8) return std::nullopt;
  return cp932;
}

bool make_private_dirs(const fs::path& host_dir, std::string* error) {
  fs::path partial;
  for (const fs::path& part : host_dir) {
    partial /= part;
    if (part == partial.root_path() || part.empty()) continue;
    if (mkdir(partial.c_str(), 0700) == 0 || errno == EEXIST) continue;
    set_error(error, "cannot create the folder " + host_in_quotes(partial) + ": " + std::strerror(errno));
    return false;
  }
  struct stat st {};
  if (stat(host_dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    set_error(error, "cannot create the folder " + host_in_quotes(host_dir) + ": not a folder");
    return false;
  }
  return true;
}

fs::path c_drive_folder() {
  fs::path folder = c_drive_location();
  struct stat st {};
  if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) make_private_dirs(folder);
  return folder;
}

namespace {

// A folder's entries by their lower-case form, each the first spelling in name order.
using Spellings = std::unordered_map<std::string, std::string>;

// The listings kept by the living FolderListingScope objects: per folder, its spellings, or
// nullopt when it cannot be listed.
int g_listing_scopes = 0;
std::unordered_map<std::string, std::optional<Spellings>> g_listings;

// Calls take(name) for each entry of `folder` but "." and ".."; false when the folder cannot
// be opened (*opened false then) or read to its end. Plain readdir: a listing makes no path
// objects.
template <class Take>
bool each_entry(const std::string& folder, Take take, bool* opened = nullptr) {
  DIR* dir = ::opendir(folder.c_str());
  if (opened) *opened = dir != nullptr;
  if (!dir) return false;
  bool ok = true;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (!entry) {
      ok = errno == 0;
      break;
    }
    const char* n = entry->d_name;
    if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) continue;
    take(std::string_view(n));
  }
  ::closedir(dir);
  return ok;
}

// The entries of `folder` by their lower-case form, the first spelling in name order.
std::optional<Spellings> list_spellings(const std::string& folder) {
  Spellings spellings;
  const bool ok = each_entry(folder, [&spellings](std::string_view name) {
    std::string candidate(name);
    auto [at, fresh] = spellings.try_emplace(utf8_lower(candidate), candidate);
    if (!fresh && candidate < at->second) at->second = std::move(candidate);
  });
  if (!ok) return std::nullopt;
  return spellings;
}

// `folder` joined with `name` as std::filesystem::path's "/" joins them.
std::string joined(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  std::string path;
  path.reserve(folder.size() + 1 + name.size());
  path += folder;
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

bool entry_exists(const std::string& folder, const std::string& name) {
  struct stat st {};
  return ::stat(joined(folder, name).c_str(), &st) == 0;
}

// The listing of `folder` that a FolderListingScope keeps, if it has one.
const Spellings* kept_listing(const std::string& folder) {
  if (g_listing_scopes == 0) return nullptr;
  const auto at = g_listings.find(folder);
  return at != g_listings.end() && at->second ? &*at->second : nullptr;
}

// The entry of `folder` that differs from `utf8_name` only in the case of A-Z, the first in
// name order (*exists true), or the name itself when there is none; nullopt when the folder
// cannot be opened for listing (it is none, or is not there). The folder is read whole.
std::optional<std::string> listed_spelling(const std::string& folder, const std::string& utf8_name, bool* exists) {
  const std::string wanted = utf8_lower(utf8_name);
  std::string found;
  bool opened = false;
  // Lower-casing keeps the length: only names of the wanted length are compared.
  each_entry(
      folder,
      [&](std::string_view candidate) {
        if (candidate.size() != wanted.size()) return;
        for (std::size_t k = 0; k < candidate.size(); ++k)
          if (lower_letter(candidate[k]) != wanted[k]) return;
        if (found.empty() || candidate < found) found = std::string(candidate);
      },
      &opened);
  *exists = !found.empty();
  if (!opened) return std::nullopt;
  return found.empty() ? utf8_name : found;
}

// The entry of `folder` that differs from `utf8_name` only in the case of A-Z, the first in
// name order, for a name that does not exist as written; the name itself, with *exists
// false, when there is none. Inside a FolderListingScope the folder is listed once.
std::string other_spelling(const std::string& folder, const std::string& utf8_name, bool* exists) {
  *exists = true;
  if (g_listing_scopes > 0) {
    auto at = g_listings.find(folder);
    if (at == g_listings.end()) at = g_listings.emplace(folder, list_spellings(folder)).first;
    if (const auto& listing = at->second) {
      const auto hit = listing->find(utf8_lower(utf8_name));
      *exists = hit != listing->end();
      return *exists ? hit->second : utf8_name;
    }
  }
  return listed_spelling(folder, utf8_name, exists).value_or(utf8_name);
}

// Windows names ignore the case of A-Z: a name that does not exist as written takes the
// existing entry of its folder that differs from it only in that case (the first in name
// order, so the choice is repeatable). The folder is scanned only on such a miss. *exists
// tells whether the folder holds the name in some spelling.
std::string existing_spelling(const std::string& folder, const std::string& utf8_name, bool* exists) {
  *exists = true;
  if (utf8_name == "." || utf8_name == "..") return utf8_name;
  // A kept listing answers without a stat() for a name it lacks or holds as written. A folder
  // is listed on its first miss only (a large folder that holds the names asked for is never
  // read whole).
  if (const Spellings* listing = kept_listing(folder)) {
    const auto hit = listing->find(utf8_lower(utf8_name));
    *exists = hit != listing->end();
    if (!*exists || hit->second == utf8_name) return utf8_name;
  }
  // An entry spelt as asked is its own first spelling only if no smaller one differs in case;
  // the name as written wins all the same.
  if (entry_exists(folder, utf8_name)) return utf8_name;
  return other_spelling(folder, utf8_name, exists);
}

// `folder` with `names` below it, each as written.
std::string joined_names(std::string folder, std::span<const std::string> names) {
  std::size_t size = folder.size();
  for (const std::string& name : names) size += 1 + name.size();
  folder.reserve(size);
  for (const std::string& name : names) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    folder += name;
  }
  return folder;
}

// Each name in the spelling its folder holds, from `folder` down. Below a name its folder
// does not hold nothing exists: the names keep their spelling without a look at the disk
// (probes of absent installations pass many such paths).
std::string walk_names(std::string folder, std::span<const std::string> names) {
  bool folder_exists = true;
  for (const std::string& name : names)
    folder = joined(folder, folder_exists ? existing_spelling(folder, name, &folder_exists) : name);
  return folder;
}

// The host path of `names` (one at least) below `root`, the host folder of `drive`, when it
// does not exist as written. A parent folder that exists as written leaves the last name to
// look for in another case; only below a parent missing as written do the names go one by
// one from the root.
std::string respelt_host_path(char drive, const std::string& root, const std::vector<std::string>& names) {
  const std::string parent = joined_names(root, std::span(names).first(names.size() - 1));
  // Only a folder can be listed: a parent that lists is one, and its listing answers.
  bool exists = false;
  if (const std::optional<std::string> spelling = listed_spelling(parent, names.back(), &exists))
    return joined(parent, *spelling);
  // C:'s folder is made when missing; a path that exists below it shows that it is there.
  if (drive == 'C') c_drive_folder();
  return walk_names(root, names);
}

// A host path found for a program path, with what stat() said of it when the look-up asked.
struct FoundPath {
  std::string host;
  std::optional<bool> exists;  // stat() of `host`; `st` is filled in when it exists
  struct stat st {};
};

// The host path of `names` below `root`, each name in the spelling the disk holds. Since a
// name that exists as written keeps that spelling, a path that exists as written is its own
// answer, which one stat() tells (it follows links name by name as the walk does).
FoundPath spelt_host_path(char drive, const std::string& root, const std::vector<std::string>& names) {
  // Inside a FolderListingScope the kept listings answer most names without a stat(), there
  // or not, and the probes that run in one ask mostly for what is not there: the names go one
  // by one there.
  if (names.empty() || g_listing_scopes > 0) {
    if (drive == 'C') c_drive_folder();
    return FoundPath{walk_names(root, names)};
  }
  FoundPath found{joined_names(root, names)};
  found.exists = ::stat(found.host.c_str(), &found.st) == 0;
  if (*found.exists) return found;
  const std::string as_written = std::move(found.host);
  found.host = respelt_host_path(drive, root, names);
  // Missing as written a moment ago: what stat() said holds only for that spelling.
  if (found.host != as_written) found.exists.reset();
  return found;
}

// A program path as names of the host: the drive's host folder and the names below it in
// UTF-8, each as written.
struct HostNames {
  char drive = 'C';
  const fs::path* root = nullptr;
  std::vector<std::string> names;
};

std::optional<HostNames> host_names_of(std::string_view program_path, std::string* error) {
  std::optional<ProgramPath> parsed = parse(program_path, error);
  if (!parsed) return std::nullopt;
  const fs::path* root = drive_location(parsed->drive);
  if (!root) {
    set_error(error, "the drive " + std::string{parsed->drive, ':'} + " of the path " + in_quotes(program_path) +
                         " is not mapped");
    return std::nullopt;
  }
  // Both encodings spell ASCII alike: only a name with other bytes is converted.
  for (std::string& name : parsed->names) {
    if (!has_non_ascii(name)) continue;
    std::optional<std::string> utf8 = cp932_to_utf8_exact(name);
    if (!utf8) {
      set_error(error, "the path " + in_quotes(program_path) + " holds a name that is not valid CP932");
      return std::nullopt;
    }
    name = std::move(*utf8);
  }
  return HostNames{parsed->drive, root, std::move(parsed->names)};
}

// The host path of a program path (see host_path()).
std::optional<FoundPath> find_host_path(std::string_view program_path, std::string* error) {
  const std::optional<HostNames> found = host_names_of(program_path, error);
  if (!found) return std::nullopt;
  return spelt_host_path(found->drive, found->root->native(), found->names);
}

}  // namespace

std::optional<fs::path> host_path(std::string_view program_path, std::string* error) {
  std::optional<FoundPath> found = find_host_path(program_path, error);
  if (!found) return std::nullopt;
  return fs::path(std::move(found->host));
}

std::optional<std::string> host_path_text(std::string_view program_path, std::string* error) {
  std::optional<FoundPath> found = find_host_path(program_path, error);
  if (!found) return std::nullopt;
  return std::move(found->host);
}

std::optional<std::string> written_host_path(std::string_view program_path) {
  const std::optional<HostNames> found = host_names_of(program_path, nullptr);
  if (!found) return std::nullopt;
  return joined_names(found->root->native(), found->names);
}

bool stat_host_path(std::string_view program_path, struct stat* st) {
  std::optional<FoundPath> found = find_host_path(program_path, nullptr);
  if (!found) return false;
  if (!found->exists) return ::stat(found->host.c_str(), st) == 0;
  *st = found->st;
  return *found->exists;
}

std::optional<std::string> program_path(const fs::path& host, std::string* error) {
  std::error_code ec;
  const fs::path absolute = host.is_absolute() ? host : fs::absolute(host, ec);
  if (ec) {
    set_error(error, "cannot make the path " + host_in_quotes(host) + " absolute: " + ec.message());
    return std::nullopt;
  }
  const std::vector<fs::path> names = host_names(absolute.lexically_normal());

  // The deepest drive root that holds the path wins; Z: holds everything.
  ProgramPath result;
  result.drive = 'Z';
  std::size_t skip = 0;
  auto consider = [&](char drive, const fs::path& root) {
    std::optional<std::size_t> n = prefix_length(names, root);
    if (n && *n > skip) {
      result.drive = drive;
      skip = *n;
    }
  };
  consider('C', c_drive_location());
  for (std::size_t i = 0; i < g_mapped_drives.size(); ++i) {
    if (g_mapped_drives[i]) consider(static_cast<char>('A' + i), *g_mapped_drives[i]);
  }

  for (std::size_t i = skip; i < names.size(); ++i) {
    const std::string utf8 = names[i].string();
    std::optional<std::string> cp932 = utf8_to_cp932_exact(utf8);
    if (!cp932 || utf8.find('\\') != std::string::npos) {
      set_error(error, "the name " + in_quotes(utf8_to_cp932(utf8)) + " in " + host_in_quotes(host) +
                           " cannot be written as a program path");
      return std::nullopt;
    }
    result.names.push_back(std::move(*cp932));
  }
  return format(result);
}

std::optional<std::string> absolute_program_path(std::string_view program_path, std::string* error) {
  std::optional<ProgramPath> parsed = parse(program_path, error);
  if (!parsed) return std::nullopt;
  return format(*parsed);
}

bool map_drive(char letter, const fs::path& host_dir) {
  const char drive = upper_letter(letter);
  if (!is_ascii_letter(drive) || drive == 'C' || drive == 'Z' || !host_dir.is_absolute()) return false;
  fs::path normal = host_dir.lexically_normal();
  if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
  g_mapped_drives[drive - 'A'] = std::move(normal);
  return true;
}

void unmap_drive(char letter) {
  const char drive = upper_letter(letter);
  if (is_ascii_letter(drive)) g_mapped_drives[drive - 'A'].reset();
}

bool set_current_folder(std::string_view program_path, std::string* error) {
  std::optional<std::string> normal = absolute_program_path(program_path, error);
  if (!normal || !host_path(*normal, error)) return false;
  g_current_folder = std::move(*normal);
  return true;
}

const std::string& current_folder() { return g_current_folder; }

FolderListingScope::FolderListingScope() { ++g_listing_scopes; }

FolderListingScope::~FolderListingScope() {
  if (--g_listing_scopes == 0) g_listings.clear();
}

void reset_paths() {
  for (auto& drive : g_mapped_drives) drive.reset();
  g_current_folder = "C:\\";
}

}  // namespace rv::platform
