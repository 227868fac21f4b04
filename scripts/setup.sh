#!/usr/bin/env bash
# Installs what Storiola needs to build, run and test on Debian 12, only what is missing,
# so that a second run is quick. Safe to run again.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache lld
  qtbase5-dev libqt5webkit5-dev libqt5xmlpatterns5-dev libqt5svg5-dev
  qt5-image-formats-plugins qttools5-dev-tools
  libopencv-imgproc-dev libopencv-imgcodecs-dev libminizip-dev liblog4cxx-dev
  tesseract-ocr tesseract-ocr-eng poppler-utils libtiff-tools
  xvfb xauth fonts-dejavu-core epubcheck imagemagick
  nodejs npm
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done

# Node and npm may come from elsewhere than Debian; take them as present when they run.
if command -v node >/dev/null 2>&1 && command -v npm >/dev/null 2>&1; then
  filtered=()
  for p in "${missing[@]}"; do
    [[ $p == nodejs || $p == npm ]] || filtered+=("$p")
  done
  missing=("${filtered[@]+"${filtered[@]}"}")
fi

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) == 0 ]] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "setup: all packages present"
fi
