#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
korvi_install_missing
korvi_build build
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 300

# Once more under a German system locale (the C library then writes numbers
# with a comma). Each test program runs all its tests in one go, which takes
# little time. Configuring makes the locale in build/locale when localedef is there.
locpath=""
[ -f locale/de_DE.UTF-8/LC_NUMERIC ] && locpath="$PWD/locale"
if [ -z "$locpath" ] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    echo "No German locale available: the run under it is skipped." >&2
    exit 0
fi
for t in tests/tests_*; do
    [ -f "$t" ] && [ -x "$t" ] || continue
    echo "Under a German locale: $t"
    env ${locpath:+LOCPATH="$locpath"} LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 timeout 900 "$t" --gtest_brief=1
done
