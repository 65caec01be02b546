"""The hero's throat, jaws and feet."""

from recipes import sound
from synth.dsp import (band, between, curve, decay, drive, loop, mix, noise, resonate, sine,
                       street, swell, wander)
from synth.materials import burst, grit, rumble, scatter, thump, whoosh, wood
from synth.throat import cry, growl


@sound("roar_zvuk", -12.5)
def roar():
    trumpet = cry(1.6, (260, 440, 470, 450, 400, 250), "raaaou", size=1.1, rasp=0.8)
    return street(mix((0, 1, growl(1.9, (62, 118, 125, 112, 92, 50), "raaaou", 31)),
                      (0.06, 0.45, trumpet), (0, 0.5, rumble(2.0, 130))), 0.9, 0.35)


@sound("rev01_zvuk", -14)
def short_snarl():
    return street(growl(0.7, (75, 108, 92, 60), "raar", 27))


# The next two are also played from 0.5 s, where their second surge begins.
@sound("rev02_zvuk", -13)
def rising_growl():
    return street(mix((0, 0.7, growl(0.55, (58, 76, 70), "uor", 21)),
                      (0.44, 1, growl(0.8, (85, 135, 118, 66), "raao", 33))))


@sound("rev03_zvuk", -13)
def barking_growl():
    return street(mix((0, 0.85, growl(0.45, (125, 105, 72), "ear", 38)),
                      (0.45, 1, growl(0.85, (108, 96, 76, 48), "aaou", 24))))


@sound("au_zvuk", -14)
def yelp():
    return street(mix((0, 1, cry(0.42, (210, 330, 270, 150), "aaou", size=1.3, rasp=0.5)),
                      (0, 0.4, growl(0.35, (110, 70), "au", 30))), 0.3)


@sound("umrtie_zvuk01", -13)
def dying_moan():
    moan = cry(1.6, (250, 290, 230, 170, 120, 70), "aaooum", 1.4, 0.45, quaver=(5, 0.06))
    return street(mix((0, 1, moan), (0.5, 0.5, growl(1.3, (80, 60, 34), "oum", 14)),
                      (1.5, 0.9, thump(0.5, 120, 42)), (1.6, 0.2, whoosh(0.6, (1100, 400), 600))))


@sound("hlt_zvuk", -14)
def gulp():
    down = sine(curve(0.14, 420, 170, 110)) * swell(0.14, 0.008, 0.06)
    bubble = sine(curve(0.2, 130, 330, 620, 800)) * decay(0.2, attack=0.015)
    return mix((0, 0.4, burst(0.03, 600, 2500)), (0.01, 0.9, drive(down, 2)),
               (0.16, 1, drive(bubble, 2)), (0.02, 0.15, whoosh(0.25, (1400, 500), 400)))


def _chomp(tooth, crumbs):
    return mix((0, 0.8, wood(tooth)), (0, 0.7, thump(0.14, 230, 80)),
               (0.01, 1, scatter(0.16, crumbs, grit)))


@sound("smash01", -14)
def crisp_crunch():
    return mix((0, 1, _chomp(620, 40)), (0.13, 0.6, _chomp(480, 25)))


@sound("smash02", -14)
def juicy_crunch():
    squelch = resonate(noise(0.3) * wander(0.3, 90) ** 3, [((500, 2100, 800), 300, 1)])
    return mix((0, 1, _chomp(390, 22)), (0.04, 0.8, squelch * swell(0.3, 0.02, 0.15)))


@sound("smash03", -14)
def splintering_crunch():
    return mix((0, 1, _chomp(800, 30)),
               (0.05, 0.7, scatter(0.3, 9, lambda: wood(between(700, 1500)))))


@sound("dupot_zvuk", -15)
def stomp():
    """Two footfalls; a bite into something inedible plays only the second, from 0.2 s."""
    def footfall(pitch):
        slap = drive(mix((0, 1, burst(0.04, 350, 2500)), (0, 0.6, wood(2.4 * pitch))), 2)
        return mix((0, 0.45, thump(0.28, pitch, 46)), (0, 0.35, burst(0.1, 150, 900)),
                   (0, 1, slap), (0.01, 0.15, scatter(0.14, 9, grit)))

    return mix((0, 1, footfall(170)), (0.21, 0.9, footfall(145)))


@sound("fire_zvuk", -15, loops=True)
def fire_breath():
    gusts = 1 + 0.45 * wander(2.5, 17)
    jet = resonate(noise(2.5), [([between(450, 1100) for _ in range(14)], 900, 1)])
    crackle = mix(*((between(0, 2.5), between(0.1, 1), grit()) for _ in range(90)))
    flame = mix((0, 1, jet * gusts), (0, 0.9, band(noise(2.5), 50, 240) * gusts),
                (0, 0.15, band(noise(2.5), 2500, 8000)), (0, 0.6, crackle))
    return loop(flame[: len(jet)], 2)
