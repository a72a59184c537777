#!/usr/bin/env bash
# The main job: builds the program and runs the example script in the command-line mode.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target rodaruvur
out_dir=${OUT_DIR:-$PWD/out}
mkdir -p "$out_dir"
./build/rodaruvur --version
./build/rodaruvur "$out_dir/plate.inp" "$PWD/examples/plate.kva" "$out_dir/plate_log.txt"
echo "== end of the run log $out_dir/plate_log.txt:"
iconv -f CP932 -t UTF-8 "$out_dir/plate_log.txt" | tail -n 3
