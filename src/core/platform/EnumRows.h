#pragma once

#include <cstddef>

// Whether a table has its rows in the order of an enum: the row at index i holds, in the given
// member, the enumerator whose value is i. Such a table is looked up by the enum's value.
template <typename Rows, typename Row, typename Enum>
constexpr bool rowsFollowEnum(const Rows& rows, Enum Row::*member)
{
    std::size_t index = 0;
    for (const Row& row : rows) {
        if (static_cast<std::size_t>(row.*member) != index) {
            return false;
        }
        ++index;
    }
    return true;
}
