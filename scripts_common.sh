# Shared by test.sh and run.sh: installs what is missing and builds.
# Debian packages the build, the tests and the program need.
KORVI_PACKAGES="cmake g++ ninja-build pkg-config qt6-base-dev libqt6network6 libqt6gui6 qt6-image-formats-plugins libgtest-dev libgmock-dev fonts-dejavu-core libssl-dev qt6-base-private-dev locales qt6-translations-l10n"

korvi_install_missing() {
    local missing=""
    for p in $KORVI_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    local sudo=""
    [ "$(id -u)" != "0" ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}

# korvi_build DIR [BUILD_TYPE [TARGET]]: the tests build without
# optimisation (fast to compile), the program with it. Without a target
# everything is built, the test programs too.
korvi_build() {
    local dir="$1" type="${2:-}" target="${3:-}"
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" ${target:+--target "$target"}
}
