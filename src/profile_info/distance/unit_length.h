#pragma once

namespace zeruv {

// A unit of length, by the metres it holds.
class UnitLength {
public:
    static constexpr UnitLength kilometers() { return UnitLength(1000); }
    static constexpr UnitLength miles() { return UnitLength(1609.34); }

    // `value` of this unit expressed in `unit`; the same value when the units are the same.
    constexpr double converted(double value, UnitLength unit) const
    {
        if (unit == *this) return value;
        return value * metres_ / unit.metres_;
    }

    constexpr bool operator==(const UnitLength&) const = default;

private:
    explicit constexpr UnitLength(double metres) : metres_(metres) {}

    double metres_;
};

} // namespace zeruv
