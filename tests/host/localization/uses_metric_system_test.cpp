/*
 * Tests usesMetricSystem on locales built from BCP 47 tags. Only the US system counts as
 * non-metric, and the UK system counts as metric. A -u-ms- extension in the tag chooses the system
 * and overrides the region.
 */
#include <gtest/gtest.h>

#include "host/localization/uses_metric_system.h"

namespace zeruv {
namespace {

TEST(UsesMetricSystem, CountsEverySystemButTheUnitedStatesOneUnlessTheLocaleChooses)
{
    struct Case {
        const char* languageTag;
        bool metric;
    };
    const Case cases[] = {
        {"en-US", false},
        {"es-US", false},
        {"en-LR", false},
        {"en-GB", true},
        {"en", false}, // most likely the United States
        {"de-DE", true},
        {"de", true},
        {"fr-CA", true},
        {"en-CA", true},
        {"en-AU", true},
        {"en-IE", true},
        {"ar-EG", true},
        {"bn-BD", true},
        {"en-US-u-ms-metric", true},
        {"en-GB-u-ms-metric", true},
        {"de-DE-u-ms-ussystem", false},
        {"fr-FR-u-ms-uksystem", true},
    };
    for (const Case& c : cases) {
        UErrorCode status = U_ZERO_ERROR;
        // ASSERT_TRUE stops at a tag that ICU cannot parse, before usesMetricSystem sees a bogus
        // locale.
        const auto locale = icu::Locale::forLanguageTag(c.languageTag, status);
        ASSERT_TRUE(U_SUCCESS(status)) << c.languageTag;
        EXPECT_EQ(usesMetricSystem(locale), c.metric) << c.languageTag;
    }
}

} // namespace
} // namespace zeruv
