#!/usr/bin/env bash
# Fails when configuring the build again takes away, even for a moment, a link of the build tree's share through which
# running programs and tests read their templates and assets.
# Usage: ShareLinkTest.sh SOURCE_TREE
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/sources" "$work/moved"
link() {
    cmake -D original="$1" -D link="$work/templates" -P "$2/cmake/ShareLink.cmake"
}

link "$work/sources" "$1"
# A second name keeps the link's inode from being reused by one made anew.
ln --physical "$work/templates" "$work/held"
link "$work/sources" "$1"
[[ $(stat --format %i "$work/templates") == $(stat --format %i "$work/held") ]] || { echo "the link was made anew" >&2; exit 1; }
# Sources that have moved are followed.
link "$work/moved" "$1"
[[ $(readlink "$work/templates") == "$work/moved" ]]
