# Turns the UTF-8 text catalog into a header of GBK byte strings.
#
#   cmake -DCATALOG=Texts.catalog -DOUTPUT=GbkTexts.h -DICONV=/usr/bin/iconv -P gbk_texts.cmake
#
# Runs on the build machine only (cmake and iconv), so it works when cross-compiling too.
# Every byte is written as a \x escape: the header compiles the same under any source or
# execution character set, and the GBK bytes never pass through the compiler's decoding.

cmake_minimum_required(VERSION 3.25)

foreach(required CATALOG OUTPUT ICONV)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "gbk_texts.cmake: ${required} is not set")
    endif()
endforeach()

file(READ "${CATALOG}" catalog)
get_filename_component(catalog_name "${CATALOG}" NAME)
set(scratch "${OUTPUT}.scratch")
set(header "// Generated from ${catalog_name} by scripts/gbk_texts.cmake: do not edit.\n")
string(APPEND header "// The library's Chinese texts as GBK bytes.\n#pragma once\n\nnamespace gbk {\n\n")

# Walked line by line with string(FIND): a CMake list would split texts at ';' and merge
# lines around an unbalanced '['.
set(names "")
set(line_number 0)
string(LENGTH "${catalog}" remaining)
while(remaining GREATER 0)
    math(EXPR line_number "${line_number} + 1")
    string(FIND "${catalog}" "\n" end)
    if(end EQUAL -1)
        set(line "${catalog}")
        set(catalog "")
    else()
        string(SUBSTRING "${catalog}" 0 ${end} line)
        math(EXPR next "${end} + 1")
        string(SUBSTRING "${catalog}" ${next} -1 catalog)
    endif()
    string(LENGTH "${catalog}" remaining)

    string(REGEX REPLACE "\r$" "" line "${line}")
    if(line MATCHES "^[ \t]*(#.*)?$")
        continue()
    endif()
    if(NOT line MATCHES "^[ \t]*(k[A-Za-z0-9_]*)[ \t]*=[ \t]*\"(.*)\"[ \t]*$")
        message(FATAL_ERROR "${CATALOG}:${line_number}: expected kName = \"text\"")
    endif()
    set(name "${CMAKE_MATCH_1}")
    set(text "${CMAKE_MATCH_2}")
    if("|${name}|" IN_LIST names)
        message(FATAL_ERROR "${CATALOG}:${line_number}: ${name} is defined twice")
    endif()
    list(APPEND names "|${name}|")

    file(WRITE "${scratch}.utf8" "${text}")
    execute_process(COMMAND "${ICONV}" -f UTF-8 -t GBK
                    INPUT_FILE "${scratch}.utf8" OUTPUT_FILE "${scratch}.gbk"
                    RESULT_VARIABLE status ERROR_VARIABLE error)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${CATALOG}:${line_number}: ${name} has no GBK form: ${error}")
    endif()
    file(READ "${scratch}.gbk" bytes HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${bytes}")
    string(APPEND header "// \"${text}\"\ninline constexpr char ${name}[] = \"${escaped}\";\n")
endwhile()
file(REMOVE "${scratch}.utf8" "${scratch}.gbk")

string(APPEND header "\n}  // namespace gbk\n")
# Rewritten only when it changed, so an edit of a comment does not rebuild the library.
file(WRITE "${scratch}" "${header}")
file(COPY_FILE "${scratch}" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${scratch}")
