#!/usr/bin/env bash
# The real game in a real window, with the real server: from an empty folder through registration to the main menu.
# usage: executable_test.sh BUILD_FOLDER
set -euo pipefail
build=$(readlink -f "$1")
tools=$(dirname "$(readlink -f "$0")")/../tools
[[ -n ${UNDER_XVFB:-} ]] || UNDER_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 2000x1200x24 -fp built-ins' "$0" "$@"

export XDG_DATA_HOME SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8
XDG_DATA_HOME=$(mktemp -d)
log=$XDG_DATA_HOME/log
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$XDG_DATA_HOME"' EXIT

fail() {
    cat "$log"
    echo "FAILED: $1" >&2
    exit 1
}

await() {
    for _ in {1..600}; do
        grep -qF "$1" "$log" && return
        sleep 0.1
    done
    fail "the game never logged \"$1\""
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.5; }

# Whether the window's bottom row, as the X server shows it, holds a picture: the street beneath the main menu is never
# one colour throughout, as a frame placed as in a buffer of another height leaves it.
bottom_is_drawn() {
    xwd -silent -id "$window" | python3 -c '
import struct, sys
d = sys.stdin.buffer.read()
header, width, height, line, colours = (struct.unpack(">I", d[o : o + 4])[0] for o in (0, 16, 20, 48, 76))
row = d[header + 12 * colours + (height - 1) * line :][:line]
step = line // width
sys.exit(len({row[x * step : x * step + 3] for x in range(width)}) < 3)'
}

for fault in "KIVOR_WINDOW_SIZE=small:window_size" "DISPLAY=:no display"; do
    env -u WAYLAND_DISPLAY "${fault%:*}" "$build/kivor" >"$log" 2>&1 && fail "it started with ${fault%:*}"
    grep -q "^kivor: .*${fault#*:}" "$log" || fail "it did not explain ${fault%:*}"
done

# Where the player's folder cannot be made, it starts all the same and says that it cannot save; asked to end, it ends
# and says what it could not save.
touch "$XDG_DATA_HOME/file"
XDG_DATA_HOME=$XDG_DATA_HOME/file "$build/kivor" >"$log" 2>&1 &
await "Создаем нового игрока"
window=$(xdotool search --sync --onlyvisible --class kivor)
xdotool windowfocus "$window"
click 500 478
await "Cannot make the folder"
kill -0 $! || fail "it did not go on without its folder"
kill $!
wait $! || true
grep -q "The game ends, and nothing of this career could be saved" "$log" || fail "it did not say what was lost"

"$tools/with-private-server" "$build/kivor-server" "$build/kivor" >"$log" 2>&1 &
await "Создаем нового игрока"
window=$(xdotool search --onlyvisible --class kivor)
xdotool windowfocus "$window"
click 660 365
xdotool key ctrl+a type Robot
click 500 478
await "Регистрация: Robot прошла успешно."
await "Action: save"
# The main menu asks for an interstitial when it shows, and by default there is none.
await "Ad failed to load"
! grep -q "Не удалось подключиться" "$log" || fail "it did not reach its server"
# A window that keeps its pixels between frames is drawn into at its new size once it has been resized, both ways.
xdotool windowmove "$window" 0 0
for size in "1920 1080" "1000 730"; do
    xdotool windowsize "$window" $size
    await "WidthStage: ${size% *}"
    sleep 1
    kill -0 "$(pgrep -f "^$build/kivor$" | head -1)" 2>/dev/null || fail "it ended when the window became ${size/ /x}"
    bottom_is_drawn || fail "the window was not drawn whole at ${size/ /x}"
done
[[ -s $XDG_DATA_HOME/kivor/sst.vemt ]] || fail "there is no save"
# A second copy says that the first one holds the career, and leaves the save alone.
save=$(md5sum <"$XDG_DATA_HOME/kivor/sst.vemt")
SDL_VIDEODRIVER=dummy "$build/kivor" >"$log.second" 2>&1 && fail "a second copy started"
grep -q "^kivor: Кивор уже открыт" "$log.second" || fail "the second copy did not say why"
[[ $(md5sum <"$XDG_DATA_HOME/kivor/sst.vemt") == "$save" ]] || fail "the second copy wrote the save"
# The server has no fonts for the system's message box, so a second copy says the same in a window of its own, whose
# button closes it.
"$build/kivor" >"$log.second" 2>&1 &
second=$!
own=
for _ in {1..100}; do
    own=$(xdotool search --onlyvisible --pid "$second" 2>/dev/null | head -1) && break
    sleep 0.1
done
[[ -n $own ]] || fail "the second copy showed no window of its own"
sleep 1
xdotool mousemove --window "$own" 240 160 click 1
for _ in {1..50}; do
    kill -0 "$second" 2>/dev/null || break
    sleep 0.1
done
! kill -0 "$second" 2>/dev/null || fail "the second copy's button did not close its window"
! wait "$second" || fail "a second copy ended as if it had played"
grep -q "^Cannot show a message" "$log.second" || fail "the second copy did not try the system's box first"
echo "The executable went from an empty folder to the main menu."
