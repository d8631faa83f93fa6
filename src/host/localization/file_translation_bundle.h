#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <unicode/locid.h>

#include "host/localization/translation_bundle.h"
#include "host/localization/translation_tables.h"

namespace zeruv {

// Translations kept as one file per language, `<directory>/<language tag>.json` (docs/localization.md).
class FileTranslationBundle final : public TranslationBundle {
public:
    explicit FileTranslationBundle(TranslationTables tables);

    // The bundle for the language of `locale`: the first file found of its full tag and the
    // shorter ones ("zh-Hant-TW", "zh-Hant", "zh"). Without a usable file every text keeps its
    // default; a file that cannot be read or parsed is logged, and so is a missing one for a
    // language other than English, the language of the defaults.
    static std::shared_ptr<FileTranslationBundle> load(const std::filesystem::path& directory,
                                                       const icu::Locale& locale);

    std::string localizedString(std::string_view key, std::string_view defaultValue,
                                std::string_view table) const override;

private:
    const TranslationTables tables_;
};

} // namespace zeruv
