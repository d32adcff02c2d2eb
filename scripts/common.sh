# shellcheck shell=bash
# What the scripts share: installing packages, configuring and building. Source it; it does not change directory.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 2
}

# packages_for JOB...: the packages that packages.txt lists for these jobs, one a line.
packages_for() {
    awk -v jobs=" $* " 'NF && index(jobs, " " $1 " ") { for (i = 2; i <= NF; i++) print $i }' \
        "$root/scripts/packages.txt"
}

is_debian_12() {
    grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

is_installed() {
    [[ $(dpkg-query --show --showformat '${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        fail "there is no sudo here; run this as root first: $*"
    fi
}

# install_packages JOB...: installs what is missing on Debian 12. Elsewhere the packages have other names, so they
# are only listed, and only if the script goes on to fail.
install_packages() {
    local packages package missing=()
    mapfile -t packages < <(packages_for "$@")
    if ! is_debian_12; then
        needed="This needs your system's equivalents of these Debian 12 packages: ${packages[*]}"
        trap '(($? == 0)) || fold -s -w 100 <<<"$needed" >&2' EXIT
        return
    fi
    for package in "${packages[@]}"; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    as_root apt-get update -qq >&2 || echo "The package lists could not be updated; trying with the old ones." >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET [CMAKE OPTION...]
configure() {
    if [[ -z ${CXX:-} ]] && command -v clang++-16 >/dev/null; then
        export CXX=clang++-16
    fi
    cmake -S "$root" --log-level=WARNING --preset "$@" >/dev/null
}

# build_all PRESET: the game, its tools and the tests.
build_all() {
    install_packages game tests package
    configure "$1" -DBUILD_TESTING=ON
    cmake --build "$root/build/$1"
}
