#pragma once

#include <memory>

#include "cli/standins/stand_in_section_builder.h"
#include "sections/instagram/instagram_collection_plugin.h"

namespace zeruv::cli {

// The host's Instagram collection: offered when the scenario lists the section, built by a
// stand-in section builder.
class StandInInstagramCollectionPlugin final : public InstagramCollectionPlugin {
public:
    // `builder` is null when the section is not offered.
    explicit StandInInstagramCollectionPlugin(std::shared_ptr<StandInSectionBuilder> builder);

    using InstagramCollectionPlugin::create;
    [[nodiscard]] std::optional<std::shared_ptr<ProfileSectionBuilder>> create(const std::monostate& state) override;

private:
    const std::shared_ptr<StandInSectionBuilder> builder_;
};

} // namespace zeruv::cli
