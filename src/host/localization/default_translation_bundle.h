#pragma once

#include "host/localization/translation_bundle.h"

namespace zeruv {

// A bundle without tables: every text is its English default.
class DefaultTranslationBundle final : public TranslationBundle {
public:
    std::string localizedString(std::string_view key, std::string_view defaultValue,
                                std::string_view table) const override;
};

} // namespace zeruv
