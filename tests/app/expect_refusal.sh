#!/usr/bin/env bash
# expect_refusal.sh PATTERN COMMAND...: run with no display and an empty home, the command must exit
# with status 1 and print exactly one line, which matches the pattern.
pattern=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_DATA_HOME HOME="$home" "${@:2}" 2>&1)
status=$?
echo "status $status: $output"
[[ $status == 1 && $output != *$'\n'* && $output =~ ^zandoril:\ .*$pattern ]]
