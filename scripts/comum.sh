# Shared by ./run and ./test: install what is missing, configure and build in build/.

PACOTES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-translations-l10n
  libsqlcipher-dev sqlcipher
  dbus-daemon
  fonts-dejavu-core
  desktop-file-utils appstream shared-mime-info
)

instala_pacotes() {
  local faltando=()
  for p in "${PACOTES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltando+=("$p")
  done
  [ ${#faltando[@]} -eq 0 ] && return 0
  echo "Instalando: ${faltando[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq || true
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${faltando[@]}"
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
