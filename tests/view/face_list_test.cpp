#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <set>
#include <vector>

#include "selection/element_kinds.h"
#include "view/face_list.h"
#include "view/face_twins.h"
#include "view/projection.h"
#include "view/view_test_support.h"

namespace rv::view_test {
namespace {

class FaceListTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    view_offset_x = 400;
    view_offset_y = 300;
    view_scale = 20;
    view_mode = 11;
  }
  // Projects with these angles (also the view angles), then builds the standard list.
  static void build(double xj, double yj, double zj) {
    view_rot_x = xj, view_rot_y = yj, view_rot_z = zj;
    TForm1::Kaiten(xj, yj, zj);
    TForm1::men_make_mac(1);
  }
  static std::set<std::int32_t> corners_of(std::int32_t k) {
    const FaceEntry& f = face_list[k];
    return {f.corner, f.corner + 4};
  }
  static bool listed(const std::set<std::int32_t>& corners) {
    for (std::int32_t k = 1; k <= face_count; ++k)
      if (corners_of(k) == corners) return true;
    return false;
  }
  // Mean depth of the corners of entry k.
  static double mean_depth(std::int32_t k) {
    double d = 0;
    for (int c = 0; c < 4; ++c) d += node_xyz.at(face_list[k].corner[c], 6) / 4;
    return d;
  }
};

TEST_F(FaceListTest, OneHexahedronShowsTheThreeFacesTowardTheViewer) {
  cube_nodes(1, 0);
  element(8, {1, 2, 3, 4, 5, 6, 7, 8});
  index_labels();
  build(30, 40, 10);
  EXPECT_EQ(face_count_all, 6);
  ASSERT_EQ(face_count, 3);
  // The kept faces lie nearer than the cube's centre (a larger depth is farther away).
  for (std::int32_t k = 1; k <= face_count; ++k) EXPECT_LT(mean_depth(k), 0) << k;
  // Seen straight along z only the face at z = 0 (the nearest) remains.
  build(0, 0, 0);
  ASSERT_EQ(face_count, 1);
  EXPECT_EQ(corners_of(1), (std::set<std::int32_t>{1, 2, 3, 4}));
}

struct SharedCase {
  const char* what;
  std::uint8_t mark1, mark2;
  int mode;
  bool shared_face_kept;
};

// Two cubes side by side along x share the face of nodes 2, 3, 6, 7 (slots 2, 3, 7, 6).
TEST_F(FaceListTest, FacesSharedByTwoSolidsAreRemoved) {
  const SharedCase cases[] = {
      {"both unmarked", 0, 0, 11, false},
      {"both marked", 1, 1, 11, false},
      {"first marked, its shared face faces the viewer", 1, 0, 11, true},
      {"second marked, its shared face faces away", 0, 1, 11, false},
      {"first marked, red mode", 1, 0, 12, false},
  };
  cube_nodes(1, 0);
  // Second cube: its own nodes 9..12 at x = 2, sharing 2, 3, 6, 7.
  node(9, 2, 0, 0), node(10, 2, 1, 0), node(11, 2, 0, 1), node(12, 2, 1, 1);
  element(8, {1, 2, 3, 4, 5, 6, 7, 8});
  element(8, {2, 9, 10, 3, 6, 11, 12, 7});
  index_labels();
  const std::set<std::int32_t> shared{2, 3, 6, 7};
  for (const SharedCase& c : cases) {
    elem_flag.at(1, 1) = c.mark1;
    elem_flag.at(2, 1) = c.mark2;
    view_mode = c.mode;
    // Looking from the far side of x = 1 (turned 60 degrees about y), the first cube's side
    // of the shared face points toward the viewer.
    build(20, 60, 0);
    EXPECT_EQ(face_count_all, 12) << c.what;
    EXPECT_EQ(listed(shared), c.shared_face_kept) << c.what;
  }
}

TEST_F(FaceListTest, TwinSearchPairsTheSharedEntries) {
  cube_nodes(1, 0);
  node(9, 2, 0, 0), node(10, 2, 1, 0), node(11, 2, 0, 1), node(12, 2, 1, 1);
  element(8, {1, 2, 3, 4, 5, 6, 7, 8});
  element(8, {2, 9, 10, 3, 6, 11, 12, 7});
  index_labels();
  TForm1::Kaiten(0, 0, 0);
  TForm3::men_ura_omo_taiou();
  std::vector<std::int32_t> paired;
  for (std::int32_t k = 1; k <= face_count; ++k)
    if (face_list[k].twin != 0) paired.push_back(k);
  ASSERT_EQ(paired.size(), 2u);
  EXPECT_EQ(face_list[paired[0]].twin, paired[1]);
  EXPECT_EQ(face_list[paired[1]].twin, paired[0]);
  EXPECT_EQ(corners_of(paired[0]), (std::set<std::int32_t>{2, 3, 6, 7}));
}

// A block of 3 x 3 x 3 hexahedra with a hexahedron laid twice under one of its bottom faces:
// each inner face of the block is paired with the face of the same corners of its neighbour,
// the outer faces stay unpaired, the two copies pair their faces with each other, and of the
// three faces on the block's bottom face two are paired, not one of them twice.
TEST_F(FaceListTest, TwinSearchPairsEveryInnerFaceOnceAndNoOuterFace) {
  const int n = 3, a = n + 1;
  auto label = [&](int i, int j, int k) { return k * a * a + j * a + i + 1; };
  for (int k = 0; k <= n; ++k)
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) node(label(i, j, k), i, j, k);
  for (int k = 0; k < n; ++k)
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i)
        element(8, {label(i, j, k), label(i + 1, j, k), label(i + 1, j + 1, k), label(i, j + 1, k),
                    label(i, j, k + 1), label(i + 1, j, k + 1), label(i + 1, j + 1, k + 1), label(i, j + 1, k + 1)});
  node(101, 0, 0, -1), node(102, 1, 0, -1), node(103, 1, 1, -1), node(104, 0, 1, -1);
  for (int copy = 0; copy < 2; ++copy)
    element(8, {101, 102, 103, 104, label(0, 0, 0), label(1, 0, 0), label(1, 1, 0), label(0, 1, 0)});
  index_labels();
  TForm1::Kaiten(10, 20, 30);
  TForm3::men_ura_omo_taiou();
  int paired = 0;
  for (std::int32_t k = 1; k <= face_count; ++k) {
    const std::int32_t t = face_list[k].twin;
    if (t == 0) continue;
    ++paired;
    ASSERT_GE(t, 1);
    ASSERT_LE(t, face_count);
    EXPECT_EQ(face_list[t].twin, k);
    EXPECT_EQ(corners_of(t), corners_of(k));
  }
  // Inner faces of the block: 3 directions x 2 inner planes x 9 faces, each entered twice; the
  // copies: six pairs among their faces and the block's bottom face.
  EXPECT_EQ(paired, 2 * 3 * 2 * 9 + 2 * 6);
}

// The twins the search writes, against a plain search over the same list: every solid entry
// in one order by smallest corner slot, largest corner slot, ascending depth key and then
// descending position, each taking the nearest earlier free entry of equal slots and a depth
// key within reach whose corners' coordinate sums match.
std::vector<std::int32_t> plain_twins(std::int32_t n) {
  struct Face {
    std::int32_t lo, hi, k;
  };
  auto corners = [](std::int32_t k) { return face_list[k].corner[3] == face_list[k].corner[2] ? 3 : 4; };
  std::vector<Face> faces;
  for (std::int32_t k = 1; k <= n; ++k) {
    if (face_list[k].color_key >= 0) continue;
    const auto* c = face_list[k].corner;
    faces.push_back({*std::min_element(c, c + corners(k)), *std::max_element(c, c + corners(k)), k});
  }
  std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) {
    if (a.lo != b.lo) return a.lo < b.lo;
    if (a.hi != b.hi) return a.hi < b.hi;
    if (face_depth[a.k] != face_depth[b.k]) return face_depth[a.k] < face_depth[b.k];
    return a.k > b.k;
  });
  auto sums = [&](std::int32_t k) {
    std::array<double, 3> v{};
    for (int c = 0; c < corners(k); ++c)
      for (int x = 0; x < 3; ++x) v[static_cast<std::size_t>(x)] += node_xyz.at(face_list[k].corner[c], x + 1);
    return v;
  };
  std::vector<std::int32_t> twin(static_cast<std::size_t>(n) + 1, 0);
  for (std::size_t p = 0; p < faces.size(); ++p) {
    const std::int32_t a = faces[p].k;
    if (twin[static_cast<std::size_t>(a)] != 0) continue;
    for (std::size_t q = p; q-- > 0;) {
      const std::int32_t b = faces[q].k;
      if (faces[q].lo != faces[p].lo || faces[q].hi != faces[p].hi || face_depth[a] - face_depth[b] > 1e-6) break;
      const auto sa = sums(a), sb = sums(b);
      if (twin[static_cast<std::size_t>(b)] == 0 && std::abs(sa[0] - sb[0]) + std::abs(sa[1] - sb[1]) + std::abs(sa[2] - sb[2]) < 1e-6) {
        twin[static_cast<std::size_t>(a)] = b;
        twin[static_cast<std::size_t>(b)] = a;
        break;
      }
    }
  }
  return twin;
}

// A block of 4 x 3 x 2 cells, each a hexahedron, two wedges, six pyramids about its centre,
// five tetrahedra, or a hexahedron laid three times (once with its corners in another order),
// with shells over two faces of the block; the elements are entered in a scrambled order. The
// search pairs the entries exactly as the plain search does: which of three coincident faces
// stays alone, triangles against triangles, nothing with a shell.
TEST_F(FaceListTest, TwinSearchPairsAsThePlainSearchOnMixedSolidsShellsAndCopies) {
  const int nx = 4, ny = 3, nz = 2;
  auto label = [&](int i, int j, int k) { return (k * (ny + 1) + j) * (nx + 1) + i + 1; };
  for (int k = 0; k <= nz; ++k)
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) node(label(i, j, k), i, j, k);
  struct Entry {
    int kind;
    std::vector<std::int32_t> labels;
    std::int32_t property;
  };
  std::vector<Entry> entries;
  std::int32_t centre = 1000;
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        const std::int32_t p[8] = {label(i, j, k), label(i + 1, j, k), label(i + 1, j + 1, k), label(i, j + 1, k),
                                   label(i, j, k + 1), label(i + 1, j, k + 1), label(i + 1, j + 1, k + 1), label(i, j + 1, k + 1)};
        const std::vector<std::int32_t> hexa(p, p + 8);
        switch ((i + 2 * j + 3 * k) % 5) {
          case 0: entries.push_back({8, hexa, 1}); break;
          case 1:
            entries.push_back({6, {p[0], p[1], p[2], p[2], p[4], p[5], p[6], p[6]}, 2});
            entries.push_back({6, {p[0], p[2], p[3], p[3], p[4], p[6], p[7], p[7]}, 2});
            break;
          case 2: {
            const std::int32_t c = ++centre;
            node(c, i + 0.5, j + 0.5, k + 0.5);
            const int sides[6][4] = {{0, 1, 2, 3}, {5, 4, 7, 6}, {0, 4, 5, 1}, {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 4, 0}};
            for (const auto& f : sides) entries.push_back({5, {p[f[0]], p[f[1]], p[f[2]], p[f[3]], c}, 3});
            break;
          }
          case 3: {
            const int tetras[5][4] = {{0, 1, 3, 4}, {1, 2, 3, 6}, {1, 4, 5, 6}, {3, 4, 6, 7}, {1, 3, 4, 6}};
            for (const auto& t : tetras) entries.push_back({4, {p[t[0]], p[t[1]], p[t[2]], p[t[3]]}, -1});
            break;
          }
          default:
            entries.push_back({8, hexa, 1});
            entries.push_back({8, hexa, 4});
            entries.push_back({8, {p[1], p[2], p[3], p[0], p[5], p[6], p[7], p[4]}, 1});
            break;
        }
      }
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      entries.push_back({4, {label(i, j, 0), label(i + 1, j, 0), label(i + 1, j + 1, 0), label(i, j + 1, 0)}, 1});
      entries.push_back({4, {label(i, j, nz), label(i + 1, j, nz), label(i + 1, j + 1, nz), label(i, j + 1, nz)}, 1});
    }
  const std::size_t count = entries.size();
  ASSERT_EQ(std::gcd(count, std::size_t{37}), 1u);
  for (std::size_t e = 0; e < count; ++e) {
    const Entry& x = entries[e * 37 % count];
    const std::int32_t i = element(x.kind, {}, x.property);
    for (std::size_t s = 0; s < x.labels.size(); ++s) elem_conn.at(i, s + 1) = x.labels[s];
  }
  index_labels();
  for (const auto& angles : {std::array<double, 3>{10, 20, 30}, std::array<double, 3>{0, 0, 0}}) {
    TForm1::Kaiten(angles[0], angles[1], angles[2]);
    TForm3::men_ura_omo_taiou();
    const std::vector<std::int32_t> expected = plain_twins(face_count);
    std::vector<std::int32_t> found(1, 0);
    int paired = 0, alone = 0;
    for (std::int32_t k = 1; k <= face_count; ++k) {
      found.push_back(face_list[k].twin);
      if (face_list[k].color_key < 0) ++(face_list[k].twin != 0 ? paired : alone);
    }
    EXPECT_EQ(found, expected) << angles[0];
    EXPECT_GT(paired, 200) << angles[0];
    EXPECT_GT(alone, 50) << angles[0];
  }
}

// A block of 3 x 3 x 2 hexahedra whose top layer of nodes is deleted after the elements were
// made: the faces touching it have corners without a slot and all share the first group of
// the search. They pair as the plain search pairs them, as do the faces below.
TEST_F(FaceListTest, FacesWithDeletedCornersPairAsThePlainSearch) {
  const int n = 3, a = n + 1, layers = 2;
  auto label = [&](int i, int j, int k) { return k * a * a + j * a + i + 1; };
  for (int k = 0; k <= layers; ++k)
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) node(label(i, j, k), i, j, k);
  for (int k = 0; k < layers; ++k)
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < n; ++i)
        element(8, {label(i, j, k), label(i + 1, j, k), label(i + 1, j + 1, k), label(i, j + 1, k),
                    label(i, j, k + 1), label(i + 1, j, k + 1), label(i + 1, j + 1, k + 1), label(i, j + 1, k + 1)});
  index_labels();
  node_count = layers * a * a;  // the top layer is deleted
  index_labels();
  TForm1::Kaiten(10, 20, 30);
  TForm3::men_ura_omo_taiou();
  std::vector<std::int32_t> found(1, 0);
  int without_slot = 0;
  for (std::int32_t k = 1; k <= face_count; ++k) {
    found.push_back(face_list[k].twin);
    without_slot += *std::min_element(face_list[k].corner, face_list[k].corner + 4) == 0;
  }
  EXPECT_EQ(found, plain_twins(face_count));
  EXPECT_GT(without_slot, n * n);
  EXPECT_GT(std::count_if(found.begin(), found.end(), [](std::int32_t t) { return t != 0; }), 2 * n * n);
}

struct KindCase {
  const char* what;
  int kind;
  std::int32_t property, type;
  int faces;
};

TEST_F(FaceListTest, FacesPerElementKind) {
  const KindCase cases[] = {
      {"four nodes, property 0: tetrahedron", 4, 0, 0, 4},
      {"four nodes, property 1: shell", 4, 1, 0, 1},
      {"pyramid", 5, 1, 0, 5},
      {"wedge", 6, 1, 0, 5},
      {"hexahedron", 8, 1, 0, 6},
      {"eight nodes, type -1: quadratic shell", 8, 1, -1, 1},
      {"kind 7", 7, 1, 0, 1},
      {"bar", 2, 1, 0, 8},
  };
  for (const KindCase& c : cases) {
    node_count = elem_count = 0;
    cube_nodes(1, 0);
    element(c.kind, {1, 2, 3, 4, 5, 6, 7, 8}, c.property, c.type);
    index_labels();
    TForm1::define_max_min_xyz();
    TForm1::men_make_mac(0);  // every face, no reduction
    EXPECT_EQ(face_count_all, c.faces) << c.what;
  }
}

// A large model's list is built by a few threads at once, each taking a run of elements; a
// bar among the elements sends the build back to one thread (its tube adds nodes). Both give
// the same entries: every kind of element, elements outside the region, elements marked shown
// or not. The list of every face is compared entry by entry; a drawn list (reduced to the
// faces toward the viewer afterwards) by its counts.
TEST_F(FaceListTest, ALargeModelsListIsTheSameOnOneThreadAsOnSeveral) {
  const int elements = 60000, pool = 1000;
  allocate(elements + 200, 8 * elements);
  for (int k = 1; k <= pool; ++k) node(k, k % 10, (k / 10) % 10, k / 100);
  const struct {
    int kind, property, type;
  } kinds[] = {{8, 1, 0}, {6, 1, 0}, {4, 0, 0}, {4, 1, 0}, {5, 1, 0}, {8, 1, -1}, {7, 1, 0}};
  for (int e = 0; e < elements; ++e) {
    const auto& k = kinds[e % 7];
    // Nodes in the slots of the kind only (a wedge in the eight-slot form), distinct.
    const auto l = [&](int c) { return c > k.kind + (k.kind == 6 ? 2 : 0) ? 0 : 1 + (e * 7 + c * 13) % pool; };
    const auto w = [&](int c) { return k.kind == 6 ? l(c == 4 ? 3 : c == 8 ? 7 : c) : l(c); };
    // Kind 0: the program finds each element's kind from its nodes.
    element(0, {w(1), w(2), w(3), w(4), w(5), w(6), w(7), w(8)}, k.property + e % 3, k.type);
    sel_region.at(e + 1, 2) = e % 11 != 4;
    elem_flag.at(e + 1, 2) = e % 5 != 1;
  }
  struct Built {
    std::int32_t faces, marked;
    std::vector<std::array<std::int32_t, 6>> entries;  // colour key, corners, shown
  };
  const auto built = [](int mm) {
    index_labels();
    TForm4::define_elem_0();  // the kinds as the program sets them before a build
    TForm1::define_max_min_xyz();
    TForm1::men_make_mac(mm);
    Built b{face_count_all, sel_elem_count, {}};
    for (std::int32_t k = 1; k <= face_count_all; ++k) {
      const FaceEntry& f = face_list[k];
      b.entries.push_back({f.color_key, f.corner[0], f.corner[1], f.corner[2], f.corner[3], face_flag.at(k, 1)});
    }
    return b;
  };
  const Built every = built(0), drawn = built(2);
  // Faces of the kinds the program gives these elements: hexahedra, wedges, tetrahedra (where
  // the property stays 0), shells of four nodes, pyramids, quadratic shells, seven nodes.
  std::int32_t faces = 0;
  for (int e = 0; e < elements; ++e) {
    const int per_kind[] = {6, 5, e % 3 == 0 ? 4 : 1, 1, 5, 1, 1};
    if (e % 11 != 4) faces += per_kind[e % 7];
  }
  EXPECT_EQ(every.faces, faces);
  EXPECT_LT(drawn.marked, every.marked);

  const std::int32_t bar = element(2, {1, 2});  // a bar at the end: the build runs on one thread
  const Built every_one = built(0);
  ASSERT_EQ(every_one.faces, every.faces + 8);  // the bar's tube: eight facets, at the end
  EXPECT_EQ(every_one.marked, every.marked + 1);
  const auto differs = std::mismatch(every.entries.begin(), every.entries.end(), every_one.entries.begin());
  EXPECT_TRUE(differs.first == every.entries.end()) << "entry " << (differs.first - every.entries.begin() + 1) << " differs";

  elem_flag.at(bar, 2) = 1;
  const Built drawn_one = built(2);
  EXPECT_EQ(drawn_one.faces, drawn.faces + 8);
  EXPECT_EQ(drawn_one.marked, drawn.marked + 1);
}

TEST_F(FaceListTest, BarsBecomeTubesWithEighteenDrawingNodes) {
  node(1, 0, 0, 0);
  node(2, 10, 0, 0);
  node(3, 10, 10, 0);
  element(2, {1, 2});
  element(2, {2, 3});
  index_labels();
  TForm1::define_max_min_xyz();
  build(10, 20, 0);
  EXPECT_EQ(node_bar_count, 36);
  EXPECT_EQ(face_count, 16);  // tube facets are never removed
  // The facets of the first tube use drawing nodes 4 .. 21.
  for (std::int32_t k = 1; k <= 8; ++k)
    for (int c = 0; c < 4; ++c) {
      EXPECT_GT(face_list[k].corner[c], node_count);
      EXPECT_LE(face_list[k].corner[c], node_count + 18);
    }
}

TEST_F(FaceListTest, TubesThatDoNotFitTheNodeTableAreRefused) {
  allocate(20, 2000);  // node table of 21 rows: no room for 18 drawing nodes after 5 nodes
  for (int k = 1; k <= 5; ++k) node(k, k, 0, 0);
  element(2, {1, 2});
  index_labels();
  platform::clear_dialog_log();
  build(0, 0, 0);
  EXPECT_EQ(face_count, 0);
  EXPECT_EQ(node_bar_count, 0);
  EXPECT_FALSE(platform::dialog_log().empty());
}

TEST_F(FaceListTest, ShellsAreKeptWhicheverSideTheyShow) {
  node(1, 0, 0, 0), node(2, 1, 0, 0), node(3, 1, 1, 0), node(4, 0, 1, 0);
  element(4, {1, 2, 3, 4});
  element(4, {4, 3, 2, 1});
  index_labels();
  build(0, 0, 0);
  EXPECT_EQ(face_count, 2);
}

TEST_F(FaceListTest, BuildingStopsBelowTheFaceCapacity) {
  allocate(500, 500);  // 500 faces: elements stop at 100
  for (int k = 0; k < 4; ++k) node(k + 1, k % 2, k / 2, 0);
  for (int e = 0; e < 150; ++e) element(4, {1, 2, 4, 3});
  index_labels();
  build(0, 0, 0);
  EXPECT_EQ(face_count_all, 100);
}

TEST_F(FaceListTest, FaceNumberMeshOfTetrahedraUnderSolidBottomIsEmpty) {
  node(1, 0, 0, 0), node(2, 1, 0, 0), node(3, 0, 1, 0), node(4, 0, 0, 1);
  element(4, {1, 2, 3, 4}, 0);
  index_labels();
  view_shade_mode = -3;
  TForm1::Men_make_px2t();
  EXPECT_EQ(face_count, 0);
  view_shade_mode = -1;
  TForm1::Men_make_px2t();
  EXPECT_EQ(face_count, 1);
}

TEST_F(FaceListTest, AxisFrameEntriesFollowTheFaces) {
  cube_nodes(1, 0);
  element(8, {1, 2, 3, 4, 5, 6, 7, 8});
  index_labels();
  build(0, 0, 0);
  const std::int32_t before = face_count;
  ASSERT_TRUE(TForm1::men_make_jiku());
  EXPECT_EQ(TForm1::axis_entry_count(), 3 * 128 + 14);
  EXPECT_EQ(face_count, before);
  const FaceEntry& first = face_list[before + 1];
  EXPECT_EQ(first.color_key, before + 1);
  EXPECT_EQ(first.corner[0], 1);
  EXPECT_EQ(first.corner[1], 1);
  EXPECT_EQ(first.corner[2], 2);
  const FaceEntry& last = face_list[before + TForm1::axis_entry_count()];
  EXPECT_EQ(last.corner[0], 3);
  EXPECT_EQ(last.corner[1], 128 + 4);
  EXPECT_EQ(last.corner[2], 128 + 7);
}

TEST_F(FaceListTest, DeletedNodeNumbersGiveNoCorner) {
  cube_nodes(1, 0);
  index_labels();
  // Node 8 is deleted: its number no longer leads to a slot, even though the index said so.
  node_count = 7;
  element(4, {5, 6, 7, 8});
  index_labels();
  TForm1::men_make_mac(0);
  EXPECT_EQ(face_list[1].corner[3], 0);
  EXPECT_EQ(TForm1::node_slot(8), 0);
  EXPECT_EQ(TForm1::node_slot(7), 7);
}

}  // namespace
}  // namespace rv::view_test
