# Cross build for 32-bit Windows with Debian's mingw-w64, the posix thread model (the
# win32 one has no std::mutex). The programs run under wine, so CTest, gtest discovery and
# the scenario tests start every built program through it.
#
#   cmake -S . -B build/windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake \
#         -DKINHALL_LUA_SOURCE_DIR=<unpacked Debian lua5.1 source>
#
# scripts/test-windows does all of it: packages, Lua's source, a wine prefix and server.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(KINHALL_MINGW i686-w64-mingw32)
set(CMAKE_C_COMPILER ${KINHALL_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KINHALL_MINGW}-g++-posix)
# The "-posix" suffix hides the prefix from CMake's own binutils search.
set(CMAKE_RC_COMPILER ${KINHALL_MINGW}-windres)
set(CMAKE_AR ${KINHALL_MINGW}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${KINHALL_MINGW}-ranlib CACHE FILEPATH "")
set(CMAKE_OBJDUMP ${KINHALL_MINGW}-objdump CACHE FILEPATH "")
set(CMAKE_OBJCOPY ${KINHALL_MINGW}-objcopy CACHE FILEPATH "")
set(CMAKE_STRIP ${KINHALL_MINGW}-strip CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${KINHALL_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime is linked into every module, so no libstdc++ DLL has to travel with
# them. The unwinder (libgcc) is the exception: with DWARF unwinding every static copy of
# it knows only the frames of its own module, so a Lua error raised in a C function of a
# program would end the process instead of reaching lua_pcall in the Lua DLL. Programs
# and the Lua DLL therefore share libgcc_s. The shipped library links even that
# statically (GameLogic/Kinhall/CMakeLists.txt), so it must not throw, nor let a Lua error
# pass through a frame of its own that has destructors to run: under the simulated client
# its static unwinder would find none of its frames.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libstdc++ -shared-libgcc")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libstdc++ -shared-libgcc")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static-libstdc++ -shared-libgcc")

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
