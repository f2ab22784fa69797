#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (default 20 s).
# Seeds: fuzz/corpus/<target>/ when present, plus the folders listed in fuzz/<target>.seeds
# (relative to the repository; missing ones are skipped). New inputs go to a scratch folder.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
seconds="${1:-20}"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTARCUE_FUZZ=ON -DSTARCUE_TESTS=OFF -DSTARCUE_BENCH=OFF -DSTARCUE_ENGINE_ONLY=ON >/dev/null
cmake --build build/fuzz --target fuzz_all --parallel "$(nproc)"
status=0
for exe in build/fuzz/fuzz/*_fuzz; do
  [ -x "$exe" ] || continue
  name="$(basename "$exe")"
  scratch="build/fuzz/corpus-$name"
  mkdir -p "$scratch"
  dirs=("$scratch")
  [ -d "fuzz/corpus/$name" ] && dirs+=("fuzz/corpus/$name")
  if [ -f "fuzz/$name.seeds" ]; then
    while IFS= read -r line; do
      [ -n "$line" ] && [ -d "$line" ] && dirs+=("$line")
    done < "fuzz/$name.seeds"
  fi
  echo "-- $name for ${seconds} s"
  if ! "$exe" -max_total_time="$seconds" -print_final_stats=0 "${dirs[@]}" >"build/fuzz/$name.log" 2>&1; then
    echo "fuzz target $name failed:"
    tail -40 "build/fuzz/$name.log"
    status=1
  fi
done
exit $status
