#!/usr/bin/env bash
# window_test.sh GALLERY_WINDOW ZANDORIL: uses both programs through a real X server. The first
# prints what reaches its widgets, and each step waits for its line, however slow the machine is.
set -euo pipefail
gallery=$1 zandoril=$2
folder=$(mktemp -d)
log=$folder/log
app=
trap '[[ -z $app ]] || kill -KILL "$app"; cat "$log"; rm -rf "$folder"' EXIT

unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$folder SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
export SDL_AUDIODRIVER=absent

fail() { echo "FAILED: $*" >&2 && exit 1; }

# shellcheck source=window_steps.sh
source "$(dirname "$0")/window_steps.sh"

printed() { grep -qx -- "$1" "$log"; }

launch() {
  "$@" >"$log" 2>&1 &
  app=$!
  await find_window
}

quit_by() {
  kill "-$1" "$app"
  local status=0
  wait "$app" || status=$?
  app=
  ((status == 0)) || fail "status $status after SIG$1"
}

# Moves the pointer to where the program last said that the widget is.
point_at() {
  read -r _ x y < <(grep "^$1@ " "$log" | tail -n 1)
  xdotool mousemove --window "$window" "$x" "$y"
}

launch "$gallery" --size 960x540
await printed "screen 960x540"
xdotool windowfocus --sync "$window"

point_at play && xdotool click 1
await printed "clicked play"

point_at slider && xdotool mousedown 1 mousemove_relative 200 0 mouseup 1
await printed "slider 1"

point_at list && xdotool click 5
await printed "scrolled"

point_at name && xdotool click 1
await printed "editing"
xdotool type 'Ana 29x'
xdotool key BackSpace Return
await printed "name: Ana 29"

xdotool key Escape
await printed "back"

# A window manager minimises a window by unmapping it.
xdotool windowunmap "$window"
await printed "paused"
xdotool windowmap "$window"
await printed "resumed"

# At the old size nothing lies where this button is now.
xdotool windowsize "$window" 1200 900
await printed "screen 1200x900"
point_at settings && xdotool click 1
await printed "clicked settings"

quit_by TERM
printed "quit" || fail "the scene did not hear of the quit"
! grep -E 'warning|error' "$log" || fail "the log is not clean"

data=$folder/zandoril
identifier=$(<"$data/device-identifier")
[[ $(stat -c %a "$data/device-identifier") == 600 ]] || fail "others can read the identifier"

launch "$zandoril"
quit_by TERM
[[ $(<"$data/device-identifier") == "$identifier" ]] || fail "the identifier changed"
