#!/usr/bin/env bash
# End-to-end: starts the game in a real window on a virtual display, writes a screenshot of the
# tenth frame, and checks its pixels. Exits 77 (skipped) when xvfb-run is not installed.
set -u
app="$1"
check="$2"
out="$3"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed: end-to-end screenshot test skipped"
  exit 77
fi
rm -f "$out"
log="$out.log"
SDL_RENDER_DRIVER=software xvfb-run -a -s "-screen 0 1280x1024x24" "$app" --frames 10 --seed 1 --scene Start --screenshot "$out" >"$log" 2>&1
status=$?
cat "$log"
if [ "$status" -ne 0 ]; then
  echo "the game exited with $status"
  exit 1
fi
if ! grep -q "in a window" "$log"; then
  echo "the game did not open a window"
  exit 1
fi
exec "$check" "$out"
