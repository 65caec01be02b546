"""Guns, blasts and things that break."""

from recipes import sound
from synth.dsp import between, buzz, curve, decay, drive, mix, sine, street, wander
from synth.materials import (burst, crumple, fireball, grit, metal, ring, rumble, scatter, shard,
                             thump, wood)


def _shot(seconds, pitch, brightness, crack=1.0):
    """The muzzle's sharp crack over the blast's body: small speakers carry little but the crack."""
    return drive(mix((0, crack, burst(0.02, 1800, 11000)),
                     (0, 0.7, thump(seconds, pitch, pitch / 4)),
                     (0, 0.6, burst(0.06, 700, 3500)), (0, 1, burst(seconds, 250, brightness))), 4)


@sound("vystrel01_zvuk", -13)
def pistol():
    snap = mix((0, 1, burst(0.012, 2500, 12000)), (0.002, 0.8, burst(0.05, 1800, 8000)))
    ricochet = sine(curve(0.3, 3400, 2100, 1500)) * decay(0.3, attack=0.02)
    return street(mix((0, 0.6, _shot(0.12, 420, 5000)), (0, 1, drive(snap, 3)),
                      (0.06, 0.09, ricochet)))


@sound("vystrel02_zvuk", -14)
def machine_gun_round():
    return street(mix((0, 1, _shot(0.08, 320, 2600)), (0, 0.4, burst(0.015, 2000, 9000)),
                      (0.04, 0.25, metal(0.05, 1100))), 0.2)


@sound("vystrel03_zvuk", -13)
def shotgun():
    return street(mix((0, 0.5, _shot(0.35, 240, 3600)), (0, 0.6, burst(0.05, 1500, 9000)),
                      (0, 0.8, burst(0.25, 400, 4000)),
                      (0.4, 0.3, metal(0.06, 700)),
                      (0.41, 0.2, burst(0.09, 1200, 4000)), (0.52, 0.4, metal(0.07, 950))))


@sound("vystrel04_zvuk", -12.5)
def cannon():
    shell = sine(curve(0.7, 1700, 900, 600, 450)) * decay(0.7, attack=0.04)
    blast = drive(mix((0, 1, burst(0.03, 1500, 9000)), (0, 0.8, burst(0.25, 350, 2500))), 2)
    return street(mix((0, 1, _shot(0.5, 160, 1200)), (0, 1.4, blast), (0, 0.35, rumble(1.1, 260)),
                      (0.03, 0.2, shell)), 0.8)


@sound("mina_vybuch", -12.5)
def explosion():
    return street(mix((0, 0.7, burst(0.06, 600, 8000)), (0, 0.8, thump(0.7, 140, 34)),
                      (0.005, 1, fireball(1.5, 1800)), (0.1, 0.6, rumble(2.0, 180)),
                      (0.25, 0.15, scatter(1.1, 45, grit))), 0.7)


@sound("blesk_zvuk", -12.5)
def lightning():
    arc = buzz(curve(0.3, 900, 140, 90) * (1 + 0.5 * wander(0.3, 200)), 0.4) * decay(0.3)
    rip = scatter(0.35, 26, lambda: burst(between(0.02, 0.14), 900, 11000))
    return street(mix((0, 0.7, arc), (0, 1, rip), (0.12, 0.9, rumble(2.0, 520)),
                      (0.7, 0.5, rumble(1.6, 240))), 0.8, 0.4)


@sound("dopadnutie_zvuk", -14)
def thud():
    """A body on the ground: the deep drop, and the knock and slap that small speakers carry."""
    knock = mix((0, 1, ring(0.09, 420, (1, 1.52, 2.3))), (0, 0.8, burst(0.05, 300, 2200)))
    return mix((0, 0.5, thump(0.36, 200, 52)), (0, 0.4, burst(0.18, 120, 1100)),
               (0, 1, drive(knock, 2.5)), (0, 0.35, burst(0.015, 1500, 6000)),
               (0.04, 0.12, scatter(0.28, 16, grit)))


@sound("sklo01_zvuk", -14)
def breaking_glass():
    return street(mix((0, 0.9, burst(0.2, 2200, 11000)), (0, 0.4, wood(900)),
                      (0.005, 1, scatter(0.85, 60, shard))), 0.3)


def _crate(pitch, planks, seconds):
    clatter = scatter(seconds, planks, lambda: wood(pitch * between(0.9, 2.6)))
    return street(mix((0, 1, wood(pitch)), (0, 0.5, thump(0.16, pitch, 80)),
                      (0, 0.8, scatter(0.12, 30, grit)), (0.05, 0.7, clatter)), 0.25, 0.2)


@sound("krabica_crash1", -14)
def crate_bursting():
    return _crate(260, 12, 0.45)


@sound("krabica_crash2", -14)
def crate_creaking_apart():
    creak = buzz(curve(0.14, 70, 190) * (1 + 0.2 * wander(0.14, 120)), 0.3) * decay(0.14, 0.01)
    return mix((0, 0.8, wood(420)), (0.01, 0.5, creak), (0.09, 1, _crate(180, 7, 0.4)))


@sound("krabica_crash3", -14)
def crate_splintering():
    return _crate(390, 24, 0.65)


def _collision(seconds, pitch):
    return mix((0, 0.8, thump(0.3, 190, 50)), (0, 0.8, metal(seconds, pitch)),
               (0, 1, crumple(seconds, 2.3 * pitch)))


@sound("auto_crash1", -13)
def crash_with_windscreen():
    return street(mix((0, 1, _collision(0.75, 190)), (0.08, 0.35, scatter(0.8, 36, shard))))


@sound("auto_crash2", -13)
def crash_with_hubcap():
    wobble = ((0.35 + 0.8 * (1 - 0.8**n), 0.22 * 0.88**n, metal(0.14, 760)) for n in range(12))
    return street(mix((0, 1, _collision(0.6, 135)), *wobble))


@sound("auto_crash3", -13)
def crash_rolling_over():
    return street(mix((0, 1, _collision(0.5, 230)), (0.27, 0.7, _collision(0.4, 170)),
                      (0.55, 0.5, _collision(0.6, 120))))


@sound("auto_crash4", -13)
def crash_with_dying_horn():
    horn = sum(buzz(curve(0.6, pitch, pitch, 0.75 * pitch)) for pitch in (370, 466))
    bolts = scatter(0.6, 10, lambda: metal(0.1, between(700, 1500)))
    return street(mix((0, 1, _collision(0.5, 270)), (0.1, 0.25, bolts),
                      (0.2, 0.3, horn * decay(0.6, attack=0.05) ** 0.5)))


@sound("truck_bang1", -14)
def hollow_bang():
    clang = mix((0, 1, metal(0.5, 380)), (0, 0.7, burst(0.03, 800, 5000)))
    return street(mix((0, 0.8, metal(0.9, 95)), (0, 0.5, thump(0.3, 160, 50)), (0, 1, clang)))


@sound("truck_bang2", -14)
def bouncing_tailgate():
    return street(mix((0, 1, metal(0.4, 210)), (0, 0.5, thud()), (0.16, 0.5, metal(0.5, 225))))


@sound("truck_hit", -14)
def dented_panel():
    return street(mix((0, 1, metal(0.25, 430)), (0, 0.7, crumple(0.18, 800))), 0.3)
