"""Buttons, rewards and hints. The pitched ones keep to D and A, which suit all three tunes."""

from recipes import sound
from synth.band import phrase
from synth.dsp import curve, decay, mix, sine, street
from synth.materials import burst, metal, ring, scatter, shard, thump, whoosh, wood

# General MIDI programs, counted from 0.
_CELESTA, _GLOCKENSPIEL, _MARIMBA, _PIZZICATO, _TIMPANI, _BRASS = 8, 9, 12, 45, 47, 61


@sound("zvuk_click", -15)
def button_click():
    pop = sine(curve(0.09, 440, 880, 900)) * decay(0.09)
    return mix((0, 0.7, wood(880)), (0.008, 1, pop), (0.06, 0.3, wood(1320)))


@sound("zvuk_over", -15.5)
def button_hover():
    return mix((0, 1, phrase(0.16, _MARIMBA, "a3")), (0, 0.15, burst(0.02, 2000, 6000)))


@sound("zvuk_odraz", -15.5)
def tally_tick():
    return mix((0, 1, ring(0.07, 1760, (1, 2, 3.01))), (0, 0.4, burst(0.01, 2000, 7000)))


@sound("zvuk_cink", -15)
def small_bell():
    return street(ring(0.7, 2349, (1, 2.32, 2.76, 4.25)), 0.3)


@sound("zvuk_svih", -15)
def swish():
    return whoosh(0.26, (600, 3200, 1200), 900)


@sound("klapnutie_zvuk", -15)
def latch():
    return mix((0, 0.7, metal(0.04, 1200)), (0.05, 1, wood(340)))


@sound("gold_zvuk", -14)
def coin():
    return mix((0, 1, phrase(0.6, _GLOCKENSPIEL, "a d'10")), (0, 0.4, metal(0.15, 1760)))


@sound("gold2_zvuk", -13)
def star_collected():
    return mix((0, 1, phrase(1.2, _GLOCKENSPIEL, "d e a d' e' a'16")),
               (0, 0.7, phrase(1.2, _CELESTA, "D A d e a [d'a']16")),
               (0.2, 0.15, scatter(0.6, 20, shard)))


@sound("Hit5", -14)
def star_landing():
    return street(mix((0, 1, thump(0.25, 260, 73)), (0, 0.6, burst(0.08, 600, 6000)),
                      (0, 0.7, phrase(0.7, _GLOCKENSPIEL, "[da]12"))), 0.3)


@sound("prazdne", -14)
def announcement():
    """Two beats; the counter of people eaten plays only the second, from 0.21 s."""
    return mix((0, 1, phrase(0.9, _TIMPANI, "A,,4 D,12")), (0, 0.5, thump(0.2, 220, 70)),
               (0, 0.8, phrase(0.9, _BRASS, "[A,E]3 z [DAd]7")),
               (0, 0.5, phrase(0.9, _MARIMBA, "A4 [da]12")))


@sound("prazdne2", -15)
def refusal():
    return mix((0, 1, phrase(0.7, _PIZZICATO, "A,3 D,10")), (0, 0.9, wood(440)),
               (0.15, 0.8, wood(294)))
