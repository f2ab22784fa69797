#!/usr/bin/env bash
# End-to-end: starts the game in a real window on a virtual display, writes a screenshot of the
# tenth frame, and checks its pixels: once with SDL's software renderer (sprite by sprite) and
# once with its default one (OpenGL where Mesa is installed, which draws sprites in batches).
# Exits 77 (skipped) when xvfb-run is not installed.
set -u
app="$1"
check="$2"
out="$3"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed: end-to-end screenshot test skipped"
  exit 77
fi
for driver in software default; do
  rm -f "$out"
  log="$out.log"
  if [ "$driver" = software ]; then
    SDL_RENDER_DRIVER=software xvfb-run -a -s "-screen 0 1280x1024x24" "$app" --frames 10 --seed 1 --scene Start --screenshot "$out" >"$log" 2>&1
  else
    env -u SDL_RENDER_DRIVER xvfb-run -a -s "-screen 0 1280x1024x24" "$app" --frames 10 --seed 1 --scene Start --screenshot "$out" >"$log" 2>&1
  fi
  status=$?
  cat "$log"
  if [ "$status" -ne 0 ]; then
    echo "the game exited with $status ($driver renderer)"
    exit 1
  fi
  if ! grep -q "in a window" "$log"; then
    echo "the game did not open a window ($driver renderer)"
    exit 1
  fi
  "$check" "$out" || exit 1
done
