#!/usr/bin/env bash
# Sets up, builds and starts the application's window on the desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ]; then
    echo "run: no X display (DISPLAY is not set); start it from a desktop session (X11, or Wayland with XWayland)" >&2
    exit 1
fi
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default --target zandrivel-information
# The window draws its own title bar; the X11 platform moves and resizes it for us, also under XWayland.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-xcb}"
exec ./build/ZandrivelInformation/zandrivel-information "$@"
