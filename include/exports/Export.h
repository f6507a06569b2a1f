// How the factories leave the library: plain C names, the C calling convention.
#pragma once

#ifdef _WIN32
#define KINHALL_EXPORT extern "C" __declspec(dllexport)
#define KINHALL_CALL __cdecl
#else
#define KINHALL_EXPORT extern "C" __attribute__((visibility("default")))
#define KINHALL_CALL
#endif
