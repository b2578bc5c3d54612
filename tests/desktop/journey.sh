# shellcheck shell=bash
# One person's way through the real program, with a real pointer, keyboard, clipboard and print
# queue. The script that reads this file says how to `launch` the program, how to read what is
# `pasted`, how to turn a spooled job into a PDF (`as_pdf`), and which paper follows the first one
# in the printer (`second_paper`).

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/desktop.sh"

step() { echo "- $*"; }
not() { ! "$@"; }

start_print_server() {
    local cups=$scratch/cups
    mkdir -p "$cups"/{spool,cache,state}
    chmod a+x "$scratch" # the server's helpers do not run as root
    export CUPS_SERVER=$cups/socket PATH=$PATH:/usr/sbin
    unset PRINTER LPDEST
    printf '%s\n' "Listen $CUPS_SERVER" 'PreserveJobFiles Yes' 'Browsing No' \
        '<Policy default>' '<Limit All>' 'Order deny,allow' '</Limit>' '</Policy>' >"$cups/cupsd.conf"
    printf '%s\n' 'FileDevice Yes' "ServerRoot $cups" "RequestRoot $cups/spool" "CacheDir $cups/cache" \
        "StateDir $cups/state" "Printcap $cups/printcap" {Access,Error,Page}Log" $cups/log" >"$cups/files.conf"
    background cupsd -f -c "$cups/cupsd.conf" -s "$cups/files.conf"
    eventually test -S "$CUPS_SERVER"
    lpadmin -p paper -E -v file:///dev/null -m drv:///sample.drv/generic.ppd -o PageSize=Letter \
        2> >(grep -v deprecated >&2)
}

start_browser() {
    mkdir "$scratch/bin"
    # shellcheck disable=SC2016 # for the stand-in to expand; Wine adds a final slash
    printf '#!/bin/sh\necho "${1%%/}" >>%s\n' "$scratch/pages" >"$scratch/bin/xdg-open"
    chmod +x "$scratch/bin/xdg-open"
    export PATH=$scratch/bin:$PATH
    : >"$scratch/pages"
}

start_program() {
    background launch -qwindowgeometry 300x300 # which Qt would obey, resizing the home window
    program=$!
    eventually shown home
}

ends_well() {
    eventually not test -e "/proc/$program"
    wait "$program" || fail "the program ended with status $?"
}

opened() { [[ $(xargs <"$scratch/pages") == "$*" ]]; }
place_of() { xwininfo -id "$(window "$1")" | awk '/Absolute/ { print $NF }' | xargs; }
placed() { [[ $(place_of "$1") == "${*:2}" ]]; }
clipboard_matches() { [[ $(pasted) =~ $1 ]]; }
clipboard_is() { [[ $(pasted) == "$1" ]]; }
put_on_clipboard() { xclip -selection clipboard &>/dev/null; }

close() {
    activate "$1"
    xdotool key alt+F4
}

# printed JOB PAPER TEXT: waits for the job, leaves it as job.pdf, and checks that it holds the whole
# text on that paper.
printed() {
    local -A sheets=([Letter]='612 x 792' [A5]='420 x 595')
    local job sheet=${sheets[$2]}
    job=$(printf '%s/cups/spool/d%05d-001' "$scratch" "$1")
    eventually test -s "$job"
    as_pdf "$job" "$scratch/job.pdf"
    [[ $(pdfinfo "$scratch/job.pdf") == *" $sheet pts"* ]] || fail "job $1 is not on $2 paper"
    # Only what lies on the sheet counts, read from the top down: pages printed over one another
    # come out shuffled. Wine's driver names the hyphen's glyph a soft hyphen.
    cmp <(pdftotext -layout -W "${sheet% x *}" -H "${sheet#* x }" "$scratch/job.pdf" - |
        sed 's/\xC2\xAD/-/g' | tr -d '[:space:]') <(tr -d '[:space:]' <<<"$3") ||
        fail "job $1 does not hold: $3"
}

closing_the_first_window() {
    step "the home window opens at its place, follows its link, and ends the program when closed"
    start_program
    eventually placed home 412 310
    click home 60 336
    eventually opened http://www.example.org
    close home
    ends_well
}

writing_a_letter() {
    step "a letter is generated, edited and copied"
    choose automatic
    eventually placed automatic 158 111
    press automatic generate
    click automatic 600 440
    xdotool key ctrl+End type ' P-S'
    press automatic copy
    local line=$'[^\r\n]+' end=$'\r\n'
    eventually clipboard_matches "^Espèce de $line$end$line ! ${end}Va $line ! ${end}Signé : Ton $line\\. P-S\$"
    letter=$(pasted)
}

printing_the_letter() {
    step "the letter is printed in Times, 50 points inside the printable area"
    press automatic print
    printed 1 Letter "$letter"
    pdffonts "$scratch/job.pdf" | grep -qE 'Times|LiberationSerif' || fail "wrong font"
    # This printer leaves 12 points unprinted at each edge.
    pdftotext -bbox "$scratch/job.pdf" - | awk -F'"' '
        />(Espèce|Va|Signé)</ { lines++; if ($2 < 61 || $2 > 63) wrong = $0 }
        />Espèce</ && ($4 < 60 || $4 > 65 || $8 - $4 < 9 || $8 - $4 > 12) { wrong = $0 }
        END { print wrong; exit wrong || lines != 3 }' >"$scratch/wrong" ||
        fail "wrong margin or size: $(<"$scratch/wrong")"

    step "a long text with a word wider than the page is printed whole, on $second_paper paper"
    lpadmin -p paper -o PageSize="$second_paper"
    local long
    long=$(seq --separator ' ' 3000; seq --separator x 500; seq 100)
    press automatic home
    choose creative
    put_on_clipboard <<<"$long"
    eventually clipboard_matches '^1 2 3'
    click creative 300 430
    xdotool key ctrl+v
    press creative print
    printed 2 "$second_paper" "$long"
}

changing_modes() {
    step "the jargon window generates, and cannot be closed"
    press creative home
    choose jargon
    close jargon
    press jargon generate
    press jargon copy
    eventually clipboard_matches $'^[A-Z][^\r\n]+\r\n[^\r\n]+\\.$'

    step "a window that was hidden comes back where it was, with its text"
    press jargon home
    choose automatic
    eventually placed automatic 158 111
    press automatic copy
    eventually clipboard_is "$letter"
}

reading_about_it() {
    step "help hides and returns where it was moved to, and leads to the credits and their links"
    press automatic help
    activate help
    local place
    place=$(place_of help)
    xdotool windowmove "$(window help)" 50 60
    eventually not placed help "$place"
    place=$(place_of help)
    xdotool key alt+o
    eventually shown automatic
    press automatic help
    activate help
    eventually placed help "$place"
    xdotool key alt+c
    : >"$scratch/pages"
    click about 100 226
    eventually opened http://www.example.net
    click about 40 528
    eventually opened http://www.example.net http://www.example.com
    close about
    close help

    step "the contact window is restored when it is asked for again"
    press automatic contact
    activate contact
    xdotool windowminimize --sync "$(window contact)"
    press automatic contact
    eventually active contact
    xdotool key ctrl+a ctrl+c
    eventually clipboard_matches $'^Pour me contacter:-E-mail: \r\n-'
    eventually shown automatic contact
}

quitting() {
    step "quitting ends the program and leaves the copied text to be pasted"
    press automatic copy
    press automatic quit
    ends_well
    eventually clipboard_is "$letter"
}

journey() {
    lpadmin -d paper
    closing_the_first_window
    start_program
    writing_a_letter
    printing_the_letter
    changing_modes
    reading_about_it
    quitting
}

start_desktop 1024x768
start_print_server
start_browser
