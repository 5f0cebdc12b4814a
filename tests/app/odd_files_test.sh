#!/usr/bin/env bash
# odd_files_test.sh ZANDORIL: the app starts, and plays, on a data folder whose files are not files
# (FIFOs, a folder) or hold what it never wrote, and beside assets of which some are FIFOs. Each
# would be refused as a damaged file is, and none may make the app wait: a FIFO blocks whoever
# opens it until someone writes to it.
set -euo pipefail
folder=$(mktemp -d)
log=$folder/log
app=
trap '[[ -z $app ]] || kill -KILL "$app"; rm -rf "$folder"' EXIT

# A copy of the program, which finds its assets beside its own folder: the staged ones, but for a
# font and a sound that the lobby needs at once.
assets=$(realpath "$(dirname "$1")/../assets")
mkdir -p "$folder/program/bin" "$folder/program/assets"
cp "$1" "$folder/program/bin/"
zandoril=$folder/program/bin/$(basename "$1")
ln -s "$assets"/* "$folder/program/assets/"
for kind in fonts sounds; do
  rm "$folder/program/assets/$kind"
  mkdir "$folder/program/assets/$kind"
  ln -s "$assets/$kind"/* "$folder/program/assets/$kind/"
done
for asset in fonts/NotoSans-Regular.ttf sounds/theme.wav; do
  rm "$folder/program/assets/$asset"
  mkfifo "$folder/program/assets/$asset"
done

unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 SDL_AUDIODRIVER=absent

fail() { cat "$log" && echo "FAILED with $case: $*" >&2 && exit 1; }

# shellcheck source=window_steps.sh
source "$(dirname "$0")/window_steps.sh"

is_regular() { [[ -f $data/$1 && ! -p $data/$1 ]]; }

# Pixels of the 1280x720 window: Play Offline in the lobby, then New Game. A loaded machine may
# show the window before the lobby takes taps, so they are made again until the deal writes the deck.
play_offline() {
  local deadline=$((SECONDS + 60))
  until is_regular com.quarnel.cardgames.deck; do
    ((SECONDS < deadline)) && kill -0 "$app" || fail "no deal"
    for place in 275,530 640,312; do
      xdotool mousemove --window "$window" "${place%,*}" "${place#*,}" click 1 sleep 1
    done
  done
}

quit() {
  kill -TERM "$app"
  local status=0
  wait "$app" || status=$?
  app=
  ((status == 0)) || fail "status $status after SIGTERM"
}

for case in folder fifo binary; do
  data=$folder/$case
  mkdir -p "$data"
  for name in .probe preferences.json serverconfig remoteConfig.json com.quarnel.cardgames.deck; do
    mkfifo "$data/$name"
  done
  case $case in
    folder) mkdir -p "$data/device-identifier/inside" ;;
    fifo) mkfifo "$data/device-identifier" ;;
    binary) head -c 3000000 /dev/urandom >"$data/device-identifier" ;;
  esac

  "$zandoril" --data-dir "$data" >"$log" 2>&1 &
  app=$!
  await find_window
  xdotool windowfocus --sync "$window"
  play_offline
  quit

  grep -q "device identifier is not one that this app makes" "$log" || fail "no word of the identifier"
  grep -q "Damaged preferences were set aside" "$log" || fail "no word of the preferences"
  grep -q "Ignoring the deck file" "$log" || fail "no word of the deck"
  grep -q "NotoSans-Regular.ttf: not a regular file" "$log" || fail "no word of the font"
  grep -q "theme.wav: not a regular file" "$log" || fail "no word of the sound"
  [[ $(<"$data/device-identifier") =~ ^[0-9a-f]{32}$ ]] || fail "the identifier was not replaced"
  is_regular preferences.json || fail "the preferences were not written"
done

case="a FIFO as the configuration file"
mkfifo "$folder/configuration.json"
status=0
timeout 20 "$zandoril" --config "$folder/configuration.json" --data-dir "$folder/fifo" >"$log" 2>&1 ||
  status=$?
((status == 1)) && grep -q "configuration.json: not a regular file" "$log" || fail "status $status"
