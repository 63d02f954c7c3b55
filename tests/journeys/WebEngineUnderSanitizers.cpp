// Pages loaded by this program start the web engine, whose own code frees
// some objects through a base of another size and keeps allocations until
// exit, as the font library does: neither is this program's fault.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options()
{
    // Unwinding stays fast: a full unwind at every allocation slows every
    // journey of the program enough to miss the pushes it waits for, and the
    // caller that the fast unwind sees is enough for the suppressions below.
    return "new_delete_type_mismatch=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\nleak:libQt6Network.so\n";
}
#endif
