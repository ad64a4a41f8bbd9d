# Shared by scripts/play and scripts/test: installs the Debian packages the build needs and
# configures a build folder. Sourced, not run.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PACKAGES=(
  cmake ninja-build g++ pkg-config
  libglm-dev libbullet-dev libsqlite3-dev libyaml-cpp-dev libstb-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libgl1-mesa-dri xvfb glslang-tools
  clang libclang-rt-14-dev
)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# configure DIR [cmake options...]: configures once; later runs only rebuild what changed.
configure() {
  local dir="$1"
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
  fi
}

# configure_fuzz DIR: a clang build of the fuzz harnesses only (tests/fuzz).
configure_fuzz() {
  CC=clang CXX=clang++ configure "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHUNT_FUZZ=ON -DHUNT_BENCH=OFF
}

# HUNT_JOBS caps the parallel jobs on a shared machine.
jobs() { echo "${HUNT_JOBS:-$(nproc 2>/dev/null || echo 2)}"; }
