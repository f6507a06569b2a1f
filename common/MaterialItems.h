// The item ids of the family's materials and of its agate, as the server and the host's
// item tables know them.
#pragma once

#include <cstdint>

namespace kinhall::material_items {

// The four building materials.
inline constexpr int32_t kWood = 20200423;
inline constexpr int32_t kStone = 20200424;
inline constexpr int32_t kMortar = 20200425;
inline constexpr int32_t kCrystal = 20200426;

inline constexpr int32_t kAgate = 20201260;

}  // namespace kinhall::material_items
