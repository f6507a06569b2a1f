// The library's entry routine. Everything the library needs at load is built by its
// static initialisation (common/LoadTime.h); the entry routine only agrees.
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#endif
