#!/usr/bin/env bash
# The main job: builds the program and runs the example script in the command-line mode. The
# script writes a CalculiX deck (the OUTPUT named here) and draws the model into a picture in
# the work folder, which is copied beside the deck.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target rodaruvur
out_dir=${OUT_DIR:-$PWD/out}
mkdir -p "$out_dir"
./build/rodaruvur --version
./build/rodaruvur "$out_dir/plate.inp" "$PWD/examples/plate.kva" "$out_dir/plate_log.txt"
work_folder=${XDG_DATA_HOME:-$HOME/.local/share}/rodaruvur/c/VEVUDUVID
if [ -f "$work_folder/plate.jpg" ]; then cp "$work_folder/plate.jpg" "$out_dir/plate.jpg"; fi
echo "== end of the run log $out_dir/plate_log.txt:"
iconv -f CP932 -t UTF-8 "$out_dir/plate_log.txt" | tail -n 3
echo "== written: $(cd "$out_dir" && ls)"
