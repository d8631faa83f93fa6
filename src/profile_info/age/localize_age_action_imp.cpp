/*
 * Turns an optional birth date into the viewer's locale text for the age by chaining the age
 * calculation and the number formatter. A missing birth date or an age that cannot be computed
 * yields none.
 */
#include "profile_info/age/localize_age_action_imp.h"

#include <utility>

namespace zeruv {

LocalizeAgeActionImp::LocalizeAgeActionImp(std::shared_ptr<const CalculateAgeAction> calculateAge,
                                           std::shared_ptr<const NumberFormatter> numberFormatter)
    : calculateAge_(std::move(calculateAge)), numberFormatter_(std::move(numberFormatter))
{}

std::optional<std::string> LocalizeAgeActionImp::operator()(std::optional<Instant> birthdate) const
{
    if (!birthdate) return std::nullopt;
    const auto age = (*calculateAge_)(*birthdate);
    if (!age) return std::nullopt;
    return numberFormatter_->string(*age);
}

} // namespace zeruv
