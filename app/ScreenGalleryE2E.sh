#!/usr/bin/env bash
# End-to-end: runs a gallery (the shared screens in three languages; the menus, the ends of a
# play or the dressing screen at two sizes) in a real window on a virtual display; it checks its
# pictures (written to OUTDIR).
# Exits 77 (skipped) when xvfb-run is not installed.
set -u
gallery="$1"
out="$2"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed: gallery test skipped"
  exit 77
fi
SDL_RENDER_DRIVER=software exec xvfb-run -a -s "-screen 0 1600x1400x24" "$gallery" "$out"
