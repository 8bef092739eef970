#!/usr/bin/env bash
# Builds the Debian package as a release is built (Release, no tests) in a temporary folder and
# checks it with lintian, which fails on any error or warning. Arguments go to lintian (for
# example --pedantic). Needs lintian and dpkg-dev: sudo apt install lintian dpkg-dev
set -euo pipefail
cd "$(dirname "$0")/.."
for programa in lintian dpkg-shlibdeps cpack; do
  command -v "$programa" >/dev/null || { echo "Falta o programa $programa." >&2; exit 2; }
done
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
lancador=()
command -v ccache >/dev/null && lancador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "${lancador[@]}" >/dev/null
if ! cmake --build "$pasta" >"$pasta/compilacao.log" 2>&1; then
  cat "$pasta/compilacao.log" >&2
  exit 1
fi
(cd "$pasta" && cpack -G DEB >/dev/null)
pacote=("$pasta"/brelvo_*.deb)
echo "Pacote: $(basename "${pacote[0]}")"
lintian --display-info --fail-on error,warning "$@" "${pacote[0]}"
echo "lintian: nenhum erro ou aviso."
