"""One function for each sound. A module's functions are registered when it is imported."""

from synth import master

RECIPES = {}
# Each loop's name, and the second from which it repeats.
LOOPS = {}


def sound(name, lufs, loops=False, loop_from=0):
    """Registers the decorated function as the maker of assets/sounds/`name`.ogg, its loudest
    tenth of a second at `lufs`."""
    if loops:
        LOOPS[name] = loop_from

    def register(make):
        if loops:
            # Again after the level, as holding down a lopsided peak leaves an offset.
            RECIPES[name] = lambda: master.seal(master.level(master.seal(make()), lufs, wraps=True))
        else:
            RECIPES[name] = lambda: master.level(master.trim(make()), lufs)
        return make

    return register
