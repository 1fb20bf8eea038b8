#!/usr/bin/env bash
# Builds the designer as run.sh does and makes it a program of the user's
# desktop, without root: a menu entry with the program's icon that also
# opens .kvi files, all below ~/.local/share (or $XDG_DATA_HOME), and the
# entry as the default for .kvi files in ~/.config/mimeapps.list (or
# $XDG_CONFIG_HOME). With --remove it takes all that out again. The program
# itself writes and removes the files and refreshes the desktop's file-type
# and entry databases where their tools are installed.
set -euo pipefail
cd "$(dirname "$0")"
case "${1:-}" in
    "") action=--install-desktop ;;
    --remove) action=--uninstall-desktop ;;
    *) echo "Aufruf: $0 [--remove]" >&2; exit 2 ;;
esac
. ./scripts_common.sh
korvi_install_missing
korvi_build build-run Release korvi
build-run/app/korvi "$action"
