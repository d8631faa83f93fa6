#pragma once

#include <optional>
#include <type_traits>

namespace zeruv {

// The case of `Enum` whose raw value is `rawValue`, or none when no case has it. Each enumeration
// that can be built from a raw value declares its specialisation next to itself. The raw value of
// a case is `std::to_underlying(case)`.
template <class Enum>
requires std::is_enum_v<Enum> std::optional<Enum> fromRawValue(std::underlying_type_t<Enum> rawValue);

} // namespace zeruv
