/*
 * Declares the action that turns an optional birthdate into an optional age text. It holds a
 * shared age calculator and a shared number formatter, both set at construction and never
 * replaced, and its call operator is const.
 */
#pragma once

#include <memory>

#include "host/instant.h"
#include "host/localization/number_formatter.h"
#include "profile_info/age/calculate_age_action.h"
#include "profile_info/age/localize_age_action.h"

namespace zeruv {

class LocalizeAgeActionImp final : public LocalizeAgeAction {
public:
    // `numberFormatter`: bound to the viewer's locale; not null.
    LocalizeAgeActionImp(std::shared_ptr<const CalculateAgeAction> calculateAge,
                         std::shared_ptr<const NumberFormatter> numberFormatter);

    std::optional<std::string> operator()(std::optional<Instant> birthdate) const override;

private:
    const std::shared_ptr<const CalculateAgeAction> calculateAge_;
    const std::shared_ptr<const NumberFormatter> numberFormatter_;
};

} // namespace zeruv
