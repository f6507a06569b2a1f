// Outside text (names, notices, applications) placed between quotes in a UI callback's
// argument text:
//
//   gameUI->FireUIEvent(id, "%d, '%s'", level, EscapeQuoted(member->GetName()).c_str());
//
// The escaping is byte-wise, so a GBK trail byte that happens to be '\' is escaped like
// any other and the script reads the same bytes back; the argument stays data.
#pragma once

#include <string>

namespace kinhall {

// `\` -> `\\`, `'` -> `\'`, line feed -> `\n`, carriage return -> `\r`; null gives the
// empty text.
std::string EscapeQuoted(const char* text);

}  // namespace kinhall
