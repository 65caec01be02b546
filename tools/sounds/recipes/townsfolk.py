"""People and sheep."""

from recipes import sound
from synth.dsp import between, duration, mix, street, swell
from synth.materials import burst
from synth.throat import cry, scream


def _two_cries(first, second):
    """A wounded pilot plays only the second cry, from 1 s."""
    return street(mix((0, 1, first), (0.98, 0.9, second)), 0.35, 0.2)


@sound("rev_muz01", -14)
def man_yelling():
    return _two_cries(scream(0.85, (230, 400, 430, 380, 300), "aaaa", breaks=((0.3, 0.18, 1.45),)),
                      scream(0.5, (340, 450, 260), "aau", breaks=((0.08, 0.1, 1.5),)))


@sound("rev_muz02", -14)
def man_wailing():
    return _two_cries(scream(0.9, (180, 290, 330, 290, 200), "ooaaou", 1.05, ((0.45, 0.12, 0.7),),
                             breath=0.9),
                      scream(0.55, (270, 350, 190), "uoa", 1.05, ((0.2, 0.15, 1.4),)))


@sound("rev_muz03", -14)
def man_yodelling():
    return _two_cries(scream(0.85, (280, 340, 330, 370, 360, 330, 300), "iaaiii", 0.95,
                             ((0.35, 0.25, 1.55),)),
                      scream(0.45, (380, 520, 470, 330), "oaii", 0.95, ((0.1, 0.12, 1.3),)))


@sound("rev_muz04", -14)
def man_bellowing():
    return street(scream(0.75, (160, 260, 245, 150), "uaaar", 1.12, ((0.25, 0.1, 1.5),),
                         roughness=1), 0.35, 0.2)


@sound("rev_muz05", -14)
def man_gibbering():
    yelps = ((0.17 * n, 1, scream(0.19, (pitch, 1.3 * pitch, pitch), "uaa", 0.97, breath=0.9))
             for n, pitch in enumerate((250, 280, 315)))
    last = scream(0.5, (360, 480, 420, 280), "uaaa", 0.97, ((0.2, 0.08, 1.4),))
    return street(mix(*yelps, (0.52, 1, last)), 0.35, 0.2)


@sound("rev_zena01", -14)
def woman_screaming():
    return street(scream(1.0, (560, 900, 1000, 980, 900, 640), "aaaae", 0.8,
                         ((0.2, 0.14, 1.45), (0.62, 0.1, 0.7)), breath=0.9, roughness=1), 0.4)


@sound("rev_zena02", -14)
def woman_shrieking():
    return street(mix((0, 0.8, scream(0.2, (700, 1150, 1050), "ii", 0.8, breath=0.9)),
                      (0.24, 1, scream(0.7, (850, 1250, 1150, 640), "ieaa", 0.8,
                                       ((0.3, 0.1, 1.25),), roughness=1))), 0.4)


@sound("ovca_zvuk", -16)
def bleat():
    """Played from 0.3 s, and three at once from 1 s: hence two bleats and the low level."""
    def baa(seconds, pitches):
        return cry(seconds, pitches, "meeeaea", 0.85, 0.3, quaver=(10.5, 0.11))

    return mix((0, 0.9, baa(0.9, (270, 335, 325, 315, 280))),
               (0.97, 1, baa(0.7, (360, 410, 380, 310))))


def _cheer(voices, seconds, vowels):
    def one():
        size = between(0.78, 1.08)
        pitch = between(190, 260) / size**2.5
        pitches = [pitch * step for step in (0.8, 1.15, 1.25, 1.18, 0.85)]
        return cry(seconds * between(0.8, 1.1), pitches, vowels, size, quaver=(between(5, 7), 0.02))

    return mix(*((between(0, 0.08), between(0.5, 1), one()) for _ in range(voices)))


def _clapping(people, seconds):
    claps = []
    for _ in range(people):
        hands, pace, moment = between(700, 1700), between(0.17, 0.27), between(0, 0.2)
        while moment < seconds:
            claps.append((moment, between(0.3, 1), burst(0.04, hands, 2.2 * hands)))
            moment += pace * between(0.9, 1.1)
    crowd = mix(*claps)
    return crowd * swell(duration(crowd), 0.02, 0.6 * seconds)


@sound("yeah", -13)
def hurrah():
    return street(_cheer(7, 1.15, "ieeeaaa"), 0.6, 0.3)


@sound("potlesk1", -14)
def applause():
    return street(_clapping(22, 2.6), 0.5, 0.45)


@sound("potlesk2", -14)
def applause_with_whoops():
    return street(mix((0, 1, _clapping(16, 2.8)), (0.15, 0.45, _cheer(5, 1.2, "uuoou"))), 0.5, 0.45)
