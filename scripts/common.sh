# Shared by the scripts: sourcing it enters the project's root folder.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of scripts/packages.txt that are missing. Without apt it only names them.
install_packages() {
    local packages package missing=() sudo=()
    mapfile -t packages < <(grep -v -e '^#' -e '^$' scripts/packages.txt)

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This system has no apt. The build needs its equivalents of: ${packages[*]}" >&2
        return
    fi
    for package in "${packages[@]}"; do
        if [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# One compiler per core, but no more than fit into memory: a file that includes CGAL takes 2 GB.
build_jobs() {
    local cores fitting
    cores=$(nproc)
    fitting=$(awk '/^MemTotal/ { print int($2 / 2000000) }' /proc/meminfo)
    echo $((fitting < 1 ? 1 : fitting < cores ? fitting : cores))
}

build_program() {
    cmake -S . -B build
    cmake --build build --target loopsampler --parallel "$(build_jobs)"
}
