# Shared by ./play and ./check: installs what is missing and configures the build. Sourced with $root set.

# install_packages play|check
install_packages() {
    local package only missing=() as_root=()
    while read -r package only; do
        [[ -z $package || $package == \#* || (-n $only && $only != "$1") ]] && continue
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] && continue
        missing+=("$package")
    done <"$root/scripts/packages.txt"
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system; make sure that you have the equivalents of scripts/packages.txt." >&2
        return 0
    fi
    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]
build() {
    (
        cd "$root"
        cmake --preset "$1" --log-level=WARNING >/dev/null
        cmake --build --preset "$1" ${2:+--target "$2"} >&2
    )
}
