# Writes the Lua file INPUT into the C++ header OUTPUT as the text constant NAME, so that a
# program carries the Lua module with it wherever it is installed.
file(READ ${INPUT} text)
set(closing ")lua\"")
string(FIND "${text}" "${closing}" clash)
if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${INPUT} holds ${closing}, which would end the raw string early")
endif()
get_filename_component(source ${INPUT} NAME)
file(WRITE ${OUTPUT} "// Generated from ${source} by embed_lua.cmake.\n#pragma once\n\n"
                     "inline constexpr char ${NAME}[] = R\"lua(${text}${closing};\n")
