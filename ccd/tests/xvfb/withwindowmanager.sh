#!/usr/bin/env bash
# Runs a program on a virtual X screen of 2048 × 1536 (the size the
# spectrometer's window is laid out for) with a window manager, so that a
# window shown maximised fills the screen as on a desktop.
# Usage: withwindowmanager.sh <program> [arguments...]
set -euo pipefail
if [ "${1:-}" != "--inner" ]; then
  exec "$(dirname "$0")/../../../tools/testing/xvfb-run.sh" -s "-screen 0 2048x1536x24" -w "$0" --inner "$@"
fi
shift
work=$(mktemp -d)
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
chmod 700 "$work"
trap 'rm -rf "$work"' EXIT
"$@"
