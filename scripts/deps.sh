# Sourced by play.sh, test.sh and scripts/fuzz.sh: installs Debian packages,
# only when one of them is missing.
# What play.sh and test.sh need; scripts/fuzz.sh asks for CORVANTA_FUZZ_PACKAGES itself.
CORVANTA_PACKAGES="libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libstb-dev \
fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev cmake g++ make pkg-config"
# The libFuzzer build: clang with its runtime (the fuzzer and sanitizer libraries).
CORVANTA_FUZZ_PACKAGES="clang libclang-rt-14-dev"

# corvanta_install_deps [PACKAGE...]: the given packages, or CORVANTA_PACKAGES.
corvanta_install_deps() {
  local wanted="$*"
  [ -n "$wanted" ] || wanted="$CORVANTA_PACKAGES"
  local missing=()
  local p
  for p in $wanted; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq || return 1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" || return 1
}

corvanta_jobs() { nproc 2>/dev/null || echo 2; }
