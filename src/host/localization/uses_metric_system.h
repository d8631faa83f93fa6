#pragma once

#include <unicode/locid.h>

namespace zeruv {

// Whether `locale` uses the metric system, as phones report it: every system but the United States
// one counts (so the United Kingdom does). A measurement system chosen in the locale
// ("en-US-u-ms-metric") wins; otherwise the usual system of the locale's region (or of the region
// its language most likely means) decides.
bool usesMetricSystem(const icu::Locale& locale);

} // namespace zeruv
