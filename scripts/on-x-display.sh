#!/usr/bin/env bash
# Runs a command on a display of its own with a window manager, as a
# user's desktop shows the program's windows: a virtual X server (Xvfb)
# with openbox, both ended with the command. The command's exit status is
# the script's.
#   scripts/on-x-display.sh build/tests/app_tests --gtest_filter='FrameArrangementPath.*'
set -euo pipefail
work=$(mktemp -d)
server="" manager=""
cleanup() {
  [[ -n "$manager" ]] && kill "$manager" 2>/dev/null
  [[ -n "$server" ]] && kill "$server" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number once it listens.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
read -r -t 30 number <"$work/display" || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$number"

# openbox runs its start-up command once it manages the screen.
openbox --startup "touch $work/managed" >"$work/openbox.log" 2>&1 &
manager=$!
for _ in $(seq 300); do
  [[ -e "$work/managed" ]] && break
  sleep 0.1
done
[[ -e "$work/managed" ]] || { cat "$work/openbox.log" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$@"
