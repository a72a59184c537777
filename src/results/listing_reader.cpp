/*
 * Reads fixed-column text line by line and turns each problem into one refusal in English and
 * Japanese. The field helpers build on one another, from node_number() through whole() to
 * whole_field(), and return false once a refusal is recorded, so callers can chain them and stop
 * at the first false. A false from next() records nothing; it only says that no line came.
 */
#include "results/listing_reader.h"

#include "platform/application.h"
#include "platform/encoding.h"
#include "results/fixed_fields.h"
#include "shell/capacities.h"

namespace rv::results {

bool ListingReader::open() {
  std::string why;
  if (in_.open(path_, &why)) return true;
  return fail_at(0, "", "Cannot open " + platform::cp932_to_utf8(why), "ファイルを開けません: " + platform::cp932_to_utf8(why));
}

bool ListingReader::next(std::string_view& line) {
  if (!in_.next(line)) return false;
  // Lets the windows handle their messages once every 4096 lines, so a long read does not freeze
  // them.
  if (in_.line_number() % 4096 == 0) platform::ProcessMessages();
  return true;
}

bool ListingReader::skip(int n) {
  std::string_view l;
  for (int k = 0; k < n; ++k)
    if (!next(l)) return truncated();
  return true;
}

bool ListingReader::seek(std::uint64_t offset, std::int64_t line) {
  if (in_.seek(offset, line)) return true;
  return fail_at(line, "", "The file changed since it was read: a step is no longer where it was found",
                 "ファイルが読込後に変わっています: ステップが記録した位置にありません");
}

// To be asked after next() has returned false, which by itself does not tell a normal end from a
// failed read.
bool ListingReader::read_to_end() {
  if (!in_.read_failed()) return true;
  return fail("", "The file could not be read to its end", "ファイルを最後まで読めません");
}

bool ListingReader::fail_at(std::int64_t line, std::string_view value, const std::string& en, const std::string& ja) {
  if (!english.empty()) return false;  // the first failure is the one reported
  describe_refusal(path_, line, value, en, ja, english, japanese);
  return false;
}

void describe_refusal(const std::string& path, std::int64_t line, std::string_view value, const std::string& en,
                      const std::string& ja, std::string& english, std::string& japanese) {
  const std::string file = platform::cp932_to_utf8(path);
  const std::string shown = platform::cp932_to_utf8(std::string(value));
  english = en + " (file " + file + (line > 0 ? ", line " + std::to_string(line) + ": \"" + shown + "\"" : "") + ")";
  japanese = ja + "（ファイル " + file + (line > 0 ? " " + std::to_string(line) + "行目: \"" + shown + "\"" : "") + "）";
}

bool ListingReader::past_table(std::string_view value, const std::string& what_en, const std::string& what_ja, std::int64_t limit) {
  return fail(value, what_en + " past the limit " + std::to_string(limit), what_ja + "が上限 " + std::to_string(limit) + " を超えました");
}

bool ListingReader::whole_field(std::string_view f, std::int32_t& v) {
  return parse_int(f, v) || fail(f, "Not a number", "数値ではありません");
}

bool ListingReader::real_field(std::string_view f, double& v) {
  return parse_real(f, v) || fail(f, "Not a number", "数値ではありません");
}

bool ListingReader::whole(std::string_view line, std::size_t a, std::size_t b, std::int32_t& v) {
  return whole_field(cols(line, a, b), v);
}

bool ListingReader::real(std::string_view line, std::size_t a, std::size_t b, double& v) {
  return real_field(cols(line, a, b), v);
}

// Accepts 1 to cap_node_label - 1; zero and negative numbers are refused with the same limit
// message.
bool ListingReader::node_number(std::string_view line, std::size_t a, std::size_t b, std::int32_t& v) {
  if (!whole(line, a, b, v)) return false;
  if (v >= 1 && v < cap_node_label) return true;
  return fail(cols(line, a, b), "Exceed limitation of node Number " + std::to_string(cap_node_label),
              "エラー　節点番号上限 " + std::to_string(cap_node_label) + " を超えました");
}

}  // namespace rv::results
