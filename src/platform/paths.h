// Program paths and host paths.
//
// Inside the program a path keeps its Windows form: a drive letter, backslashes, CP932 bytes
// ("C:\VEVUDUVID\model.kva"). At the edge it is mapped to a host path:
//   C:  a private per-user folder, $XDG_DATA_HOME/rodaruvur/c (default
//       ~/.local/share/rodaruvur/c), created with mode 0700 on first use;
//   Z:  the host root ("Z:\home\ann\plate.kva" is /home/ann/plate.kva);
//   other letters only where map_drive() put them.
// Drive letters are case-insensitive; the program form writes them in upper case. Both "\"
// and "/" separate, scanning CP932-aware (0x5C as the second byte of a double-byte
// character is part of that character). "." and ".." are resolved lexically and ".." never
// climbs above the drive root.
//
// Error texts are program text (CP932) and name the path concerned.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct stat;  // <sys/stat.h>

namespace rv::platform {

// The host folder of drive C:, created (with its missing parents, mode 0700) if needed.
// Follows $XDG_DATA_HOME / $HOME as they are at the call.
std::filesystem::path c_drive_folder();

// Program path -> host path. Relative paths are taken against current_folder(). Fails (with
// a message in *error) on an unmapped drive, a network path, or a name that is not valid
// CP932.
std::optional<std::filesystem::path> host_path(std::string_view program_path,
                                               std::string* error = nullptr);

// host_path() as the plain text of the host path, for a caller that hands it straight to the
// system (open(), unlink() ...): no path object is made.
std::optional<std::string> host_path_text(std::string_view program_path, std::string* error = nullptr);

// The host path of `program_path` with each name as written, without a look at the disk:
// host_path()'s answer whenever that path exists. nullopt when host_path() would fail.
std::optional<std::string> written_host_path(std::string_view program_path);

// Opens what `program_path` names by `open` (a call on a host path's text that gives
// `failed` when it fails): first by the path as written, which is its own host path when it
// exists, so that a file there as named costs no look-up; then, when that fails, by the host
// path host_path_text() finds. nullopt (with *error) when the path cannot be mapped.
template <class Handle, class Open>
std::optional<Handle> open_host_path(std::string_view program_path, Handle failed, Open open,
                                     std::string* error = nullptr) {
  if (const std::optional<std::string> written = written_host_path(program_path)) {
    const Handle opened = open(written->c_str());
    if (opened != failed) return opened;
  }
  const std::optional<std::string> host = host_path_text(program_path, error);
  if (!host) return std::nullopt;
  return open(host->c_str());
}

// stat() of the host path that host_path() maps `program_path` to: false when the path cannot
// be mapped or does not exist. A path that exists as written costs a single stat().
bool stat_host_path(std::string_view program_path, struct stat* st);

// Host path -> program path: under the C: folder "C:\...", under a mapped drive that drive
// (the deepest mapping wins), anything else "Z:\...". A relative host path is made absolute
// against the process's working folder first. Fails when a name cannot be held exactly in
// CP932 or holds a backslash.
std::optional<std::string> program_path(const std::filesystem::path& host,
                                        std::string* error = nullptr);

// The absolute, normalised program form of a path ("c:/a/./b/../x" -> "C:\a\x"), without
// touching the host. Fails as host_path() does, except that the drive need not be mapped.
std::optional<std::string> absolute_program_path(std::string_view program_path,
                                                 std::string* error = nullptr);

// Maps drive `letter` (not C or Z) to a host folder, which must be absolute. False when the
// letter or the folder is not acceptable.
bool map_drive(char letter, const std::filesystem::path& host_dir);
void unmap_drive(char letter);

// The program's current folder, against which relative program paths are taken. Starts as
// "C:\". set_current_folder() stores the normalised absolute form and fails only when the
// path cannot be mapped; it does not check that the folder exists.
bool set_current_folder(std::string_view program_path, std::string* error = nullptr);
const std::string& current_folder();

// Creates a host folder and its missing parents, each new one with mode 0700.
bool make_private_dirs(const std::filesystem::path& host_dir, std::string* error = nullptr);

// Back to the start: no mapped drives, current folder "C:\".
void reset_paths();

// While one lives, a folder listed to match the case of a name is listed once and the listing
// reused: for a run of look-ups that creates nothing (the probes for installed programs and
// example scripts at start-up). Scopes nest; the listings go with the outermost.
class FolderListingScope {
 public:
  FolderListingScope();
  ~FolderListingScope();
  FolderListingScope(const FolderListingScope&) = delete;
  FolderListingScope& operator=(const FolderListingScope&) = delete;
};

// Exact conversions for names: nullopt instead of a replacement character. UTF-8 -> CP932
// also refuses characters that CP932 only approximates (U+00A5 YEN SIGN would become a
// backslash), so the result always converts back to the same name.
std::optional<std::string> cp932_to_utf8_exact(std::string_view cp932);
std::optional<std::string> utf8_to_cp932_exact(std::string_view utf8);

}  // namespace rv::platform
