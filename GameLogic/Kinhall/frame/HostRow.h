// The rows of the host's data tables are packed host records: a module describes the
// fields it reads as a packed struct with static_asserts on its offsets and takes a copy.
#pragma once

#include <cstring>
#include <optional>

namespace kinhall {

// A copy of the fields of a host row; none for a missing row. The host's rows hold at
// least the fields its table is read for.
template <class Row>
std::optional<Row> ReadRow(const void* row)
{
    if (row == nullptr)
        return std::nullopt;
    Row copy;
    std::memcpy(&copy, row, sizeof copy);
    return copy;
}

}  // namespace kinhall
