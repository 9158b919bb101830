# Shared by scripts/play and scripts/test: the Debian packages the build needs, and building one
# tree. Source it; it sets ROOT to the repository's root.

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

GRIDCHARGE_PACKAGES=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
    zlib1g-dev nlohmann-json3-dev libglm-dev libssl-dev
    libgtest-dev libbenchmark-dev
    fonts-dejavu-core
)

# Installs whichever of the packages are missing, as root or through sudo.
ensure_packages() {
    local missing=() package
    for package in "${GRIDCHARGE_PACKAGES[@]}"; do
        if [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" != "install ok installed" ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]} == 0)) && return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}" >&2
            echo "Install them as root (apt-get install ${missing[*]}), or install sudo." >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing missing packages: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build_tree DIR CMAKE_OPTION...: configures DIR unless it already is, then builds what changed.
build_tree() {
    local dir="$1"
    shift
    if [[ ! -f "$dir/build.ninja" ]]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja "$@"
    fi
    cmake --build "$dir"
}
