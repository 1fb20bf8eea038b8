#!/usr/bin/env bash
# Installs what is missing, builds the designer optimised (the program
# only, no tests) and starts it. An optional argument names a project file
# to open.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
korvi_install_missing
korvi_build build-run Release korvi
exec build-run/app/korvi "$@"
