/*
 * Translates nothing: every lookup returns its default text and ignores the key and the table.
 */
#include "host/localization/default_translation_bundle.h"

namespace zeruv {

std::string DefaultTranslationBundle::localizedString(std::string_view /*key*/, std::string_view defaultValue,
                                                      std::string_view /*table*/) const
{
    return std::string(defaultValue);
}

} // namespace zeruv
