# shellcheck shell=bash
# What ./play, ./check and .ci/run share. They source it from the project's root.

# packages GROUP: the group's packages, one a line.
packages() {
    awk -v group="$1" '$1 == group { for (i = 2; i <= NF; i++) print $i }' tools/packages.txt
}

# missing_packages GROUP: those of them that are not installed.
missing_packages() {
    local wanted
    mapfile -t wanted < <(packages "$1")
    comm -23 <(printf '%s\n' "${wanted[@]}" | sort) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null |
            awk '$1 == "installed" { print $2 }' | sort)
}

# name_packages GROUP: tells a person what to install by hand.
name_packages() {
    echo "Kivor needs these Debian packages, or your system's equivalents:"
    packages "$1" | xargs | fold -s -w 100
} >&2

# install_packages GROUP: installs what is missing. On a system without apt it leaves that to the person.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [[ -f build/release/build.ninja ]] || name_packages "$1"
        return
    fi

    local missing apt=(env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
    mapfile -t missing < <(missing_packages "$1")
    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || apt=(sudo "${apt[@]}")

    echo "Installing ${missing[*]}"
    "${apt[@]}" update || true # One broken source must not keep the others from being used.
    if ! "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; then
        echo "Could not install ${missing[*]}; trying to build with what is there." >&2
    fi
}

# build PRESET [TARGET...]: configures on first use, then builds the targets, or everything.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target} "$@"
}

# build_and_test PRESET
build_and_test() {
    build "$1"
    ctest --preset "$1" -j"$(nproc)"
}
