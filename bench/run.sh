#!/usr/bin/env bash
# Builds the program and prints the time, memory and disk space of some typical runs.
# Usage: bench/run.sh [folder with lobes640.obj, lobes10240.obj and testTorus.obj]
# The runs take place in a temporary folder, and the largest needs 5 GB there.
set -euo pipefail
meshes=$(realpath "${1:-$(dirname "$0")/../inputMeshes}")
source "$(dirname "$0")/../scripts/common.sh"

install_packages
build_program >/dev/null
program=$PWD/build/loopsampler

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
ln -s "$meshes" inputMeshes

row() {
    printf '%-38s %8s %8s %12s %8s %8s\n' "$@"
}

# Runs the program with the given arguments, on whatever earlier runs have left.
measure() {
    local wall user system kilobytes balls
    touch started
    command time -o usage -f '%e %U %S %M' "$program" "$@" >console
    read -r wall user system kilobytes <usage
    balls=$(sed -n 's/.* for \([0-9]*\) spheres.*/\1/p' console)
    row "$*" "$wall" \
        "$(awk "BEGIN { printf \"%.2f\", $user + $system }")" \
        "$(awk -v n="$balls" "BEGIN { print n ? int(($user + $system) / n * 1e6) : \"-\" }")" \
        $((kilobytes * 1024 / 1000000)) \
        "$(find . -type f -newer started -printf '%s\n' | awk '{ s += $1 } END { print int(s / 1e6) }')"
}

measure_afresh() {
    rm -rf outputMeshes
    measure "$@"
}

echo "On $(nproc) cores:"
row run "wall s" "CPU s" "CPU us/ball" "peak MB" "disk MB"
measure_afresh axis lobes640.obj 4 8 2 6
measure sampling lobes640.obj 4 8 2 6 0.25
measure analysis lobes640.obj 4 8 2 6 4
measure_afresh axis lobes640.obj 4 8 1 6
measure_afresh axis testTorus.obj 4 8 2 6
measure_afresh axis testTorus.obj 4 8 1 6
measure_afresh axis lobes10240.obj 4 8 2 6
