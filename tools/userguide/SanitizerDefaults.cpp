// The user guide's tools in a sanitized build (STORIOLA_SANITIZE): they run at build time
// and end with the allocations that Qt and the libraries below it make once and never give
// back, which the leak check would report as leaks of ours and so stop the build. The
// address sanitizer reads these options first and the caller's ASAN_OPTIONS after them, so
// whatever the caller asks for (HACKING.md, "Checks") is kept, and has the last word.

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
#endif
