#!/usr/bin/env bash
# Installs every Debian package the build, the tests, the simulators and the demo need.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang-format clang-tidy
  clang libclang-rt-dev # the fuzz targets (scripts/fuzz.sh): clang and its libFuzzer runtime
  libgtest-dev libgmock-dev libbenchmark-dev
  libcurl4-openssl-dev libssl-dev openssl ca-certificates
  nlohmann-json3-dev libasio-dev libfmt-dev libpugixml-dev libcpp-httplib-dev
  libpq-dev postgresql postgresql-client
  qt6-base-dev qt6-qpa-plugins fonts-dejavu-core
  python3 procps util-linux
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
