#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: once as a normal build, once with
# AddressSanitizer + UndefinedBehaviorSanitizer. The sanitizer run leaves out the desktop
# tests (tests/gui): they drive the whole program through Xvfb one at a time, and the code
# they reach is run under the sanitizers by the other tests; the normal run keeps them.
# The normal run starts each test in a process of its own; the sanitizer run runs each test
# binary as 4 processes that share its tests (RV_TEST_SHARDS), since a sanitized process
# takes about half a second to start, which over the ~1,700 tests was half of its time.
# The sanitizer run also leaves out the command-line run of every help example
# (HelpExamples.EveryExampleRunsWithoutAnError, nearly two minutes of processor time): the
# same examples run under the sanitizers inside the test binary
# (HelpExamplesTest.EveryExampleRunsWithoutAnError), and the command-line start, the script
# files and the decks written are run under them by the other command-line tests; the normal
# run keeps it. Every other test runs in both: most reach code that handles outside input or
# raw memory (readers, the interpreter, deck writers, mesh operations, the fuzz replays).
# The sanitizer build stays at -O0 (Debug): -O1 would run its tests faster, but it compiles in
# about twice the processor time, more than the whole sanitizer run takes.
# Between the two it builds one fuzz target with clang (the fuzz harness's compiler), so a change
# that only GCC compiles cannot break scripts/fuzz.sh unseen.
# A test (in the sanitizer run, a shard) that runs longer than 15 minutes fails instead of
# holding the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 900)
}

echo "== build and test"
run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== build one fuzz target with clang"
# The fuzz harness (scripts/fuzz.sh) builds with clang, which no other step uses: building one of
# its targets here, with the harness's configuration but without optimisation (the build only
# has to compile and link), shows at once a change that only GCC accepts.
CC=clang CXX=clang++ cmake -S . -B build-fuzz-check -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O0 -DCMAKE_C_FLAGS_RELWITHDEBINFO=-O0 \
  -DRV_BUILD_FUZZ=ON -DRV_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz-check -j "$jobs" --target fuzz_frd
echo "== build and test with sanitizers"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DRV_SANITIZE=ON -DRV_TEST_SKIP=gui -DRV_TEST_SHARDS=4 \
    -DRV_TEST_EXCLUDE=HelpExamples.EveryExampleRunsWithoutAnError
