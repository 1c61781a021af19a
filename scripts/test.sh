#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests.
# Usage: scripts/test.sh [release|sanitize]
set -euo pipefail
source "$(dirname "$0")/common.sh"

preset=${1:-release}
install_packages
cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$(build_jobs)"
ctest --preset "$preset" --parallel "$(nproc)"
