#!/bin/bash
# Reading large peer files the way users do, beside the peers reading the same data. Whole
# processes taken in turn (program, peer, program, ...); medians of the runs, wall time and
# processor time (user + system: the fairer measure on a busy machine). The big files are made
# by the peers into a temporary folder, never kept. Run from the repository root; builds the
# program and the benchmarks (Release) into build-bench.
#   bash bench/import_vs_peers.sh [deck] [frd] [-n RUNS] [-s CELLS] [-b BUILD]
# -b takes a build folder already holding rodaruvur and bench_frd_result_read_bench (say build,
# configured with -DRV_BUILD_BENCH=ON) instead of building build-bench.
# deck: gmsh's 100 x 100 x 100 hexahedron box (1,030,301 nodes, 1,000,000 elements, 116 MB)
#       written as an ABAQUS deck and read by input_file in the command-line mode; beside it
#       meshio reading the same deck and gmsh reading the same mesh as its own .msh.
# frd:  a bar of 20 x 20 x 247 hexahedra (109,368 nodes) written by the program as a CalculiX
#       deck, solved by ccx (a 34 MB .frd; the iterative solve takes some seconds); taken in
#       turn, `cat` of the .frd as a process and a process reading its bytes and then the whole
#       result through the read entry the result menu calls once the file is chosen (deck
#       beside it, model, result tables, post panel); medians of wall and processor time.
set -euo pipefail
runs=5
cells=100
build=
cases=()
while (($#)); do
  case $1 in
    -n) runs=$2; shift 2 ;;
    -s) cells=$2; shift 2 ;;
    -b) build=$(realpath "$2"); shift 2 ;;
    *) cases+=("$1"); shift ;;
  esac
done
((${#cases[@]})) || cases=(deck frd)

root=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/data" "$work/run"
chmod 700 "$work/run"
export HOME=$work/home XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/run
unset DISPLAY

if [[ -z $build ]]; then
  build=$root/build-bench
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DRV_BUILD_BENCH=ON -DRV_BUILD_TESTS=OFF > /dev/null
  cmake --build build-bench -j3 --target rodaruvur bench_frd_result_read_bench > /dev/null
fi
program=$build/rodaruvur

# The start-up file's preset lines: tables for `rows` nodes and elements.
capacity() {
  local ini=$XDG_DATA_HOME/rodaruvur/c/VEVUDUVID/RodarUvur/RodarUvur_32H.ini
  mkdir -p "$(dirname "$ini")"
  printf '2\r\nParametric_Size\r\nnode_ele_max=%d\r\nnode_num_max=%d\r\nnode_ele_dat=%d\r\nShoki=2\r\nend\r\n' "$1" "$1" "$1" > "$ini"
}

source "$(dirname "$0")/bench_common.sh"
# line LABEL NAME: the medians of one contender.
line() {
  printf '  %-44s wall %7.3f s  processor %7.3f s  peak %7.1f MiB\n' "$1" "$(median 1 "$2")" "$(median 3 "$2")" \
    "$(awk -v k="$(median 2 "$2")" 'BEGIN {print k / 1024}')"
}
# ratio NAME_SLOW NAME_FAST COLUMN
ratio() { awk -v a="$(median "$3" "$1")" -v b="$(median "$3" "$2")" 'BEGIN {printf "%.1f", a / (b > 0 ? b : 0.001)}'; }

for c in "${cases[@]}"; do
  case $c in
  deck)
    n=$cells
    box_geo "$n" "$work/cube.geo"
    gmsh -3 -format inp -o "$work/cube.inp" "$work/cube.geo" > /dev/null
    gmsh -3 -format msh -o "$work/cube.msh" "$work/cube.geo" > /dev/null
    nodes=$(( (n + 1) ** 3 ))
    capacity $((nodes + nodes / 10))
    printf 'input_file,"cube",.inp\r\nsolver,calculix,out.inp\r\noutput,"*HEADING"\r\nend\r\n' > "$work/read.kva"
    cat > "$work/meshio_read.py" <<'PY'
import sys, meshio
m = meshio.read(sys.argv[1], file_format="abaqus")
print(len(m.points), sum(len(c.data) for c in m.cells))
PY
    rm -f "$work"/*.times
    for ((k = 0; k < runs; ++k)); do
      measure ours "$program" "$work/out.inp" "$work/read.kva" "$work/read_log.txt"
      measure meshio /usr/bin/python3 "$work/meshio_read.py" "$work/cube.inp"
      measure gmsh gmsh "$work/cube.msh" -parse_and_exit
    done
    # The program's read must have taken the whole deck: its log names the file as read.
    iconv -f CP932 -t UTF-8 "$work/read_log.txt" | grep -q "cube.inp　を、読込みました" || {
      echo "the program did not read the deck:"; iconv -f CP932 -t UTF-8 "$work/read_log.txt" | tail -5; exit 1; }
    echo "$n^3 hexahedra, $(du -m "$work/cube.inp" | cut -f1) MB deck ($(tr -d '\n' < "$work/meshio.out" | sed 's/ / points, /') cells by meshio), $runs runs:"
    line "program: input_file in the command-line mode" ours
    line "meshio: the same deck" meshio
    line "gmsh: the same mesh as .msh" gmsh
    echo "  meshio / program: wall $(ratio meshio ours 1)x, processor $(ratio meshio ours 3)x;" \
         "gmsh .msh / program: wall $(ratio gmsh ours 1)x, processor $(ratio gmsh ours 3)x"
    rm -f "$work/cube.inp" "$work/cube.msh"
    ;;
  frd)
    mkdir -p "$work/frd"
    capacity 200000
    # Nodes 1 .. 441 (z = 0) held, the 441 of the top pulled sideways and along the bar.
    sed 's/$/\r/' > "$work/frd/bar.kva" <<'EOF2'
N=20
Z=247
A=N+1
P=A*A
node,1,0,0,0, A,1,0,0
nodecopy,A,A,1,A,,m,1,m
nodecopy,Z+1,P,1,P,,m,m,1
elem,1,2,2+A,1+A,1+P,2+P,2+A+P,1+A+P
elemcopy,N,1,-1
elemcopy,N,A,-N
elemcopy,Z,P,-N*N
solver,calculix,bar.inp
output,"*HEADING"
output,"bar of hexahedra, held at z=0, loaded at the top"
nodesel,all
output,"*NODE, NSET=NALL"
output_node,calc
elemsel,all
output,"*ELEMENT, TYPE=C3D8, ELSET=EALL"
output_elem,calc
output,"*MATERIAL, NAME=STEEL"
output,"*ELASTIC"
output,"210000., 0.3"
output,"*SOLID SECTION, ELSET=EALL, MATERIAL=STEEL"
output,"*NSET, NSET=NFIX, GENERATE"
output,"1, 441, 1"
output,"*NSET, NSET=NTOP, GENERATE"
output,"108928, 109368, 1"
output,"*BOUNDARY"
output,"NFIX, 1, 3"
output,"*STEP"
output,"*STATIC, SOLVER=ITERATIVE CHOLESKY"
output,"*CLOAD"
output,"NTOP, 1, 0.5"
output,"NTOP, 3, 1."
output,"*NODE FILE"
output,"U"
output,"*EL FILE"
output,"S"
output,"*END STEP"
end
EOF2
    "$program" "$work/frd/bar.inp" "$work/frd/bar.kva" "$work/frd/bar_log.txt" > /dev/null
    (cd "$work/frd" && OMP_NUM_THREADS=2 ccx -i bar > ccx.log 2>&1) || { echo "ccx failed"; tail -5 "$work/frd/ccx.log"; exit 1; }
    echo "a $(du -m "$work/frd/bar.frd" | cut -f1) MB .frd of $(awk '/^    2C/ {print $2 + 0; exit}' "$work/frd/bar.frd") nodes, $runs runs:"
    cat "$work/frd/bar.frd" > /dev/null  # warm cache
    rm -f "$work"/*.times
    # Taken in turn: cat of the .frd as a process (bash's own timing, to the millisecond), then
    # one process that reads the bytes and then the whole result through the menu's read
    # entry, each timed inside it (wall, processor).
    for ((k = 0; k < runs; ++k)); do
      { TIMEFORMAT='%3R %3U %3S'; time cat "$work/frd/bar.frd" > /dev/null; } 2>&1 |
        awk '{printf "%.1f %.1f\n", $1 * 1000, ($2 + $3) * 1000}' >> "$work/cat.times"
      RV_BENCH_FRD="$work/frd/bar.frd" RV_BENCH_RUNS=1 "$build/bench_frd_result_read_bench" --benchmark_filter=Alternated \
        --benchmark_format=csv 2> /dev/null | awk -F, 'NR > 1 {print $12, $11, $15, $14}' >> "$work/frd.times"
    done
    awk -v cat_wall="$(median 1 cat)" -v cat_cpu="$(median 2 cat)" -v bytes_wall="$(median 1 frd)" \
      -v bytes_cpu="$(median 2 frd)" -v read_wall="$(median 3 frd)" -v read_cpu="$(median 4 frd)" 'BEGIN {
        printf "  medians, milliseconds (wall / processor):\n"
        printf "    cat of the .frd (a process)        %8.1f / %8.1f\n", cat_wall, cat_cpu
        printf "    the bytes read in the process      %8.1f / %8.1f\n", bytes_wall, bytes_cpu
        printf "    whole read (result menu entry)     %8.1f / %8.1f\n", read_wall, read_cpu
        printf "  whole read / cat: wall %.1fx, processor %.1fx; / bytes in the process: wall %.1fx, processor %.1fx\n",
          read_wall / cat_wall, read_cpu / (cat_cpu > 0 ? cat_cpu : 0.1), read_wall / bytes_wall, read_cpu / bytes_cpu
      }'
    ;;
  *) echo "unknown case $c"; exit 2 ;;
  esac
done
