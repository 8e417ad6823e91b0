// Linked into every program of a sanitized build.

/// Keeps the GL driver loaded. Once it was gone, the little memory that it keeps for good would look like a leak.
extern "C" int dlclose(void* /*library*/) { return 0; }

/// The leak checker's record of the thread-local blocks of loaded libraries can go stale, and then its tracer crashes
/// as it reads one at the end of the run. Without that record it still reads the threads' own storage.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}

/// The leaks of system libraries that are not ours to mend; the leak checker asks for them by this name. SDL opens a
/// D-Bus connection for the screen saver and the input methods, and D-Bus keeps a buffer of it until the process ends.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1.so\n";
}
