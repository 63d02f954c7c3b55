// Journeys that open web pages start the web engine, which keeps allocations
// until the process ends, as do the font library and a network request
// aborted just before the end; the leak check leaves those libraries out.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\nleak:libQt6Network.so\n";
}
#endif
