# Shared by the bench scripts (sourced): timing whole runs and the gmsh box they read.
# The caller sets $work, a temporary folder of its own.

# measure NAME COMMAND...: one run's wall seconds, peak KiB and processor seconds (user + system:
# the fairer measure on a busy machine) appended to $work/NAME.times, to the microsecond (the
# time command counts hundredths, too coarse for a run of a few milliseconds).
measure() {
  local name=$1; shift
  python3 -c '
import os, subprocess, sys, time
start = time.perf_counter()
child = subprocess.Popen(sys.argv[2:])
_, status, usage = os.wait4(child.pid, 0)
child.returncode = os.waitstatus_to_exitcode(status)
wall = time.perf_counter() - start
with open(sys.argv[1], "w") as f:
    f.write(f"{wall:.6f} {usage.ru_maxrss} {usage.ru_utime + usage.ru_stime:.6f}\n")
sys.exit(child.returncode)' "$work/one.time" "$@" > "$work/$name.out" 2>&1 || {
    echo "$name failed:"; tail -5 "$work/$name.out"; exit 1; }
  cat "$work/one.time" >> "$work/$name.times"
}

# median COLUMN NAME: the median of one column of $work/NAME.times.
median() { sort -n -k"$1" "$work/$2.times" | awk -v c="$1" '{v[NR] = $c} END {print v[int((NR + 1) / 2)]}'; }

# box_geo N FILE: a gmsh geometry of the unit cube in N x N x N hexahedra.
box_geo() {
  cat > "$2" <<GEO
Point(1) = {0, 0, 0};
Point(2) = {1, 0, 0};
Line(1) = {1, 2};
Transfinite Curve{1} = $(($1 + 1));
s[] = Extrude {0, 1, 0} { Curve{1}; Layers{$1}; Recombine; };
v[] = Extrude {0, 0, 1} { Surface{s[1]}; Layers{$1}; Recombine; };
Physical Volume("solid") = {v[1]};
GEO
}
