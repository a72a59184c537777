// The batch runner: one line at a time, programs through posix_spawn.
#include "platform/batch_runner.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

#include "platform/application.h"
#include "platform/encoding.h"
#include "platform/error_text.h"
#include "platform/files.h"
#include "platform/paths.h"

// Turns batch text into BatchLine records and carries them out as a state machine that its caller
// drives. BatchRun::start() parses and checks the whole file and runs nothing itself; repeated
// calls of poll() then do the work. poll() takes lines from the top of a stack of frames through
// step(), and run_line() acts on them. A started program is held in child_ and a timeout in
// wait_until_; while either is pending, poll() returns to its caller. The folder, the environment
// and the markers belong to the run, so a nested batch file shares them with the one that called
// it.
extern char** environ;

namespace rv::platform {
namespace {

using Kind = BatchLine::Kind;

// Commands of the command processor that the runner does not carry out.
constexpr std::array<std::string_view, 34> kRefusedWords = {
    "echo", "if", "for", "goto", "start", "pause", "exit", "rem", "pushd", "popd", "move", "ren",
    "rename", "type", "mkdir", "md", "rmdir", "rd", "title", "setlocal", "endlocal", "shift", "cls",
    "color", "path", "prompt", "verify", "vol", "mklink", "assoc", "ftype", "break", "chcp", "xcopy"};

// The flag tells an operator from the same character given as text: a > outside quotes is special,
// while ">" in quotes is an ordinary argument.
struct Token {
  std::string text;
  bool special = false;  // one of > < | & outside quotes
};

// Splits a line the way the command processor does: blanks separate outside quotes, a double
// quote switches quoting and is dropped. False, with the reason, for a variable reference.
bool split_line(std::string_view line, std::vector<Token>& out, std::string* error) {
  // open records that a token has begun even if it holds no text yet. This is how a pair of quotes
  // with nothing between them becomes an empty argument, while a run of blanks makes no token.
  bool in_quotes = false, open = false;
  Token current;
  auto close = [&] {
    if (open) out.push_back(std::move(current));
    current = {};
    open = false;
  };
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto b = static_cast<unsigned char>(line[i]);
    // A double-byte character is copied whole, before any other test, because its second byte may
    // equal the code of | and would otherwise split the token. A lead byte at the end of the line
    // has no partner and is treated as a single character.
    if (is_cp932_lead(b) && i + 1 < line.size()) {
      current.text += line.substr(i, 2);
      open = true;
      ++i;
      continue;
    }
    const char c = line[i];
    if (c == '"') {
      in_quotes = !in_quotes;
      open = true;
    } else if (in_quotes) {
      current.text += c;
    } else if (c == ' ' || c == '\t') {
      close();
    } else if (c == '>' || c == '<' || c == '|' || c == '&') {
      // The token before the operator is closed first, so a>b without blanks gives the three
      // tokens a, > and b.
      close();
      out.push_back({std::string(1, c), true});
    } else if (c == '%') {
      if (error) *error = "a variable written with % is not carried out";
      return false;
    } else {
      current.text += c;
      open = true;
    }
  }
  close();
  return true;
}

bool is_drive_word(std::string_view w) {
  return w.size() == 2 && w[1] == ':' && ((w[0] >= 'A' && w[0] <= 'Z') || (w[0] >= 'a' && w[0] <= 'z'));
}

bool has_special(const std::vector<Token>& tokens) {
  for (const Token& t : tokens)
    if (t.special) return true;
  return false;
}

// The arguments after the command word, options ("/y", "/q" ...) left out.
std::vector<std::string> operands(const std::vector<Token>& tokens) {
  // Anything beginning with / counts as an option and is dropped. An empty argument stays in the
  // list, so it counts where a command checks the number of its operands.
  std::vector<std::string> out;
  for (std::size_t i = 1; i < tokens.size(); ++i)
    if (tokens[i].text.empty() || tokens[i].text[0] != '/') out.push_back(tokens[i].text);
  return out;
}

bool refuse(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// Reads the raw line and not the tokens, because splitting would lose the quotes and blanks of the
// value: set A=x  y keeps both blanks. The line must begin with the word set, after blanks at
// most.
bool parse_set(std::string_view line, BatchLine& out, std::string* error) {
  std::string_view rest = line.substr(line.find_first_not_of(" \t"));
  rest = rest.substr(3);
  const std::size_t start = rest.find_first_not_of(" \t");
  if (start == std::string_view::npos) return refuse(error, "set without a name");
  rest = rest.substr(start);
  // The first = divides name from value, so set A=b=c gives A the value b=c. A blank, quote or
  // slash in the name refuses forms such as set /a N=1 or set "A=1".
  const std::size_t eq = rest.find('=');
  const std::string_view name = rest.substr(0, eq);
  if (eq == std::string_view::npos || name.empty() || name.find_first_of(" \t\"/") != std::string_view::npos)
    return refuse(error, "only set NAME=VALUE is carried out");
  const std::string_view value = rest.substr(eq + 1);
  // split_line() has already refused a % outside quotes; this catches one inside them, as in set
  // A="%B%".
  if (value.find('%') != std::string_view::npos) return refuse(error, "a variable written with % is not carried out");
  out.kind = Kind::Set;
  out.args = {std::string(name), std::string(value)};
  return true;
}

// Expects at least one token and decides by the first. The order of the tests matters: dir must
// come before the general refusal of special tokens because it alone is allowed a redirection, and
// program names come last, as whatever is left. When it returns false, out may be partly filled
// and is to be dropped.
bool parse_words(std::string_view line, const std::vector<Token>& tokens, BatchLine& out, std::string* error) {
  const std::string word = ascii_lower(tokens[0].text);
  if (tokens.size() == 1 && is_drive_word(tokens[0].text) && !tokens[0].special) {
    out.kind = Kind::Drive;
    out.args = {tokens[0].text};
    return true;
  }
  if (word == "set") return parse_set(line, out, error);
  if (word == "dir") {
    std::vector<std::string> listed, into;
    bool redirected = false;
    for (std::size_t i = 1; i < tokens.size(); ++i) {
      // Only the first > is accepted. dir A >> B arrives as two > tokens, and the second one is
      // refused because redirected is already set.
      if (tokens[i].special && tokens[i].text == ">" && !redirected) {
        redirected = true;
      } else if (tokens[i].special) {
        return refuse(error, "dir is carried out only as dir FILE > FILE");
      } else if (tokens[i].text.empty() || tokens[i].text[0] != '/') {
        (redirected ? into : listed).push_back(tokens[i].text);
      }
    }
    if (listed.size() != 1 || into.size() != 1) return refuse(error, "dir is carried out only as dir FILE > FILE");
    out.kind = Kind::Dir;
    out.args = listed;
    out.target = into[0];
    return true;
  }
  if (has_special(tokens)) return refuse(error, "pipes and redirections are carried out only in dir FILE > FILE");
  if (word == "cd" || word == "chdir") {
    std::string folder;
    // The pieces are joined again with single blanks, so an unquoted cd /d C:\My Work reaches the
    // folder C:\My Work.
    for (const std::string& a : operands(tokens)) folder += (folder.empty() ? "" : " ") + a;
    if (folder.empty()) return refuse(error, "cd without a folder");
    out.kind = Kind::Cd;
    out.args = {folder};
    return true;
  }
  if (word == "del" || word == "erase") {
    out.kind = Kind::Del;
    out.args = operands(tokens);
    return !out.args.empty() || refuse(error, "del without a file");
  }
  if (word == "copy") {
    out.kind = Kind::Copy;
    out.args = operands(tokens);
    return out.args.size() == 2 || refuse(error, "copy is carried out only as copy FROM TO");
  }
  if (word == "timeout") {
    const std::vector<std::string> n = operands(tokens);
    std::string seconds = n.empty() ? std::string() : n[0];
    if (n.empty() && tokens.size() >= 3 && ascii_lower(tokens[1].text) == "/t") seconds = tokens[2].text;
    // At most six digits are let through, so the later conversion to a number cannot throw and the
    // largest wait, 999999 seconds, stays well within 64 bits once in milliseconds.
    if (seconds.empty() || seconds.find_first_not_of("0123456789") != std::string::npos || seconds.size() > 6)
      return refuse(error, "timeout needs a number of seconds");
    out.kind = Kind::Timeout;
    out.args = {seconds};
    return true;
  }
  std::size_t first = 0;
  // With call the program is the second token. The refusals below look at that token, so call echo
  // is refused just as echo is.
  if (word == "call") first = 1;
  if (first >= tokens.size()) return refuse(error, "call without a program");
  const std::string program = ascii_lower(tokens[first].text);
  // The whole word has to match: start is refused, while start.bat goes on as a program.
  for (std::string_view refused : kRefusedWords)
    if (program == refused) return refuse(error, "the command " + in_quotes(tokens[first].text) + " is not carried out");
  // Refuses lines such as @echo off and labels such as :end, as well as an empty name written as a
  // pair of quotes.
  if (program.empty() || program[0] == '@' || program[0] == ':')
    return refuse(error, "the command " + in_quotes(tokens[first].text) + " is not carried out");
  out.kind = Kind::Program;
  for (std::size_t i = first; i < tokens.size(); ++i) out.args.push_back(tokens[i].text);
  return true;
}

// The folder of a program path with its trailing separator (CP932-aware).
std::string folder_of(const std::string& path) {
  // Finds the last separator while stepping over double-byte characters, whose second byte may
  // equal a backslash. C:\deck\a.inp gives C:\deck\, and a bare name gives an empty string;
  // name_of() relies on this to cut off the rest.
  std::size_t cut = std::string::npos;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (is_cp932_lead(static_cast<unsigned char>(path[i]))) {
      ++i;
    } else if (path[i] == '\\' || path[i] == '/') {
      cut = i;
    }
  }
  return cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
}

std::string name_of(const std::string& path) { return path.substr(folder_of(path).size()); }

bool has_drive(std::string_view p) { return p.size() >= 2 && p[1] == ':'; }

// Asks for a letter, a colon and a separator, so C:\a qualifies and C:a does not. It decides which
// arguments and set values are turned into host paths.
bool is_drive_path(std::string_view p) { return p.size() >= 3 && is_drive_word(p.substr(0, 2)) && (p[2] == '\\' || p[2] == '/'); }

// Divides the program words that name a place, which run_program() resolves against the current
// folder, from bare names, which it looks up in PATH.
bool has_separator(const std::string& p) { return !folder_of(p).empty() || has_drive(p); }

// Windows file-name matching of * and ?, letters in any case.
bool wildcard_match(std::string_view pattern, std::string_view name) {
  // star remembers the last * and mark the point in the name up to which it has swallowed
  // characters. On a mismatch the * takes one more and matching resumes after it. With *.d and
  // a.d.d, the first .d leaves text over, so the * grows until it covers a.d and the last .d
  // matches.
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  auto same = [](char a, char b) { return ascii_lower(std::string(1, a)) == ascii_lower(std::string(1, b)); };
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || (pattern[p] != '*' && same(pattern[p], name[n])))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::string with_commas(std::uint64_t v) {
  std::string digits = std::to_string(v), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the number of digits left is a multiple of three: 1234567 gets one
    // before the 2 and one before the 5, giving 1,234,567. The test i > 0 keeps 123 from starting
    // with a comma.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// A listing of one file in the command processor's form.
std::string listing_of(const std::string& path) {
  // A size that cannot be read is listed as 0, and a missing file time leaves the stamp empty;
  // neither stops the listing.
  const std::uint64_t size = file_size(path).value_or(0);
  char stamp[32] = "";
  if (const auto t = file_time(path)) {
    const std::time_t tt = std::chrono::system_clock::to_time_t(*t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    std::strftime(stamp, sizeof stamp, "%Y/%m/%d  %H:%M", &tm);
  }
  std::string size_text = with_commas(size);
  if (size_text.size() < 17) size_text.insert(0, 17 - size_text.size(), ' ');
  const std::string folder = folder_of(path);
  return " Directory of " + folder.substr(0, folder.size() > 3 ? folder.size() - 1 : folder.size()) + "\r\n\r\n" +
         stamp + " " + size_text + " " + name_of(path) + "\r\n" + "               1 File(s) " + with_commas(size) +
         " bytes\r\n";
}

std::string line_label(const std::string& file, int number, const std::string& text) {
  return "the batch file " + file + ", line " + std::to_string(number) + " (" + text + ")";
}

// "if exist FILE LINE": keeps FILE as the line's condition and leaves the tokens of LINE.
bool take_condition(std::vector<Token>& tokens, BatchLine& out, std::string* error) {
  if (ascii_lower(tokens[0].text) != "if" || tokens[0].special) return true;
  // Four tokens are the least that can work: if, exist, the file and a command. if not exist FILE
  // is refused here because its second word is not exist.
  if (tokens.size() < 4 || ascii_lower(tokens[1].text) != "exist" || tokens[2].special)
    return refuse(error, "if is carried out only as if exist FILE COMMAND");
  // parse_set() reads the raw line from its first word, which would be if here and not set.
  if (ascii_lower(tokens[3].text) == "set") return refuse(error, "set is not carried out after if exist");
  out.condition = tokens[2].text;
  // Dropping the first three tokens lets parse_words() see the command as its first word. A second
  // if in that place is then refused as an unknown command.
  tokens.erase(tokens.begin(), tokens.begin() + 3);
  return true;
}

// The command processor's prompt in a folder: "C:\\VEVUDUVID>", "C:\\>" at a drive's root.
std::string prompt_of(const std::string& folder) {
  if (folder.size() > 3 && folder.back() == '\\') return folder.substr(0, folder.size() - 1) + ">";
  return folder + ">";
}

}  // namespace

std::optional<BatchLine> parse_batch_line(std::string_view line, std::string* error) {
  BatchLine out;
  out.text = std::string(line);
  std::vector<Token> tokens;
  if (!split_line(line, tokens, error)) return std::nullopt;
  // A line that is empty or holds only blanks stays of kind Empty. Returning here also guards the
  // two calls below, which read the first token without checking.
  if (tokens.empty()) return out;
  if (!take_condition(tokens, out, error)) return std::nullopt;
  if (!parse_words(line, tokens, out, error)) return std::nullopt;
  return out;
}

std::optional<std::vector<BatchLine>> read_batch_file(const std::string& program_path, std::string* error) {
  std::optional<std::string> bytes = read_bytes_file(program_path, error);
  if (!bytes) return std::nullopt;
  std::vector<BatchLine> lines;
  std::size_t start = 0;
  int number = 0;
  while (start < bytes->size()) {
    std::size_t end = bytes->find('\n', start);
    // The last line may lack its newline. In that case start moves past the end of the bytes and
    // the loop stops; a file that does end with a newline gives no extra empty line.
    if (end == std::string::npos) end = bytes->size();
    std::string text = bytes->substr(start, end - start);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    start = end + 1;
    ++number;
    std::string why;
    std::optional<BatchLine> line = parse_batch_line(text, &why);
    if (!line) {
      if (error) *error = line_label(program_path, number, text) + " is refused: " + why;
      return std::nullopt;
    }
    line->number = number;
    lines.push_back(std::move(*line));
  }
  return lines;
}

// The move leaves the source with a null child_, so destroying the source does not terminate the
// program that now belongs to the new object.
BatchRun::BatchRun(BatchRun&&) noexcept = default;
BatchRun& BatchRun::operator=(BatchRun&&) noexcept = default;

BatchRun::~BatchRun() {
  // A batch that nobody follows any more must not go on writing into the work folder.
  if (child_ && child_->running()) child_->terminate(std::chrono::milliseconds(500));
}

std::optional<BatchRun> BatchRun::start(const std::string& program_path, std::string* error) {
  std::optional<std::vector<BatchLine>> lines = read_batch_file(program_path, error);
  if (!lines) return std::nullopt;
  BatchRun run;
  run.frames_.push_back({program_path, std::move(*lines), 0});
  run.folder_ = folder_of(program_path);
  if (run.folder_.empty()) run.folder_ = current_folder();
  // The run works on its own copy of the environment. Set lines change this copy alone, and the
  // programs started later receive it.
  for (char** e = environ; e && *e; ++e) {
    const std::string entry = *e;
    const std::size_t eq = entry.find('=');
    if (eq != std::string::npos && eq > 0) run.env_[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  run.state_ = State::Running;
  return run;
}

// Call it before the first poll(): lines are written as they run and a program is given the
// descriptor when it starts, so whatever ran earlier is not in the file.
bool BatchRun::keep_output_in(const std::string& program_path, std::string* error) {
  const std::optional<std::filesystem::path> host = host_path(program_path, error);
  return host && output_.open(host->string(), error);
}

// Leaving -1 in the source keeps one owner for the descriptor, so it is closed once.
BatchRun::OutputFile::OutputFile(OutputFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

BatchRun::OutputFile& BatchRun::OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

BatchRun::OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool BatchRun::OutputFile::open(const std::string& host_path, std::string* error) {
  // Made anew for each run; a link put in its place is not followed.
  ::unlink(host_path.c_str());
  // O_EXCL makes the open fail if the name exists again after the unlink, so the descriptor refers
  // to a newly made file.
  const int fd = ::open(host_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    set_error(error, "cannot make " + in_quotes(host_path) + ": " + std::strerror(errno));
    return false;
  }
  // The previous file is closed only after the new one is open, so a failed open leaves the
  // earlier output in use.
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  return true;
}

void BatchRun::OutputFile::write_line(const std::string& text) const {
  if (fd_ < 0) return;
  const std::string line = text + "\r\n";
  std::size_t done = 0;
  // write() may take only part of the line, so the loop sends the rest. An interrupted call is
  // repeated; any other error drops the remaining text without ending the batch.
  while (done < line.size()) {
    const ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// Returns true as soon as something must be waited for, and otherwise goes straight on to the next
// line. The caller has to keep calling it, with its own pause between calls, until it returns
// false.
bool BatchRun::poll() {
  while (state_ == State::Running) {
    if (child_) {
      if (child_->running()) return true;
      // A program without an exit code counts as failed, through the -1.
      const int code = child_->exit_code().value_or(-1);
      child_.reset();
      if (code != 0) {
        failed(child_name_ + " ended with the status " + std::to_string(code));
        break;
      }
      continue;
    }
    if (wait_until_ >= 0) {
      if (clock().now_ms() < wait_until_) return true;
      wait_until_ = -1;
    }
    // step() returns false both for waiting and for an ended batch; the state tested after the
    // loop tells the two apart.
    if (!step()) break;
  }
  return state_ == State::Running;
}

bool BatchRun::step() {
  while (!frames_.empty() && frames_.back().next >= frames_.back().lines.size()) frames_.pop_back();
  // Popping a finished nested file returns to its caller, whose next already points past the
  // calling line. When no frame is left, the whole batch has run.
  if (frames_.empty()) {
    finish();
    return false;
  }
  Frame& frame = frames_.back();
  // The line is copied and next moved on before the line runs, because a nested batch file pushes
  // onto frames_, which can move the frames and leave this reference dangling.
  const BatchLine line = frame.lines[frame.next++];
  const Frame where{frame.file, {}, 0};
  if (line.kind != Kind::Empty) output_.write_line(prompt_of(folder_) + line.text);
  if (!run_line(where, line)) return false;
  return !child_ && wait_until_ < 0;
}

std::string BatchRun::resolve(const std::string& path) const {
  std::string full = path;
  // With the current folder C:\deck\, a.inp becomes C:\deck\a.inp and \tmp becomes C:\tmp. The
  // plain joining depends on folder_ ending in a separator.
  if (!has_drive(path)) full = (!path.empty() && (path[0] == '\\' || path[0] == '/')) ? folder_.substr(0, 2) + path : folder_ + path;
  return absolute_program_path(full).value_or(full);
}

bool BatchRun::run_line(const Frame& frame, const BatchLine& line) {
  // An unmet condition counts as success, so the batch goes on with the next line.
  if (!line.condition.empty() && !file_exists(resolve(line.condition))) return true;
  switch (line.kind) {
    case Kind::Empty:
      return true;
    case Kind::Drive:
      // Naming the current drive changes nothing: in C:\deck\, the line c: keeps the folder, while
      // D: moves to D:\.
      if (ascii_lower(folder_.substr(0, 2)) != ascii_lower(line.args[0])) folder_ = line.args[0] + "\\";
      return true;
    case Kind::Set: {
      const std::string& value = line.args[1];
      std::optional<std::filesystem::path> host;
      if (is_drive_path(value)) host = host_path(value);
      env_[line.args[0]] = host ? host->string() : cp932_to_utf8(value);
      return true;
    }
    case Kind::Cd: {
      const std::string folder = resolve(line.args[0]);
      if (!dir_exists(folder)) {
        fail(frame, line, "the folder " + in_quotes(folder) + " does not exist");
        return false;
      }
      // Restores the trailing backslash that resolve() and prompt_of() count on.
      folder_ = folder.back() == '\\' ? folder : folder + "\\";
      return true;
    }
    case Kind::Del:
      for (const std::string& a : line.args) {
        const std::string target = resolve(a);
        const std::string name = name_of(target);
        if (name.find_first_of("*?") == std::string::npos) {
          if (file_exists(target)) remove_file(target);
          continue;
        }
        const std::string folder = folder_of(target);
        // Wildcards are looked for in the last part of the path only. Folders that match are left
        // alone, and a folder that cannot be listed is passed over like a missing file.
        if (const auto entries = list_dir(folder))
          for (const DirEntry& e : *entries)
            if (!e.is_dir && wildcard_match(name, e.name)) remove_file(folder + e.name);
      }
      return true;
    case Kind::Copy: {
      const std::string from = resolve(line.args[0]);
      std::string to = resolve(line.args[1]);
      // When the target is a folder, the source's name is added: copy a.inp D:\out writes
      // D:\out\a.inp.
      if (dir_exists(to)) to = (to.back() == '\\' ? to : to + "\\") + name_of(from);
      std::string error;
      if (!file_exists(from) || !copy_file(from, to, true, &error)) {
        fail(frame, line, file_exists(from) ? error : "the file " + in_quotes(from) + " does not exist");
        return false;
      }
      return true;
    }
    case Kind::Dir:
      if (!run_dir(line)) {
        fail(frame, line, "the file " + in_quotes(resolve(line.args[0])) + " was not made");
        return false;
      }
      return true;
    case Kind::Timeout:
      // Only sets the moment to go on; poll() does the waiting. At clock time 2000, timeout 5
      // gives 7000.
      wait_until_ = clock().now_ms() + 1000 * std::stoll(line.args[0]);
      return true;
    case Kind::Program:
      return run_program(frame, line);
  }
  return true;
}

bool BatchRun::run_dir(const BatchLine& line) {
  const std::string listed = resolve(line.args[0]);
  if (!file_exists(listed)) return false;
  const std::string target = resolve(line.target);
  // The listing is taken now even if it is written at the end, so a marker shows the size and time
  // the file had when its dir line ran.
  Marker m{target, listing_of(listed)};
  // The completion marker is written when everything else has run.
  if (ascii_lower(name_of(target)) == "ktdir.out") {
    markers_.push_back(std::move(m));
    return true;
  }
  return write_bytes_file(m.path, m.listing);
}

bool BatchRun::run_program(const Frame& frame, const BatchLine& line) {
  const std::string& word = line.args[0];
  std::optional<std::filesystem::path> program;
  if (has_separator(word)) {
    const std::string path = resolve(word);
    // The word as written is tried first, then with .exe, then with .bat, and the first file that
    // exists is used.
    for (const std::string& candidate : {path, path + ".exe", path + ".bat"}) {
      if (!file_exists(candidate)) continue;
      if (ascii_lower(candidate.substr(candidate.size() >= 4 ? candidate.size() - 4 : 0)) == ".bat") {
        std::string error;
        std::optional<std::vector<BatchLine>> lines = read_batch_file(candidate, &error);
        if (!lines) {
          fail(frame, line, error);
          return false;
        }
        // A nested batch starts no process: its lines go on top of the stack and poll() continues
        // with them. It is read and checked only at this point, so a refused line in it ends the
        // run after earlier lines have taken effect.
        frames_.push_back({candidate, std::move(*lines), 0});
        return true;
      }
      program = host_path(candidate);
      break;
    }
  } else {
    // The batch's own PATH is searched, so an earlier set PATH=... decides which program is found.
    const auto path = env_.find("PATH");
    if (auto name = cp932_to_utf8_exact(word)) program = find_on_path(*name, path == env_.end() ? "" : path->second.c_str());
  }
  if (!program || ::access(program->c_str(), X_OK) != 0) {
    fail(frame, line, "the program " + in_quotes(word) + " was not found");
    return false;
  }
  std::vector<std::string> argv{program->string()};
  for (std::size_t i = 1; i < line.args.size(); ++i) {
    const std::string& a = line.args[i];
    std::optional<std::filesystem::path> host;
    if (is_drive_path(a)) host = host_path(a);
    // An argument that has no host path must convert exactly from CP932; otherwise the batch fails
    // here and the program is not started with altered text.
    std::optional<std::string> text = host ? std::optional<std::string>(host->string()) : cp932_to_utf8_exact(a);
    if (!text) {
      fail(frame, line, "the argument " + in_quotes(a) + " is not valid CP932");
      return false;
    }
    argv.push_back(std::move(*text));
  }
  const std::optional<std::filesystem::path> cwd = host_path(folder_);
  const std::vector<std::string> env = environment();
  std::string error;
  std::optional<Process> p = cwd ? spawn_host_process(argv, cwd->string(), &env, &error, output_.fd()) : std::nullopt;
  if (!p) {
    fail(frame, line, "the program " + in_quotes(word) + " could not start: " + error);
    return false;
  }
  child_ = std::make_unique<Process>(std::move(*p));
  // The label is made now because poll() needs it when the program ends, and by then it no longer
  // has the line at hand.
  child_name_ = line_label(frame.file, line.number, line.text) + ": the program " + in_quotes(word);
  return true;
}

std::vector<std::string> BatchRun::environment() const {
  std::vector<std::string> out;
  out.reserve(env_.size());
  for (const auto& [name, value] : env_) out.push_back(name + "=" + value);
  return out;
}

void BatchRun::fail(const Frame& frame, const BatchLine& line, const std::string& why) {
  failed(line_label(frame.file, line.number, line.text) + ": " + why);
}

void BatchRun::failed(const std::string& why) {
  failure_ = why;
  state_ = State::Failed;
  output_.write_line(why);
}

// Reached only when no frame is left, so a batch that failed or was stopped writes no marker. A
// marker that cannot be written turns the run into a failed one.
void BatchRun::finish() {
  for (const Marker& m : markers_) {
    std::string error;
    if (!write_bytes_file(m.path, m.listing, &error)) {
      failed("the completion marker could not be written: " + error);
      return;
    }
  }
  state_ = State::Done;
}

void BatchRun::stop() {
  if (child_) {
    child_->terminate(std::chrono::milliseconds(1000));
    child_.reset();
  }
  // A run that has already ended keeps its state and its reason; only a running one is marked as
  // stopped.
  if (state_ == State::Running) failed("the run was stopped");
}

pid_t BatchRun::program_pid() const { return child_ ? child_->pid() : -1; }

}  // namespace rv::platform
