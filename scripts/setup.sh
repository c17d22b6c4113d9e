# Sourced by ./run and ./test: installs the Debian packages the project needs when any is
# missing, then configures the build folder.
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

zr_configure() {
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$ZR_ROOT" -B "$dir" -G Ninja "$@" >/dev/null || return 1
  fi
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
