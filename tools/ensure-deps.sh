#!/bin/sh
# Installs what the build and the tests need on a Debian machine, when it is
# missing: a compiler, CMake, a build tool, GoogleTest, ICU, the readers
# the export tests run (pandoc, bibutils' ris2xml, jq), and Python and the
# citation styles for the measure of the reading of printed references.
# Extra package names given as arguments are installed the same way. Does
# nothing when all is there.
set -eu

packages="g++ cmake make ninja-build libgtest-dev libicu-dev pandoc bibutils jq python3 citation-style-language-styles $*"
missing=""
for pkg in $packages; do
  dpkg -s "$pkg" >/dev/null 2>&1 || missing="$missing $pkg"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=""
elif command -v sudo >/dev/null 2>&1; then
  sudo="sudo"
else
  echo "These Debian packages are needed:$missing (install them as root)" >&2
  exit 1
fi
echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
# shellcheck disable=SC2086
$sudo apt-get install -y -q $missing
