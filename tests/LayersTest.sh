#!/usr/bin/env bash
# Fails when a folder of src/, or its tests, includes a header of a folder below it in the layers of src/CMakeLists.txt.
# The libraries' links keep calls in order; this keeps the headers too, since every library sees the whole of src/.
# Usage: LayersTest.sh SOURCE_TREE
set -euo pipefail
cd "$1"

# The layers, in the order of the libraries there: folder -> number.
declare -A layers
number=0
while read -r library; do
    folders=${library#*FOLDERS }
    for folder in ${folders%% USES*}; do
        layers[$folder]=$number
    done
    number=$((number + 1))
done < <(grep '^gostop_library(.*FOLDERS' src/CMakeLists.txt)

# layer PATH: sets REPLY to the layer of a path below src/ or tests/; empty for the tests that drive the whole app.
layer() {
    local folder
    REPLY=
    for folder in "${!layers[@]}"; do
        [[ $1 != "$folder"/* ]] || REPLY=${layers[$folder]}
    done
}

breaches=0
for folder in src/*/ src/Game/*/; do
    folder=${folder#src/}
    layer "$folder"
    if [[ ! $REPLY && $folder != Game/ ]]; then
        echo "src/$folder belongs to no library of src/CMakeLists.txt" >&2
        breaches=$((breaches + 1))
    fi
done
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
