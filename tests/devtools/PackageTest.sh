#!/usr/bin/env bash
# Installs the game, or has gostop-build package it, and plays what comes out from another folder.
# Usage: PackageTest.sh install|package BUILD_TREE
set -euxo pipefail

tree=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The driver has no data of its own here, so it plays with what has been installed beside it.
expect_playable() {
    local prefix=$1 steps
    cp "$tree/bin/gostop-drive" "$prefix/bin"
    steps='click agreeAll\nwait 400\nclick start\nwait 400\nclick guestLogin\nwait 3000\n'
    [[ ${2:-} ]] && steps+='click goToGame\n'
    printf '%b' "$steps" 'wait 3000\nlook\n' | "$prefix/bin/gostop-drive" --data-dir data "${@:2}" >answers
    grep -q '"scene":"InGameUI".*"errors":\[\]' answers
}

if [[ $1 == install ]]; then
    cmake --install "$tree" --prefix first >/dev/null
    mv first moved
    [[ $(ls moved/bin) == gostop && -z $(find moved -ipath '*devtools*' -o -name '*.cpp') ]]
    [[ -f moved/share/applications/gostop.desktop && -f moved/share/icons/hicolor/scalable/apps/gostop.svg ]]
    moved/bin/gostop --version
    expect_playable moved
else
    "$tree/bin/gostop-build" -executeMethod Build.BatchBuildPC -build QA -store GOOGLE_PLAY -server QA -project Maple \
        -logFile log
    grep -q '^outputDir QA/Windows' log
    package=$(echo QA/Windows/*)
    dpkg-deb --field "$package" Depends | grep qml6-module-qtquick | grep -q libqt6quick6
    dpkg-deb --extract "$package" root
    grep -qx 'Exec=gostop-maple' root/usr/share/applications/example.gostop.maple.desktop
    grep -q '"serverType" *: "QA"' root/usr/share/gostop/assets/Environment/ZPH_Environment.json
    [[ $(root/usr/bin/gostop-maple --version) == 'gostop-dev '* ]]
    expect_playable root/usr --dev --edition Maple
fi
