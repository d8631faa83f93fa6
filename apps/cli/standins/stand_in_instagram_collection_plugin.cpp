#include "cli/standins/stand_in_instagram_collection_plugin.h"

#include <utility>

namespace zeruv::cli {

StandInInstagramCollectionPlugin::StandInInstagramCollectionPlugin(std::shared_ptr<StandInSectionBuilder> builder)
    : builder_(std::move(builder))
{}

std::optional<std::shared_ptr<ProfileSectionBuilder>>
StandInInstagramCollectionPlugin::create(const std::monostate& /*state*/)
{
    if (!builder_) return std::nullopt;
    return builder_;
}

} // namespace zeruv::cli
