#!/usr/bin/env bash
# Installs what is missing, builds optimised into build-bench/ and runs the
# load, save and generate benchmark. Arguments go to the benchmark
# (for example --sizes 100,1000 --reps 3).
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
# Qt's form loader and uic are the benchmark's yardstick.
KORVI_PACKAGES="$KORVI_PACKAGES qt6-tools-dev qt6-base-dev-tools"
korvi_install_missing
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVI_BENCH=ON >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target korvi_bench
export QT_QPA_PLATFORM=offscreen
exec build-bench/bench/korvi_bench "$@"
