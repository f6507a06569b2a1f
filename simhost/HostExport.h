// Plain functions that the library finds among the running program's symbols.
#pragma once

#ifdef _WIN32
#define SIMHOST_EXPORT __declspec(dllexport)
#else
#define SIMHOST_EXPORT __attribute__((visibility("default")))
#endif
