/*
 * Walks the text once and appends to a new string, so a backslash added for one byte is not
 * escaped again.
 */
#include "QuotedText.h"

namespace kinhall {

std::string EscapeQuoted(const char* text)
{
    std::string escaped;
    if (text == nullptr)
        return escaped;
    for (const char* at = text; *at != '\0'; ++at) {
        switch (*at) {
        case '\\': escaped += "\\\\"; break;
        case '\'': escaped += "\\'"; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        default: escaped += *at; break;
        }
    }
    return escaped;
}

}  // namespace kinhall
