# Debug information of the shipped library. The library itself carries none: DWARF would
# spell out the template arguments of scrambled literals (tests/library/check_library.sh).
# The build keeps it in a file beside the library instead, for reading crash reports; the
# library names that file in its debug link, where gdb looks for it. It is never installed.

# The code that goes into the library: debug information at any optimisation level (-g
# leaves the generated code as it is).
function(kinhall_debug_info target)
    target_compile_options(${target} PRIVATE -g)
endfunction()

# After each link: the debug sections and the symbol table go to <library file>.debug, the
# library keeps a link to that file and nothing else of them. Its exports stay (the dynamic
# symbols, the DLL's export table); the names of its internal functions, which may contain
# a scrambled text, do not.
function(kinhall_separate_debug_info target)
    set(library $<TARGET_FILE:${target}>)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${CMAKE_OBJCOPY} --only-keep-debug ${library} ${library}.debug
        COMMAND ${CMAKE_OBJCOPY} --strip-all --add-gnu-debuglink=${library}.debug ${library}
        COMMENT "Moving the debug information of ${target} to its .debug file"
        VERBATIM)
endfunction()
