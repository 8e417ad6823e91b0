// Linked into every program of a sanitized build.

/// Keeps the GL driver loaded. Once it was gone, the little memory that it keeps for good would look like a leak.
extern "C" int dlclose(void* /*library*/) { return 0; }
