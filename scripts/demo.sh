#!/usr/bin/env bash
# Installs what is missing, builds the program and samples a small mesh.
set -euo pipefail
source "$(dirname "$0")/common.sh"

install_packages
build_program
build/loopsampler sampling lobes160.obj 4 8 2 6 0.5
