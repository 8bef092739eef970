# Shared by ./run and ./test: install what is missing, configure and build in build/.

PACOTES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-translations-l10n
  libsqlcipher-dev sqlcipher
  libpoppler-qt6-dev libzxing-dev
  dbus-daemon
  fonts-dejavu-core
  desktop-file-utils appstream shared-mime-info
)

# A package whose triggers are still to run (another apt is working, or was interrupted
# before running them) is installed and usable: only its status word differs.
instalado() {
  dpkg-query -W -f='${Status}\n' "$1" 2>/dev/null |
    grep -Eq '^[a-z]+ ok (installed|triggers-pending|triggers-awaited)$'
}

# Runs apt-get, waiting for another apt or a desktop updater to let go of its locks. apt waits
# for dpkg's own lock (DPkg::Lock::Timeout), but not for the lock of the package lists or of
# the download folder, so those are retried here for the same 300 s.
apt_espera() {
  local fim=$((SECONDS + 300)) registro status
  registro=$(mktemp)
  while :; do
    status=0
    "${sudo[@]}" env LC_ALL=C DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout=300 "$@" 2>&1 | tee "$registro" || status=${PIPESTATUS[0]}
    if [ "$status" -eq 0 ] || ! grep -q 'Could not get lock' "$registro" || [ $SECONDS -ge $fim ]; then
      rm -f "$registro"
      return "$status"
    fi
    echo "Esperando outro programa de instalação terminar..."
    sleep 5
  done
}

instala_pacotes() {
  local faltando=()
  for p in "${PACOTES[@]}"; do
    instalado "$p" || faltando+=("$p")
  done
  [ ${#faltando[@]} -eq 0 ] && return 0
  echo "Instalando: ${faltando[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  apt_espera update -qq || true
  apt_espera install -y -qq --no-install-recommends "${faltando[@]}"
}

# With target names, builds only those; without, everything.
compila() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build build --target "$@"
  else
    cmake --build build
  fi
}
