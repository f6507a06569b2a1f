// The host's texts are GBK bytes; a terminal wants UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace simhost {

// The text converted for printing only: a byte that is no part of a GBK character
// becomes '?'.
std::string GbkToUtf8(std::string_view gbk);

}  // namespace simhost
