#!/usr/bin/env bash
# Builds everything once more with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-sanitize/ and runs every test there. Not part of every CI run: it
# takes several times longer than ./test.sh.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
korvi_install_missing
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -O1 -g"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE= \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-sanitize --parallel "${KORVI_JOBS:-$(nproc)}"
export QT_QPA_PLATFORM=offscreen
# Qt's own libraries are not instrumented; leaks inside them are not ours.
export ASAN_OPTIONS="detect_leaks=0"
export UBSAN_OPTIONS="print_stacktrace=1"
# Each test program runs all its tests in one go; any finding stops it with a report.
cd build-sanitize
for t in tests/tests_*; do
    [ -f "$t" ] && [ -x "$t" ] || continue
    echo "Under the sanitizers: $t"
    timeout 1800 "$t" --gtest_brief=1
done
