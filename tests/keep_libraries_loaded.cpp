// SDL unloads the graphics driver when it quits, after which the leak checker would list the
// driver's own caches without being able to tell whose they are.
extern "C" int dlclose(void*) { return 0; }
