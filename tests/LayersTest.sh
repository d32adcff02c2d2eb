#!/usr/bin/env bash
# Fails when a folder of src/, or its tests, includes a header of a folder below it in the layers of src/CMakeLists.txt.
# The libraries' links keep calls in order; this keeps the headers too, since every library sees the whole of src/.
# Usage: LayersTest.sh SOURCE_TREE
set -euo pipefail
cd "$1"

# layer PATH: sets REPLY to the layer of a path below src/ or tests/; empty for the tests that drive the whole app.
layer() {
    case $1 in
    engine/*) REPLY=0 ;;
    host/*) REPLY=1 ;;
    platform/*) REPLY=2 ;;
    framework/*) REPLY=3 ;;
    Game/Data/*) REPLY=4 ;;
    online/* | services/*) REPLY=5 ;;
    Game/InGame/* | Game/Bot/* | results/*) REPLY=6 ;;
    Game/Intro/* | Game/Settings/*) REPLY=7 ;;
    devtools/*) REPLY=8 ;;
    app/*) REPLY=9 ;;
    *) REPLY= ;;
    esac
}

breaches=0
while IFS=: read -r file line header; do
    header=${header#*\"}
    header=${header%%\"*}
    [[ -e src/$header && ! -e ${file%/*}/$header ]] || continue
    layer "${file#*/}"
    own=$REPLY
    layer "$header"
    used=$REPLY
    if [[ $own && $used && $used -gt $own ]]; then
        echo "$file:$line: includes $header, which lies in a later layer" >&2
        breaches=$((breaches + 1))
    fi
done < <(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src tests)
((breaches == 0))
