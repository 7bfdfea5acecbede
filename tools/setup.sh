# Sourced by run.sh, test.sh and .ci/run, from the top of the tree.

# All that building and playing need on Debian 12.
game_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev nlohmann-json3-dev libpugixml-dev
    librsvg2-dev libpng-dev libimagequant-dev fonts-quicksand fonts-liberation2 fonts-dseg
    libgl1 libgl1-mesa-dri libegl1 libegl-mesa0 xdg-utils
)
# xfonts-base and x11-utils for the message box: its lettering under Xvfb, and finding it. The rest measure the
# mix: its loudness and whether the praise is understood.
test_packages=(libgtest-dev libgmock-dev default-jdk-headless xvfb xauth xdotool xfonts-base x11-utils
    lame python3-numpy python3-scipy pocketsphinx pocketsphinx-en-us)

# What remaking the sounds from their recipes needs (assets/sounds/remake.sh): the scores' player and its
# instruments, the voice, and the encoders.
recipe_packages=(abcmidi festival festvox-us-slt-hts fluidsynth htsengine lame musescore-general-soundfont-small
    python3-numpy python3-scipy vorbis-tools)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [OPTION...]
configure() {
    cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:2}"
}

# The real-window test takes a minute or more, and says what it is doing as it goes; its words are shown here.
run_tests() {
    local progress status=0 shower
    progress=$(mktemp)
    tail -n +1 -f "$progress" &
    shower=$!
    TUMBLEROOT_PROGRESS=$progress ctest --test-dir "$1" --parallel "$(nproc)" --output-on-failure --no-tests=error ||
        status=$?
    kill "$shower"
    rm -f "$progress"
    return "$status"
}
