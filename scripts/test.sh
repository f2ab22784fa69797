#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, the fuzz targets for a short while, and the
# optimised Release build a user makes (built with warnings as errors, only its smoke tests run).
# Set STARCUE_QUICK=1 to run the normal build only.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
scripts/install-deps.sh

jobs="$(nproc)"
status=0

run_suite() {
  local dir="$1"
  ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 600 || status=1
}

echo "== normal build"
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTARCUE_DEV_TOOLS=ON
if [ "${STARCUE_QUICK:-0}" != "1" ]; then
  echo "== sanitizer build"
  scripts/build.sh build/sanitize -DCMAKE_BUILD_TYPE=Debug -DSTARCUE_SANITIZE=ON -DSTARCUE_DEV_TOOLS=ON -DSTARCUE_BENCH=OFF
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_suite build/sanitize
  echo "== fuzz targets"
  scripts/fuzz.sh 20 || status=1
  echo "== release build"
  scripts/build.sh build/optimised -DCMAKE_BUILD_TYPE=Release -DSTARCUE_WERROR=ON -DSTARCUE_BENCH=OFF
  ctest --test-dir build/optimised --output-on-failure --timeout 600 -R '^app_' || status=1
fi
echo "== normal build tests"
run_suite build/release
exit $status
