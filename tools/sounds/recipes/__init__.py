"""One function for each sound. A module's functions are registered when it is imported."""

from synth import master

RECIPES = {}


def sound(name, decibels, loops=False):
    """Registers the decorated function as the maker of assets/sounds/`name`.ogg."""

    def register(make):
        RECIPES[name] = lambda: master.level(make() if loops else master.trim(make()), decibels)
        return make

    return register
