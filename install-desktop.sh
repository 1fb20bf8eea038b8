#!/usr/bin/env bash
# Builds the designer as run.sh does and makes it a program of the user's
# desktop, without root: a menu entry with the program's icon that also
# opens .kvi files, all below ~/.local/share (or $XDG_DATA_HOME).
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
korvi_install_missing
korvi_build build-run Release korvi
build-run/app/korvi --install-desktop
data="${XDG_DATA_HOME:-$HOME/.local/share}"
# The desktop learns the new file type and entry; the tools come with the
# desktop (shared-mime-info, desktop-file-utils, xdg-utils) and are skipped
# where missing.
if command -v update-mime-database >/dev/null; then update-mime-database "$data/mime"; fi
if command -v update-desktop-database >/dev/null; then update-desktop-database "$data/applications"; fi
if command -v xdg-mime >/dev/null; then xdg-mime default korvi.desktop application/x-korvi-project || true; fi
