# shellcheck shell=bash
# What every script starts with: the project's folder, its packages and its builds.

cd "$(dirname "${BASH_SOURCE[0]}")/../.." || exit

# need PACKAGE...: installs the Debian packages that are missing, and touches apt only then.
need() {
    local package missing=() root=()
    for package; do
        [[ $(dpkg-query --show --showformat '${db:Status-Status}' "$package" 2>&1) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || root=(sudo)
    "${root[@]}" apt-get update -qq
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --yes --no-install-recommends "${missing[@]}"
}

# shellcheck disable=SC2034 # for the scripts that read this file
{
    program_packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
        fonts-liberation xdg-utils)
    desktop_packages=(xvfb openbox xdotool x11-utils libxcb1-dev)
    journey_packages=("${desktop_packages[@]}" xclip cups poppler-utils)
}

# build NAME CMAKE_OPTION...: builds in build/NAME.
build() {
    cmake -S . -B "build/$1" -G Ninja --log-level WARNING "${@:2}"
    cmake --build "build/$1"
}
