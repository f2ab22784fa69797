#!/usr/bin/env bash
# End-to-end: draws the dressing screen's character list, note-theme list with its colour
# picker and stage list at 540 x 960 and 1280 x 720 in a real window on a virtual display and checks the
# pictures (written to OUTDIR). Exits 77 (skipped) when xvfb-run is not installed.
set -u
screens="$1"
out="$2"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed: cosmetic screens test skipped"
  exit 77
fi
SDL_RENDER_DRIVER=software exec xvfb-run -a -s "-screen 0 1280x1024x24" "$screens" "$out"
