#!/usr/bin/env bash
# LibreCAD opens every kind of sheet that the program writes of a real site whole: the program has
# given it the hatch patterns and fonts of the sheets, so it finds the pattern of every hatch and
# removes none of them. Run under a display of its own (scripts/with-display).
# Usage: librecad_sheets_test.sh BENCH SITE.KVR
set -euo pipefail
bench=$1
site=$2
command -v librecad >/dev/null && command -v xdotool >/dev/null || exit 77
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A home of its own in which the viewer has run once, so that the program gives it its files.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$XDG_CONFIG_HOME/LibreCAD"
printf '[Startup]\nFirstLoad=0\n' >"$XDG_CONFIG_HOME/LibreCAD/LibreCAD.conf"
"$bench" sections "$site" "$work/sheets" >/dev/null
"$bench" columns "$site" "$work/sheets" >/dev/null

failed=0
count=0
while IFS= read -r -d '' sheet; do
    count=$((count + 1))
    log=$work/viewer.log
    librecad "$sheet" 2>"$log" >/dev/null &
    viewer=$!
    # The window takes the drawing's name once the drawing is read and its hatches filled.
    name=$(basename "$sheet")
    opened=0
    for _ in $(seq 600); do
        if xdotool search --pid "$viewer" --name "$name" >/dev/null 2>&1; then
            opened=1
            break
        fi
        sleep 0.1
    done
    sleep 2
    kill "$viewer"
    wait "$viewer" 2>/dev/null || true
    if [ $opened = 0 ]; then
        echo "$name: the viewer showed no window of the drawing" >&2
        failed=1
    fi
    if grep -q "pattern: not found" "$log"; then
        echo "$name: $(grep -c 'pattern: not found' "$log") hatches without their pattern" >&2
        failed=1
    fi
done < <(find "$work/sheets" -name '*.dxf' -print0 | sort -z)
[ "$count" -gt 0 ] || { echo "no sheet was written" >&2; exit 1; }
[ -s "$HOME/.librecad/fonts/cipherstyle.lff" ] || { echo "the viewer got no fonts" >&2; exit 1; }
echo "$count sheets opened"
exit $failed
