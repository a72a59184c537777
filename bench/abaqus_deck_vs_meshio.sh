#!/bin/bash
# Reads a 100 x 100 x 100 hexahedron deck (about a million nodes and elements, written by
# gmsh with -format inp) with the program's ABAQUS / CalculiX reader and with meshio, and prints
# both times. Run from the repository root; builds the benchmarks into build-bench.
#   bash bench/abaqus_deck_vs_meshio.sh [cells per side]
set -euo pipefail
n=${1:-100}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$(dirname "$0")/bench_common.sh"
box_geo "$n" "$work/cube.geo"
echo "gmsh: writing the deck ($n x $n x $n hexahedra)"
gmsh -3 -format inp -o "$work/cube.inp" "$work/cube.geo" > "$work/gmsh.log"
ls -l "$work/cube.inp"

echo "meshio:"
/usr/bin/python3 - "$work/cube.inp" <<'PY'
import sys, time, meshio
t = time.perf_counter()
m = meshio.read(sys.argv[1], file_format="abaqus")
dt = time.perf_counter() - t
print(f"  {len(m.points)} points, {sum(len(c.data) for c in m.cells)} cells in {dt * 1000:.0f} ms")
PY

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DRV_BUILD_BENCH=ON -DRV_BUILD_TESTS=OFF > /dev/null
cmake --build build-bench -j3 --target bench_abaqus_deck_bench > /dev/null
echo "RodarUvur:"
RV_BENCH_DECK="$work/cube.inp" XDG_DATA_HOME="$work/data" build-bench/bench_abaqus_deck_bench
