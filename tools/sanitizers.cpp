// Linked into every program of a sanitized build.

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizers look for these names

/// The GL driver keeps some memory for good, and is unloaded before the leak check could name it. The check is
/// therefore told to pass over blocks whose allocation goes through a library that is no longer there.
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// NOLINTEND(bugprone-reserved-identifier)
