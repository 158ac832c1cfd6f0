# shellcheck shell=bash
# The murmur of a hall has no beat and no key, so it has no score: it is a crowd of made-up talkers.

readonly MURMUR_SECONDS=23
readonly TALKERS=16
# The two lowest formants of а, о, у, э, и and ы, in hertz.
readonly VOWELS=("750 1250" "520 900" "340 720" "520 1800" "300 2200" "340 1500")

# roll NAME LOW HIGH: sets NAME to the next number of a fixed sequence ($RANDOM differs between versions of bash).
roll() {
    seed=$(((seed * 1103515245 + 12345) % 2147483648))
    printf -v "$1" %d $(($2 + (seed >> 8) % ($3 - $2 + 1)))
}

# talk FILE: phrases of gliding vowels with pauses between them, as long as the loop and a little more.
talk() {
    local voice from to vowel low high length pause softer syllables spoken=0 speech=()
    roll voice 95 235
    while ((spoken < MURMUR_SECONDS * RATE)); do
        roll syllables 4 13
        for (( ; syllables > 0; syllables--)); do
            roll from $((voice * 85 / 100)) $((voice * 130 / 100))
            roll to $((from * 80 / 100)) $((from * 112 / 100))
            roll vowel 0 $((${#VOWELS[@]} - 1))
            roll length $((RATE / 10)) $((RATE / 4))
            roll softer 12 20
            pause=0
            if ((syllables == 1)); then roll pause $((RATE / 8)) "$RATE"; fi
            read -r low high <<<"${VOWELS[vowel]}"
            speech+=(synth "${length}s" sawtooth "$from-$to" gain "-$((softer + 12))" highpass 200
                equalizer "$low" 3q 15 equalizer "$high" 4q 15 fade h 0.03 "${length}s" 0.06 pad 0 "${pause}s" :)
            spoken=$((spoken + length + pause))
        done
    done
    sox -r "$RATE" -c 1 -n "${FLOAT[@]}" "$1" "${speech[@]:0:${#speech[@]}-1}"
}

# mix_murmur FILE: the whole crowd, heard from the stage.
mix_murmur() {
    local seed=1 talker right late crowd=()
    for ((talker = 0; talker < TALKERS; talker++)); do
        talk "$work/speech.wav"
        roll right 15 85
        # Each talker starts at a moment of their own, and folding brings the rest round: no hush at the joint.
        roll late 0 $((MURMUR_SECONDS * RATE))
        sox "$work/speech.wav" "$work/talker$talker.wav" trim 0 "$MURMUR_SECONDS" fade h 0 -0 0.1 \
            remix "1v0.$((100 - right))" "1v0.$right" pad "${late}s"
        crowd+=("$work/talker$talker.wav")
    done
    sox -m "${crowd[@]}" "$1" pad 0 4 lowpass 3000 reverb 60 60 100 100 30 -3
}
