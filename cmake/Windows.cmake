# What the Windows build adds to the native one: where the programs and DLLs go, the GCC
# runtime DLLs the programs share, and Lua built from source.

# Every program and DLL lands in one folder: Windows finds a program's DLLs beside it.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The unwinder the programs and the Lua DLL share (see the toolchain file) and the thread
# library it needs.
foreach(runtime libgcc_s_dw2-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    file(COPY ${runtime_path} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    install(FILES ${runtime_path} DESTINATION ${CMAKE_INSTALL_BINDIR})
endforeach()

# Lua 5.1 for the Windows build, where Debian ships no mingw Lua: built from Debian's own
# lua5.1 source package (unpacked by scripts/test-windows into the build tree, patches
# applied), compiled as C++ like Debian's liblua5.1-c++, so that a Lua error unwinds C++
# frames instead of jumping over them.
#
# It is a DLL, as liblua5.1-c++ is a shared library on Linux: the simulated client and the
# library must work on one Lua. Two static copies would each keep their own empty-table
# node and nil object, and a table made by one copy and grown or collected by the other
# writes to or frees the other copy's constants.
#
# The result is offered under the name pkg-config gives it in native builds, so the rest
# of the build links PkgConfig::LUA on both platforms.

set(KINHALL_LUA_SOURCE_DIR "" CACHE PATH "Unpacked source of Debian's lua5.1 package")
if(NOT EXISTS "${KINHALL_LUA_SOURCE_DIR}/src/lua.h" OR NOT EXISTS "${KINHALL_LUA_SOURCE_DIR}/etc/lua.hpp")
    message(FATAL_ERROR "KINHALL_LUA_SOURCE_DIR must name an unpacked lua5.1 source package "
                        "(apt-get source lua5.1); scripts/test-windows fetches it.")
endif()

# The core and the standard libraries; the interpreter and the compiler stay out.
set(LUA_MODULES
    lapi lcode ldebug ldo ldump lfunc lgc llex lmem lobject lopcodes lparser lstate lstring ltable
    ltm lundump lvm lzio
    lauxlib lbaselib ldblib liolib lmathlib loslib ltablib lstrlib loadlib linit)
list(TRANSFORM LUA_MODULES PREPEND "${KINHALL_LUA_SOURCE_DIR}/src/")
list(TRANSFORM LUA_MODULES APPEND ".c" OUTPUT_VARIABLE LUA_SOURCES)
set_source_files_properties(${LUA_SOURCES} PROPERTIES LANGUAGE CXX)

add_library(kinhall_lua SHARED ${LUA_SOURCES})
set_target_properties(kinhall_lua PROPERTIES OUTPUT_NAME lua5.1-c++ PREFIX lib)
# Debian's luaconf.h gives the API C linkage when compiled as C++; lua.hpp is in etc/.
target_include_directories(kinhall_lua SYSTEM PUBLIC "${KINHALL_LUA_SOURCE_DIR}/src" "${KINHALL_LUA_SOURCE_DIR}/etc")
# Lua marks nothing for export, so the linker exports its functions; keep the static
# runtime's symbols out of that.
target_link_options(kinhall_lua PRIVATE -Wl,--exclude-libs,ALL)

# Installed beside the library and kinhall-host, which both need it; its import library
# stays in the build.
install(FILES $<TARGET_FILE:kinhall_lua> DESTINATION ${CMAKE_INSTALL_BINDIR})

add_library(PkgConfig::LUA INTERFACE IMPORTED)
target_link_libraries(PkgConfig::LUA INTERFACE kinhall_lua)

# GoogleTest from Debian's source package: there is no mingw build of it either.
if(KINHALL_TESTS)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    # Gives the GTest:: targets that find_package(GTest) gives natively.
    add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
