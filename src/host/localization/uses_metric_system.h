#pragma once

#include <unicode/locid.h>

namespace zeruv {

// Whether people of `locale` give road distances in kilometres rather than miles. A measurement
// system chosen in the locale ("en-US-u-ms-metric") wins; otherwise the usual system of the
// locale's region (or of the region its language most likely means) decides, and only the metric
// system counts: neither the United States system nor the United Kingdom's, which keeps miles for
// distances.
bool usesMetricSystem(const icu::Locale& locale);

} // namespace zeruv
