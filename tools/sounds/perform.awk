# Plays one voice of a score: reads the whole score as midicsv text and writes that voice alone, with its
# instrument, swing and a human touch. In a loop, a voice shorter than the piece repeats until the end.
# Variables: voice (from 1), patch, pan, swing (per cent), bars (0 for a sound that plays once).

function drum(pitch, key, strength) {
    drum_key[pitch] = key
    drum_strength[pitch] = strength
}

# The same letter an octave higher is the ghost note.
function drum_with_ghost(pitch, key, ghost_strength) {
    drum(pitch, key, 112)
    drum(pitch + 12, key, ghost_strength)
}

# Stretches the first sixteenth of every pair and squeezes the second.
function swung(tick,    within, late) {
    within = tick % EIGHTH
    late = (swing - 50) / 50 * (within < EIGHTH / 2 ? within : EIGHTH - within)
    return tick + int(late)
}

# Our own generator, since rand() differs from one awk to another.
function humanised(strength) {
    seed = (seed * 75 + 74) % 65537
    return strength + seed % 11 - 5
}

function put(tick, event) { print 1, tick, event }

function fail(reason) {
    print "voice " voice " " reason > "/dev/stderr"
    exit 1
}

function choose_instrument(    part) {
    split(patch, part, ":")
    is_kit = part[1] == "kit"
    channel = is_kit ? 9 : 0
    if (!is_kit) put(0, "Control_c, 0, 0, " part[1])
    put(0, "Program_c, " channel ", " part[2])
    put(0, "Control_c, " channel ", 10, " 64 + pan)
}

function play(note, start,    key, strength) {
    key = is_kit ? drum_key[pitches[note]] : pitches[note]
    if (!key) fail("strikes a drum that the kit does not have")
    strength = is_kit ? drum_strength[pitches[note]] : strengths[note]
    put(swung(start + ticks[note]), "Note_on_c, " channel ", " key ", " (strengths[note] ? humanised(strength) : 0))
}

BEGIN {
    FS = OFS = ", "
    EIGHTH = 240
    BAR = 8 * EIGHTH
    seed = voice

    drum_with_ghost(60, 36, 84)  # C  kick
    drum_with_ghost(62, 38, 52)  # D  snare
    drum_with_ghost(64, 39, 76)  # E  clap
    drum_with_ghost(65, 42, 74)  # F  closed hi-hat
    drum_with_ghost(67, 46, 84)  # G  open hi-hat
    drum_with_ghost(69, 37, 72)  # A  rim
    drum_with_ghost(71, 54, 72)  # B  tambourine
    drum(48, 41, 112)            # C, low tom
    drum(50, 45, 108)            # D, middle tom
    drum(52, 48, 104)            # E, high tom
    drum(53, 49, 104)            # F, crash
    drum(55, 51, 96)             # G, ride
    drum(57, 56, 96)             # A, cowbell
    drum(84, 64, 104)            # c' low conga
    drum(86, 63, 100)            # d' high conga
    drum(88, 62, 84)             # e' muted conga
}

$3 == "Tempo" { tempo = $4 }
$1 != voice + 1 { next }
$3 == "End_track" { voice_bars = int($2 / BAR) }
$3 ~ /^Note_o/ {
    ticks[++notes] = $2
    pitches[notes] = $5
    strengths[notes] = $3 == "Note_on_c" ? $6 : 0
}

END {
    if (!notes) fail("has no notes")
    if (bars % voice_bars) fail("has " voice_bars " bars, which do not fill " bars)
    if (!bars) bars = voice_bars
    print "0, 0, Header, 0, 1, " 2 * EIGHTH
    put(0, "Start_track")
    put(0, "Tempo, " tempo)
    choose_instrument()
    for (bar = 0; bar < bars; bar += voice_bars)
        for (note = 1; note <= notes; note++) play(note, bar * BAR)
    # The synthesiser stops at the last event, so two idle bars let the last notes ring out.
    put((bars + 2) * BAR, "Control_c, " channel ", 64, 0")
    put((bars + 2) * BAR, "End_track")
    print "0, 0, End_of_file"
}
