# shellcheck shell=bash
# A private desktop, Xvfb with Openbox, and the means to work it from outside as a person would.
# Everything started here is ended when the calling script exits.

scratch=$(mktemp -d)
started=()

stop_desktop() {
    local index
    for ((index = ${#started[@]} - 1; index >= 0; index--)); do
        kill "${started[index]}" 2>/dev/null || true
        wait "${started[index]}" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap stop_desktop EXIT

background() {
    "$@" &
    started+=($!)
}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually COMMAND...: polls until the command succeeds.
eventually() {
    local deadline=$((SECONDS + 30))
    until "$@" >/dev/null; do
        ((SECONDS < deadline)) || fail "line ${BASH_LINENO[-2]}: never came true: $*"
        sleep 0.05
    done
}

# start_desktop WIDTHxHEIGHT
start_desktop() {
    unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP "${!QT_@}"
    mkdir --mode 700 "$scratch/user"
    export XDG_{RUNTIME_DIR,CONFIG_HOME,CACHE_HOME}="$scratch/user"
    export LC_ALL=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=disabled:
    background Xvfb -displayfd 3 -screen 0 "$1x24" -dpi 96 -nolisten tcp -noreset \
        3>"$scratch/display" 2>"$scratch/xvfb.log"
    eventually test -s "$scratch/display"
    DISPLAY=:$(<"$scratch/display")
    export DISPLAY
    background openbox --startup "touch $scratch/managed" &>"$scratch/openbox.log"
    eventually test -e "$scratch/managed"
}

# Two windows share a caption, so each is known by the size of its client area, in pixels.
declare -A sizes=([home]=163x358 [automatic]=715x550 [creative]=771x625 [jargon]=715x487
    [help]=545x425 [about]=366x552 [contact]=301x189)

# The windows that the window manager holds, from the lowest up, as "ID WIDTHxHEIGHT" lines.
managed_windows() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*'); do
        echo "$((id)) $(xdotool getwindowgeometry "$id" 2>/dev/null | sed -n 's/.*Geometry: //p')"
    done
}

window() {
    managed_windows | sed -n "s/ ${sizes[$1]}\$//p" | grep .
}

# shown NAME...: these windows are open, each once, and no other.
shown() {
    local name
    [[ $(managed_windows | cut -d' ' -f2 | sort) == "$(for name; do echo "${sizes[$name]}"; done | sort)" ]]
}

active() {
    [[ $(xdotool getactivewindow 2>/dev/null) == "$(window "$1")" ]]
}

activate() {
    eventually window "$1"
    xdotool windowactivate "$(window "$1")"
    eventually active "$1"
}

# click WINDOW X Y
click() {
    activate "$1"
    xdotool mousemove --window "$(window "$1")" "$2" "$3" click 1
}

# press WINDOW ROLE: clicks a button in the bar of a generator window.
press() {
    local -A places=([generate]=0 [print]=1 [copy]=2 [home]=3 [help]=4 [about]=5 [contact]=6 [quit]=7)
    local -A heights=([automatic]=496 [creative]=520 [jargon]=440)
    local pitch=88
    [[ $1 != creative ]] || pitch=96
    click "$1" $((44 + pitch * ${places[$2]})) "${heights[$1]}"
}

# choose MODE: picks a mode in the home window and starts it.
choose() {
    local -A heights=([automatic]=40 [creative]=80 [jargon]=112)
    click home 14 "${heights[$1]}"
    click home 76 172
    eventually shown "$1"
}
