# Steps that the window tests share. The test defines `fail` and keeps the app's process id in
# `app`.

# Runs the command until it succeeds, for at most a minute, and fails once the app has ended.
await() {
  local deadline=$((SECONDS + 60))
  until "$@"; do
    ((SECONDS < deadline)) && kill -0 "$app" || "$@" || fail "$*"
    sleep 0.02
  done
}

find_window() { window=$(xdotool search --onlyvisible --name '^Zandoril$' 2>/dev/null); }
