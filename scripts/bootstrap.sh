#!/usr/bin/env bash
# Installs every Debian package that the build, the app and the tests need.
# Idempotent: does nothing when everything is already installed.
set -euo pipefail

packages=(
    # toolchain
    g++ cmake ninja-build ccache pkg-config clang-format git
    # Qt 6 runtime and UI
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libsqlite3-dev qt6-svg-dev libgl-dev libxkbcommon-dev
    # stand-in servers for tests
    qt6-httpserver-dev qt6-websockets-dev
    # JSON, crypto
    nlohmann-json3-dev libsodium-dev libssl-dev openssl
    # one-time passwords, strength, QR codes, archives, spreadsheets, OS password check
    liboath-dev libzxcvbn-dev libqrencode-dev libzbar-dev libzip-dev libxlsxwriter-dev libpam0g-dev libpam-wrapper
    # fonts and icon glyphs
    fonts-open-sans fonts-dejavu-core fonts-material-design-icons-iconfont
    # tests and benchmarks
    libgtest-dev libgmock-dev libbenchmark-dev
    # the demo's smoke check: reads the registry, runs with loopback as its only network
    sqlite3 iproute2 util-linux
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "bootstrap: installing ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
