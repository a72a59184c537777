#!/bin/bash
# The program's command-line mode beside gmsh doing the same work, whole processes taken in
# turn (program, gmsh, program, ...), median of the runs; prints each wall time, peak memory
# and the ratio program / gmsh. Run from the repository root; builds the program (Release)
# into build-bench.
#   bash bench/speed_vs_gmsh.sh [CASE ...] [-n RUNS] [-p PROGRAM]
# -p takes a program already built (say build/rodaruvur) instead of building build-bench.
# Cases: tiny (a script of one assignment), loop (1,000,000 passes of two assignments with
# sin), points (200,000 and 400,000 nodes made by a loop), box (a structured 100 x 100 x 100
# hexahedron box written as a CalculiX deck, counted by an independent reader), bigbox (the
# same at 143 x 143 x 143: 2,985,984 nodes, a deck of 353 MB), big (a model of
# 3,000,000 nodes built and written by the command-line mode, at a capacity chosen by the
# start-up file's preset lines; median wall and processor time of the runs, each writing a new
# deck). Default: all.
set -euo pipefail
runs=3
cases=()
program=
while (($#)); do
  case $1 in
    -n) runs=$2; shift 2 ;;
    -p) program=$(realpath "$2"); shift 2 ;;
    *) cases+=("$1"); shift ;;
  esac
done
((${#cases[@]})) || cases=(tiny loop points box bigbox big)

root=$PWD
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_DATA_HOME=$work/data
mkdir -p "$HOME"

if [[ -z $program ]]; then
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DRV_BUILD_BENCH=ON -DRV_BUILD_TESTS=OFF > /dev/null
  cmake --build build-bench -j3 --target rodaruvur > /dev/null
  program=$root/build-bench/rodaruvur
fi

source "$root/bench/bench_common.sh"

# compare LABEL PROGRAM_ARGS... -- GMSH_ARGS...: runs both in turn and prints the medians.
compare() {
  local label=$1; shift
  local ours=() peer=()
  while [[ $1 != -- ]]; do ours+=("$1"); shift; done
  shift
  peer=("$@")
  rm -f "$work"/ours.times "$work"/gmsh.times
  for ((k = 0; k < runs; ++k)); do
    measure ours "$program" "${ours[@]}"
    measure gmsh gmsh "${peer[@]}"
  done
  local t1 m1 c1 t2 m2 c2
  t1=$(median 1 ours); m1=$(median 2 ours); c1=$(median 3 ours)
  t2=$(median 1 gmsh); m2=$(median 2 gmsh); c2=$(median 3 gmsh)
  awk -v l="$label" -v t1="$t1" -v m1="$m1" -v c1="$c1" -v t2="$t2" -v m2="$m2" -v c2="$c2" 'BEGIN {
    d = c1 > 0 ? c1 : 0.0001
    printf "%-34s program %8.4f s %7.1f MiB | gmsh %8.4f s %7.1f MiB | time ratio %.3f (gmsh/program %.1fx), memory ratio %.2f | processor time %.4f s : %.4f s, gmsh/program %.1fx\n",
           l, t1, m1 / 1024, t2, m2 / 1024, t1 / t2, t2 / t1, m1 / m2, c1, c2, c2 / d }'
}

# script NAME: writes the program's script from stdin as CP932 with CR LF.
script() { sed 's/$/\r/' > "$work/$1.kva"; }
heading_deck() { printf 'solver,calculix,%s.inp\noutput,"*HEADING"\nend\n' "$1"; }

# box_case N: a structured N x N x N hexahedron box written as a CalculiX deck beside gmsh
# writing the same box; the deck's lines are counted by an independent reader.
box_case() {
  local n=$1 a=$(($1 + 1))
  local nodes=$((a * a * a)) elems=$((n * n * n))
  # The start-up file's preset lines: a capacity for the box's nodes, chosen by the start
  # mode line.
  local ini=$XDG_DATA_HOME/rodaruvur/c/VEVUDUVID/RodarUvur/RodarUvur_32H.ini
  local cap=$(((nodes / 100000 + 1) * 100000))  # the next 100,000 above the node count
  mkdir -p "$(dirname "$ini")"
  printf '2\r\nParametric_Size\r\nnode_ele_max=%d\r\nnode_num_max=%d\r\nnode_ele_dat=100000\r\nShoki=2\r\nend\r\n' \
    "$cap" "$cap" > "$ini"
  script box <<EOF
N=$n
A=N+1
P=A*A
node,1,0,0,0, A,1,0,0
nodecopy,A,A,1,A,,m,1,m
nodecopy,A,P,1,P,,m,m,1
elem,1,2,2+A,1+A,1+P,2+P,2+A+P,1+A+P
elemcopy,N,1,-1
elemcopy,N,A,-N
elemcopy,N,P,-N*N
solver,calculix,box.inp
output,"*NODE, NSET=NALL"
nodesel,all
output_node,calc
output,"*ELEMENT, TYPE=C3D8, ELSET=EALL"
elemsel,all
output_elem,calc
end
EOF
  box_geo "$n" "$work/box.geo"
  compare "${n}^3 box to a CalculiX deck" "$work/box.inp" "$work/box.kva" "$work/box_log.txt" -- \
    -3 -format inp -o "$work/gmsh_box.inp" "$work/box.geo"
  # An independent count of the deck's data lines: nodes after *NODE, C3D8 elements after
  # *ELEMENT, nine fields each.
  awk -F, -v want_nodes="$nodes" -v want_elems="$elems" -v bytes="$(stat -c %s "$work/box.inp")" '
    /^\*/ {k = toupper($1); next}
    k == "*NODE" && NF >= 4 {nodes++}
    k == "*ELEMENT" {if (NF == 9) elems++; else bad++}
    END {printf "deck counts: %d nodes, %d elements, %d malformed element lines, %.1f MB\n", nodes, elems, bad + 0, bytes / 1e6
         if (nodes != want_nodes || elems != want_elems || bad) exit 1}' "$work/box.inp"
  rm -f "$ini"
}

for c in "${cases[@]}"; do
  case $c in
  tiny)
    { echo 'a=1'; heading_deck tiny; } | script tiny
    echo 'a = 1;' > "$work/tiny.geo"
    compare "tiny script" "$work/tiny.inp" "$work/tiny.kva" "$work/tiny_log.txt" -- \
      -parse_and_exit "$work/tiny.geo"
    # The floor of any run: starting a program that does nothing.
    rm -f "$work"/true.times
    for ((k = 0; k < runs; ++k)); do measure true true; done
    printf '%-34s %8.4f s, processor time %.4f s\n' "true (a process start)" "$(median 1 true)" "$(median 3 true)"
    ;;
  loop)
    { echo 'rapid,1'; echo 'loop1,i=1,i=1000000'; echo '  a=sin(i)'; echo '  b=a*2'; echo 'loopend1'; heading_deck loop; } | script loop
    printf 'For i In {1:1000000}\n  a = Sin(i);\n  b = a * 2;\nEndFor\n' > "$work/loop.geo"
    compare "1,000,000-pass loop" "$work/loop.inp" "$work/loop.kva" "$work/loop_log.txt" -- \
      -parse_and_exit "$work/loop.geo"
    ;;
  points)
    for n in 200000 400000; do
      { echo 'rapid,1'; echo "loop1,i=1,i=$n"; echo '  node,i,i,0,0'; echo 'loopend1'; heading_deck "points$n"; } | script "points$n"
      printf 'For i In {1:%d}\n  Point(i) = {i, 0, 0};\nEndFor\n' "$n" > "$work/points$n.geo"
      compare "$n points by a loop" "$work/points$n.inp" "$work/points$n.kva" "$work/points${n}_log.txt" -- \
        -parse_and_exit "$work/points$n.geo"
    done
    ;;
  box) box_case 100 ;;
  bigbox) box_case 143 ;;
  big)
    # 3,000,000 nodes: 3000 rows of 1000, written as a CalculiX node block.
    ini=$XDG_DATA_HOME/rodaruvur/c/VEVUDUVID/RodarUvur/RodarUvur_32H.ini
    mkdir -p "$(dirname "$ini")"
    printf '2\r\nParametric_Size\r\nnode_ele_max=3100000\r\nnode_num_max=3100000\r\nnode_ele_dat=100000\r\nShoki=2\r\nend\r\n' > "$ini"
    script big <<'EOF'
node,1,0,0,0, 1000,999,0,0
nodecopy,3000,1000,1,1000,,m,2999,m
solver,calculix,big.inp
output,"*NODE, NSET=NALL"
nodesel,all
output_node,calc
end
EOF
    rm -f "$work"/big.times
    for ((k = 0; k < runs; ++k)); do
      rm -f "$work/big.inp"
      measure big "$program" "$work/big.inp" "$work/big.kva" "$work/big_log.txt"
    done
    awk -v t="$(median 1 big)" -v m="$(median 2 big)" -v c="$(median 3 big)" -v b="$(stat -c %s "$work/big.inp")" \
      'BEGIN {printf "%-34s program %8.3f s %7.1f MiB | processor time %.3f s | deck %.1f MB\n",
              "3,000,000-node model headless", t, m / 1024, c, b / 1e6}'
    awk -F, '/^\*/ {next} NF >= 4 {n++} END {printf "deck counts: %d nodes\n", n; if (n != 3000000) exit 1}' "$work/big.inp"
    rm -f "$ini"
    ;;
  *) echo "unknown case $c"; exit 2 ;;
  esac
done
