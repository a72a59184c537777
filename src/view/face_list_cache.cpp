#include "view/face_list_cache.h"

#include <bit>
#include <cstring>
#include <optional>
#include <utility>

#include "import/face_numbering.h"

namespace rv::TForm1 {

namespace {

// Eight lanes of a multiply-rotate mix, each step one-to-one in its lane's state, so that a
// single changed word always changes the stamp, and the rotation carries every bit into the
// low bits of the next step; eight independent lanes keep the pass at the speed the memory
// gives.
class Stamp {
 public:
  void add(std::uint64_t w) { mix(lane_[next_++ & 7], w); }
  void add_bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    std::size_t i = 0;
    for (; i + 64 <= n; i += 64)
      for (int k = 0; k < 8; ++k) mix(lane_[k], load(b + i + 8 * k));
    for (; i + 8 <= n; i += 8) add(load(b + i));
    std::uint64_t tail = 0;
    if (i < n) std::memcpy(&tail, b + i, n - i);
    add(tail ^ (static_cast<std::uint64_t>(n) << 56));
  }
  std::uint64_t value() const {
    std::uint64_t h = 0;
    for (std::uint64_t l : lane_) h = std::rotl((h ^ l) * kOdd, 31);
    return h;
  }

 private:
  static constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;
  static std::uint64_t load(const unsigned char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
  }
  static void mix(std::uint64_t& lane, std::uint64_t w) { lane = std::rotl((lane ^ w) * kOdd, 31); }
  std::uint64_t lane_[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  unsigned next_ = 0;
};

// Rows 0 .. last of a row table, every row written (a row still due is written by at()).
template <class T>
void add_rows(Stamp& s, const RowTable<T>& t, std::int32_t last) {
  s.add(t.rows());
  s.add(t.width());
  if (last < 0 || t.empty()) return;
  const auto rows = std::min<std::size_t>(static_cast<std::size_t>(last) + 1, t.rows());
  t.at(rows - 1, 0);
  s.add_bytes(&t.at(0, 0), rows * t.width() * sizeof(T));
}

std::optional<KeptFaces> kept;

}  // namespace

std::uint64_t face_build_tables_stamp() {
  Stamp s;
  s.add(static_cast<std::uint32_t>(elem_count));
  s.add(static_cast<std::uint32_t>(node_count));
  add_rows(s, elem_conn, elem_count);
  add_rows(s, elem_flag, elem_count);
  add_rows(s, sel_region, elem_count);
  const std::size_t records = std::min<std::size_t>(std::max(elem_count, 0) + std::size_t{1}, elem_rec.size());
  s.add(records);
  if (records > 0) {
    elem_rec[records - 1];
    s.add_bytes(&elem_rec[0], records * sizeof(ElemRecord));
  }
  const std::size_t labels = std::min<std::size_t>(std::max(node_count, 0) + std::size_t{1}, node_label.size());
  s.add(labels);
  s.add_bytes(node_label.data(), labels * sizeof(std::int32_t));
  s.add(node_index_of_label.size());
  s.add_bytes(node_index_of_label.data(), node_index_of_label.size() * sizeof(std::int32_t));
  // The solver's face numbers, the keys of the attribute build's solid faces.
  s.add_bytes(face_no_tetra.data(), sizeof(face_no_tetra));
  s.add_bytes(face_no_pyramid.data(), sizeof(face_no_pyramid));
  s.add_bytes(face_no_wedge.data(), sizeof(face_no_wedge));
  s.add_bytes(face_no_hexa.data(), sizeof(face_no_hexa));
  return s.value();
}

const KeptFaces* kept_faces_for(const FaceBuildKey& key) {
  return kept && kept->key == key ? &*kept : nullptr;
}

void keep_faces(KeptFaces k) { kept = std::move(k); }

void forget_kept_faces() { kept.reset(); }

}  // namespace rv::TForm1
