// The names the library gives the message boxes it opens through the host.
#pragma once

namespace kinhall {

// The box of the family windows' notices and questions.
inline constexpr char kCheckMessageBox[] = "Check Message";

}  // namespace kinhall
