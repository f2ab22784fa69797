#!/usr/bin/env bash
# End-to-end: the game plays a song by itself in a real window on a virtual display and writes
# a screenshot of a frame well into it; the check finds notes on the four lanes, the tap areas,
# the score line, the health bar with its icons and a judgement pop-up. Once with SDL's software
# renderer and once with its default one. The song's chart is the check's own steady one.
# Exits 77 (skipped) when xvfb-run is not installed.
# Usage: PlayScreenshotE2E.sh STARCUE CHECK RESOURCES_DIR WORK_DIR
set -u
app="$1"
check="$2"
resources="$3"
work="$4"
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed: end-to-end play screenshot test skipped"
  exit 77
fi
rm -rf "$work"
mkdir -p "$work"
cp -r "$resources" "$work/res"
# On hard, where no crowded notes are combined.
"$check" --write-chart "$work/res/Level/neon-ride-hard.json" 30 || exit 1
export STARCUE_RESOURCES_DIR="$work/res"
for driver in software default; do
  shot="$work/$driver.png"
  log="$work/$driver.log"
  run=("$app" --song neon-ride --difficulty hard --bot --frames 600 --seed 1 --data-dir "$work/data-$driver" --screenshot "$shot")
  if [ "$driver" = software ]; then
    SDL_RENDER_DRIVER=software xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}" >"$log" 2>&1
  else
    env -u SDL_RENDER_DRIVER xvfb-run -a -s "-screen 0 1280x1024x24" "${run[@]}" >"$log" 2>&1
  fi
  status=$?
  tail -3 "$log"
  if [ "$status" -ne 0 ]; then
    echo "the game exited with $status ($driver renderer)"
    exit 1
  fi
  if ! grep -q "in a window" "$log" || ! grep -q "in scene Game" "$log"; then
    echo "the game did not play in a window ($driver renderer)"
    exit 1
  fi
  "$check" "$shot" neon-ride hard || exit 1
done
echo "play screenshots checked"
