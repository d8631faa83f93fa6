/*
 * Declares the source of the screen's configuration, offered both as a publisher and as a direct
 * read.
 */
#pragma once

#include "foundations/streams/any_publisher.h"
#include "section_contract/config/profile_detail_config.h"

namespace zeruv {

class ProfileDetailConfigDataManager {
public:
    virtual ~ProfileDetailConfigDataManager() = default;

    virtual AnyPublisher<ProfileDetailConfig> getConfig() = 0;
    virtual ProfileDetailConfig getConfigSync() = 0;
};

} // namespace zeruv
