#pragma once

#include <map>
#include <string>

#include "host/localization/translation_bundle.h"

namespace zeruv::cli {

// Translations given by the scenario, the same for every table; other texts keep their default.
class TableTranslationBundle final : public TranslationBundle {
public:
    explicit TableTranslationBundle(std::map<std::string, std::string, std::less<>> translations);

    std::string localizedString(std::string_view key, std::string_view defaultValue,
                                std::string_view table) const override;

private:
    const std::map<std::string, std::string, std::less<>> translations_;
};

} // namespace zeruv::cli
