#include "host/localization/uses_metric_system.h"

#include <string_view>

#include <unicode/ulocdata.h>

namespace zeruv {

bool usesMetricSystem(const icu::Locale& locale)
{
    UErrorCode status = U_ZERO_ERROR;
    char chosen[16] = {};
    const int32_t length = locale.getKeywordValue("measure", chosen, sizeof chosen, status);
    if (U_SUCCESS(status) && length > 0 && length < static_cast<int32_t>(sizeof chosen)) {
        const std::string_view system(chosen, static_cast<std::size_t>(length));
        if (system == "ussystem") return false;
        // The United Kingdom system, spelt "uksystem" or "imperial" here, counts as metric.
        if (system == "metric" || system == "uksystem" || system == "imperial") return true;
    }

    status = U_ZERO_ERROR;
    const UMeasurementSystem system = ulocdata_getMeasurementSystem(locale.getName(), &status);
    // Without data, the world's default.
    return U_FAILURE(status) || system != UMS_US;
}

} // namespace zeruv
