# Sourced by ./run, ./test and the scripts that build or run the suite (scripts/extra-tests.sh,
# fuzz/run): installs the Debian packages the project needs when any is missing, then configures
# a build folder, every script with the same options.
ZR_PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-svg-dev qt6-translations-l10n zlib1g-dev libjpeg-dev libzip-dev nettle-dev libexif-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev libharfbuzz-dev libpugixml-dev
  fonts-ipaexfont-gothic fonts-ipaexfont-mincho
  libxml2-utils python3-ezdxf poppler-utils librsvg2-bin openssl
  libjpeg-turbo-progs
  clang libclang-rt-14-dev
  xvfb imagemagick xdotool
  libopencv-imgproc-dev
  libqpdf-dev
  libuemf-dev emf2svg libwmf-bin
  proj-bin
)

zr_install_packages() {
  local missing=()
  local p
  for p in "${ZR_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" != 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
      ZR_SUDO=sudo
    else
      echo "Missing packages. Install them with:" >&2
      echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
      return 1
    fi
  fi
  echo "Installing: ${missing[*]}"
  ${ZR_SUDO:-} apt-get update -qq || return 1
  DEBIAN_FRONTEND=noninteractive ${ZR_SUDO:-} apt-get install -y -qq "${missing[@]}" >/dev/null || return 1
}

# The one configuration of build/ (and, with clang and the fuzz targets added, of build-asan/):
# ./run and ./test build in one folder with the same options, so neither undoes the other's
# configuration and the programs a user starts are the binaries the tests ran. Precompiled
# headers and batched sources (CMakeLists.txt says why), the test sources without optimisation.
ZR_CMAKE_OPTIONS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DZR_PCH=ON -DZR_UNITY=ON -DZR_TESTS_UNITY=ON -DZR_TESTS_O0=ON
  -DZR_TESTS_PCH=ON)
# build-asan/, the sanitizer build of scripts/extra-tests.sh and fuzz/run: these on top.
ZR_ASAN_CMAKE_OPTIONS=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZR_FUZZ=ON -DZR_BUILD_BENCH=OFF)
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
# The compiler cache takes sources with precompiled headers only with these.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros}

# zr_configure <folder> [-D<name>=<value>...]: configures the folder with ZR_CMAKE_OPTIONS and
# then the options given (a later one wins), a folder that exists already too, so that one made
# with other options (or by hand) builds with these again. Where build.ninja exists and the
# cache holds every option's value, cmake is not run: a change to a CMakeLists is taken up by
# the build itself.
zr_configure() {
  local dir=$1; shift
  local options=("${ZR_CMAKE_OPTIONS[@]}" "$@")
  if [ -f "$dir/build.ninja" ] && zr_cache_holds "$dir/CMakeCache.txt" "${options[@]}"; then
    return 0
  fi
  cmake -S "$ZR_ROOT" -B "$dir" -G Ninja "${options[@]}" >/dev/null || return 1
}

# zr_cache_holds <CMakeCache.txt> [-D<name>[:<type>]=<value>...]: whether the cache holds each
# option's value (the last given of a name). cmake keeps a compiler named without a folder as
# given or as the path it found for it: either holds.
zr_cache_holds() {
  local cache=$1; shift
  [ -f "$cache" ] || return 1
  local -A held=() wanted=()
  local line option name
  while IFS= read -r line; do
    [[ $line =~ ^([A-Za-z0-9_.+-]+):[A-Z]+=(.*)$ ]] && held[${BASH_REMATCH[1]}]=${BASH_REMATCH[2]}
  done <"$cache"
  for option in "$@"; do
    [[ $option =~ ^-D([A-Za-z0-9_.+-]+)(:[A-Z]+)?=(.*)$ ]] || return 1
    wanted[${BASH_REMATCH[1]}]=${BASH_REMATCH[3]}
  done
  for name in "${!wanted[@]}"; do
    [ "${held[$name]+set}" ] || return 1
    [ "${held[$name]}" = "${wanted[$name]}" ] && continue
    [[ $name == *_COMPILER && ${wanted[$name]} != */* ]] &&
      [ "${held[$name]}" = "$(command -v "${wanted[$name]}")" ] || return 1
  done
}

# The cores this process may use (nproc follows the CPU affinity, as under taskset), not the
# machine's count.
zr_jobs() { nproc 2>/dev/null || echo 4; }

# The sanitizers' settings of the suite's run under AddressSanitizer and UndefinedBehaviorSanitizer.
zr_sanitizer_env() {
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$ZR_ROOT/scripts/lsan.supp:print_suppressions=0}
}
