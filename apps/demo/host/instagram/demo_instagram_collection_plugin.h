#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "section_contract/data/profile_detail_user.h"
#include "sections/instagram/instagram_collection_plugin.h"

namespace zeruv {

// The Instagram collection section that a real host brings from its own Instagram module, made
// small for the demo: the profile's Instagram photos under a heading; choosing one tells the
// screen, which opens its photo viewer. A profile without Instagram photos has no such section.
// `profileOf` finds the profile a section is built for, on the main thread.
class DemoInstagramCollectionPlugin final : public InstagramCollectionPlugin {
public:
    using ProfileLookup = std::function<std::optional<ProfileDetailUser>(const std::string& userID)>;

    explicit DemoInstagramCollectionPlugin(ProfileLookup profileOf);

    [[nodiscard]] std::optional<std::shared_ptr<ProfileSectionBuilder>> create(const std::monostate& state) override;

private:
    const std::shared_ptr<ProfileSectionBuilder> builder_;
};

} // namespace zeruv
