#!/usr/bin/env bash
# End-to-end: the game's exit status tells whether it did what was asked. Each case runs the
# game headless and checks its status and the one message that says why.
# Usage: ExitStatusE2E.sh STARCUE RESOURCES_DIR WORK_DIR
set -u
app="$1"
resources="$2"
work="$3"
rm -rf "$work"
mkdir -p "$work/data" "$work/empty"
failed=0

# expect NAME STATUS TEXT -- command...: runs the command, checks its status and that its output
# holds TEXT (and never the word "Success" of a failure reported as one).
expect() {
  local name="$1" status="$2" text="$3"
  shift 4
  local out rc
  out="$("$@" 2>&1)"
  rc=$?
  if [ "$rc" -ne "$status" ] || ! grep -qF -- "$text" <<<"$out" || grep -q "Success" <<<"$out"; then
    echo "FAILED: $name: exit $rc (wanted $status), output:"
    echo "$out" | tail -5
    failed=1
  else
    echo "ok: $name"
  fi
}

# A copy of the packaged resources with one thing broken.
broken() {
  local dir="$work/$1"
  cp -r "$resources" "$dir"
  echo "$dir"
}
brokenStage="$(broken stage)"
echo '{"not a stage' >"$brokenStage/maps/tutorial.json"
noMusic="$(broken music)"
rm -f "$noMusic"/MusicData/tutorial_*

run=("$app" --headless --seed 1 --data-dir "$work/data")
preview=("${run[@]}" --scene StagePreview)
# Without --scene the game plays the tutorial (by itself when headless) to its result.
expect "the play's last frame is kept" 0 "result: song=tutorial" -- "${run[@]}" --screenshot "$work/end.png"
if ! head -c 8 "$work/end.png" 2>/dev/null | grep -q PNG; then
  echo "FAILED: no picture of a play that ended with its song"
  failed=1
fi
expect "the preview's last frame is kept" 0 "song ended" -- "${preview[@]}" --screenshot "$work/preview.png"
expect "screenshot into a folder" 1 "it is a folder" -- "${run[@]}" --frames 3 --scene Start --screenshot "$work"
expect "screenshot into a missing folder" 1 "does not exist" -- "${run[@]}" --frames 3 --screenshot "$work/none/shot.png"
expect "screenshot without a name" 2 "--screenshot needs a file name" -- "${run[@]}" --screenshot ""
expect "unknown scene" 2 "no scene named \"Nowhere\"" -- "${run[@]}" --scene Nowhere
expect "no catalogue" 1 "no song \"tutorial\" in the catalogue" -- env STARCUE_RESOURCES_DIR="$work/empty" "${run[@]}"
expect "no catalogue, preview" 1 "cannot play the song" -- env STARCUE_RESOURCES_DIR="$work/empty" "${preview[@]}"
expect "broken stage" 1 "Map is not found from downloaded asset tutorial" -- env STARCUE_RESOURCES_DIR="$brokenStage" "${run[@]}"
expect "broken stage, preview" 1 "the stage \"maps/tutorial\" could not be loaded" -- env STARCUE_RESOURCES_DIR="$brokenStage" "${preview[@]}"
expect "missing music" 1 "the audio of \"tutorial\" could not be loaded" -- env STARCUE_RESOURCES_DIR="$noMusic" "${run[@]}"
expect "missing music, preview" 1 "the music of \"tutorial\" could not be loaded" -- env STARCUE_RESOURCES_DIR="$noMusic" "${preview[@]}"
rm -rf "$work"
[ "$failed" -eq 0 ] && echo "exit status checks passed"
exit "$failed"
