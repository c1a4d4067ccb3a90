// Linked into sanitized programs only. Mesa keeps caches in its globals and is unloaded when GL shuts down, after
// which the leak checker would take those caches for leaks of ours. Never unloading it keeps the check exact.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
