#!/usr/bin/env bash
# Installs, on Debian 12, what building, testing and running the application need.
# Only missing packages are installed; works as root or through sudo.
set -euo pipefail

# The window's X11 platform (libqxcb) and its xcb libraries come with qt6-base-dev's libqt6gui6;
# libfontconfig-dev lets the start read the font configuration early; ca-certificates lets the sync
# trust the site's HTTPS certificate, and libssl3 is what Qt's OpenSSL TLS plugin (in libqt6network6)
# loads for every HTTPS download; the CJK font renders the Chinese text.
packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libicu-dev fontconfig libfontconfig-dev
    ca-certificates libssl3
    fonts-noto-cjk fonts-quicksand
    xvfb xauth
    clang libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "setup: need root or sudo to install: ${missing[*]}" >&2
    exit 1
fi

echo "setup: installing ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
