// What the banquet logic's parts share: the host's bag and control numbers of the banquet
// and material windows.
#pragma once

namespace dine_bags {
inline constexpr int kPlayer = 1;  // the player's own bag, where sources stay
inline constexpr int kMaterial = 28;
inline constexpr int kStuff = 79;
}  // namespace dine_bags

namespace dine_controls {
inline constexpr int kCountdown = 72;
inline constexpr int kMenuCells = 1208;
inline constexpr int kDishChoiceCells = 1209;  // a right-click on one chooses its dish
inline constexpr int kDimmableCells = 1210;  // drawn dimmed unless the cell is selected
inline constexpr int kAwardCells = 1564;
}  // namespace dine_controls

// The kind CreateItem is asked for when the window shows an item of a template.
namespace dine_items {
inline constexpr int kShown = 1;
}  // namespace dine_items
