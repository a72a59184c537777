#!/usr/bin/env bash
# Fuzzes the program for a given time:
#
#   bash scripts/fuzz.sh SECONDS [TARGET...]
#
# Builds the libFuzzer targets of fuzz/targets (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/, then runs each named target (all when none is
# named) for SECONDS, three at a time (RV_FUZZ_JOBS; fewer on a machine with fewer processors,
# where runs that wait for a processor would each run fewer inputs a second). Each run starts
# from its seeds (the "fuzz-seeds:" folders named in the target's source, and
# tests/fixtures/fuzz/<target>/) and keeps its growing corpus in build-fuzz/corpus/<target>/.
# A crash, a sanitizer report or an input that runs longer than 20 s (RV_FUZZ_TIMEOUT; raise
# it on a loaded machine, where a niced run waits for the processor) is written to
# build-fuzz/findings/<target>/; once it is fixed, keep it in tests/fixtures/fuzz/<target>/
# (a script as NAME.kva), where the normal test suite replays it. Exits non-zero when there
# are findings.
set -euo pipefail

seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
root=$(cd "$(dirname "$0")/.." && pwd)
build=${RV_FUZZ_BUILD:-$root/build-fuzz}
jobs=${RV_FUZZ_JOBS:-$(( $(nproc) < 3 ? $(nproc) : 3 ))}
timeout=${RV_FUZZ_TIMEOUT:-20}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$root"/fuzz/targets/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRV_BUILD_FUZZ=ON -DRV_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j3 --target $(printf 'fuzz_%s ' "${targets[@]}")

# The value of a "// fuzz-<key>: ..." line of the target's source.
header() { sed -n "s|^// fuzz-$2: *||p" "$root/fuzz/targets/$1.cpp" | head -n 1; }

run_target() {
  local t=$1 seeds=() dict=() d
  rm -rf "$build/findings/$t"
  mkdir -p "$build/corpus/$t" "$build/findings/$t"
  for d in $(header "$t" seeds) "tests/fixtures/fuzz/$t"; do
    [ -d "$root/$d" ] && seeds+=("$root/$d")
  done
  d=$(header "$t" dict)
  [ -n "$d" ] && dict=("-dict=$root/$d")
  # Leaks are not looked for (ASAN_OPTIONS and -detect_leaks): the program keeps its tables
  # for the process's life, and looking would run every input twice.
  # Freed memory waits in the sanitizer's quarantine for 16 MB of later frees before it is
  # handed out again, not the 256 MB of its default: an input frees some 30-40 kB, so a use
  # after free is still caught for hundreds of inputs after the free, and the allocations of
  # each input come from memory that is still mapped and cached (the default's fresh pages
  # cost a reader target a third of its inputs; over 6,000 inputs, 64 MB still took 20,000
  # more page faults than 16 MB, and a quarter more of the kernel's time).
  # A heap report gives the 10 innermost calls of the allocation and of the free, not 30: each
  # allocation records its calls, which took some 8 % of a reader's input with 30 and 5 % with
  # 10. A finding kept in tests/fixtures/fuzz is replayed by the test suite's sanitizer build,
  # whose reports give all 30.
  # The schedule that favours inputs reaching rare paths follows the 100 rarest (libFuzzer's
  # count) and not also every path seen fewer than 255 times: a reader's input passes some
  # ten thousand, and looking each of them up in a list that long took a tenth of the run
  # (a third while the corpus is read at the start), for the same coverage.
  ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=16:malloc_context_size=10 "$build/fuzz_$t" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=3072 \
    -entropic_feature_frequency_threshold=1 \
    -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$build/findings/$t/" "${dict[@]}" \
    "$build/corpus/$t" "${seeds[@]}" >"$build/findings/$t.log" 2>&1 || true
  # New paths of the last minute: the inputs the run added to its corpus in that minute.
  local inputs last_minute
  inputs=$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/findings/$t.log" | grep -o '[0-9]*$' || echo 0)
  last_minute=$(find "$build/corpus/$t" -type f -newermt "-60 seconds" | wc -l)
  echo "$t: $inputs inputs ($((inputs / seconds)) a second), $last_minute new paths in the last minute," \
       "$(find "$build/findings/$t" -type f | wc -l) findings (log: $build/findings/$t.log)"
}

running=0
for t in "${targets[@]}"; do
  run_target "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

found=$(find "$build/findings" -mindepth 2 -type f | wc -l)
if [ "$found" -gt 0 ]; then
  echo "findings:"
  find "$build/findings" -mindepth 2 -type f
  exit 1
fi
echo "no findings"
