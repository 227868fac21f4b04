#!/usr/bin/env bash
# Installs what Storiola needs to build, run and test on Debian 12, only what is missing,
# so that a second run is quick. Safe to run again.
set -euo pipefail

packages=(
  cmake                       # the build (CMakeLists.txt, at least 3.25)
  ninja-build                 # the build's generator (scripts/build.sh)
  g++                         # the compiler
  pkg-config                  # finds minizip for the build
  ccache                      # compiler cache shared by all builds (cmake/Toolchain.cmake)
  lld                         # faster linking, used when present (cmake/Toolchain.cmake)
  clang-format                # the formatting and its check (scripts/format-check.sh)
  qtbase5-dev                 # Qt Core, Gui, Widgets, Network, Xml, Test: the whole program
  libqt5webkit5-dev           # the web views: design views, page parsing, previews
  libqt5xmlpatterns5-dev      # XPath queries of the update feed
  libqt5svg5-dev              # the SVG icons, and the program's own drawings (picture guard)
  qt5-image-formats-plugins   # TIFF and other page image formats
  qttools5-dev-tools          # lrelease, which builds the translation files of locale/, and
                              # lupdate, with which the tests check that they are complete
  qttranslations5-l10n        # Qt's own texts (file dialogs, buttons) in the interface languages
  libopencv-imgproc-dev       # panel detection (panels/RegionDetector)
  libopencv-imgcodecs-dev     # panel detection: reading page images
  libminizip-dev              # reading EPUB archives and the Quib tools (package/, tools/)
  liblog4cxx-dev              # the named loggers and rolling log files (foundation/Logger)
  libjpeg-dev                 # JPEG pictures decoded reduced, by the library itself
                              # (foundation/JpegReader)
  zlib1g-dev                  # the tests' local HTTP server compresses answers as servers may
  libpng-dev                  # PNG pictures written with the row filter the program chooses
                              # (foundation/PngWriter)
  libdeflate-dev              # the fast deflate that compresses those PNG pictures whole, at
                              # a quarter of zlib's cost (foundation/PngWriter)
  libjemalloc-dev             # the program's memory allocator, which gives back what is free
                              # without holding the window's allocations (foundation/WebMemory)
  tesseract-ocr               # OCR text detection for text pop-ups
  tesseract-ocr-eng           # the OCR program's English language data
  poppler-utils               # pdftoppm: PDF pages to images (PDF import)
  libtiff-tools               # tiffinfo, tiff2rgba, tiffsplit: TIFF import
  xvfb                        # a virtual display for scripts/run.sh without a display
  xauth                       # needed by xvfb-run
  openbox                     # the window manager of the whole-program benchmark's virtual
                              # display (tests/benchmarks/bench_programstall)
  libxcb1-dev                 # that benchmark pings the program's window as a window
                              # manager does
  libxcb-xtest0-dev           # and presses the author's keys and buttons through the X server
  fonts-dejavu-core           # a font on a bare system: web views and the font renaming tests
  fonts-wqy-microhei          # a small font with Japanese and Chinese characters, so that the
                              # interface in those two languages shows its texts
  fonts-noto-cjk              # the Japanese and Chinese user guides' type, with the bold face
                              # of their headings and names (tools/userguide)
  epubcheck                   # checks the books the program writes (package tests)
  gstreamer1.0-plugins-base   # the web engine's media player and its file and descriptor
                              # sources, which the hostile page tests show a page cannot reach
  gstreamer1.0-plugins-good   # its network sources (rtsp, udp, icy), likewise
  nodejs                      # builds the page scripts' JavaScript libraries, runs their check
  npm                         # fetches the page scripts' JavaScript libraries and ESLint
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

# The page scripts' JavaScript libraries and their checker (ESLint, scripts/lint-scripts.sh),
# exactly as the lock file pins them. The stamp holds
# the lock file's checksum of the last install, so an installed tree that matches is kept.
lock=package-lock.json
stamp=node_modules/.storiola-lock.sha256
cd "$(dirname "$0")/.."
sum=$(sha256sum "$lock" | cut -d' ' -f1)
if [[ -f $stamp && $(cat "$stamp") == "$sum" ]]; then
  echo "setup: JavaScript libraries present"
else
  echo "setup: installing the JavaScript libraries (npm ci)"
  npm ci --ignore-scripts --no-audit --no-fund
  echo "$sum" >"$stamp"
fi
