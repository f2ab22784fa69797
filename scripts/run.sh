#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it: in a window where there is a display,
# otherwise headless. Extra arguments go to the game (see --help).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
scripts/install-deps.sh
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec build/release/app/starcue "$@"
