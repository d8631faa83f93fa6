#pragma once

#include <memory>

#include "adapters/host_kit/in_memory_anthem_data_manager.h"
#include "adapters/host_kit/in_memory_bio_data_manager.h"
#include "adapters/host_kit/in_memory_info_data_manager.h"
#include "adapters/host_kit/in_memory_share_data_managers.h"
#include "adapters/host_kit/profile_detail_host_services.h"

namespace zeruv {

// The records a host without a backend of its own keeps in memory for the screens: it publishes
// each profile's identity, bio, anthem and share record as it arrives, and the viewer's own share
// record, and the screens read them through the host's services.
struct InMemoryHostRecords {
    const std::shared_ptr<InMemoryInfoDataManager> info = std::make_shared<InMemoryInfoDataManager>();
    const std::shared_ptr<InMemoryBioDataManager> bio = std::make_shared<InMemoryBioDataManager>();
    const std::shared_ptr<InMemoryAnthemDataManager> anthem = std::make_shared<InMemoryAnthemDataManager>();
    const std::shared_ptr<InMemoryShareUserDataManager> share = std::make_shared<InMemoryShareUserDataManager>();
    const std::shared_ptr<InMemoryShareCurrentUserDataManager> shareViewer =
        std::make_shared<InMemoryShareCurrentUserDataManager>();

    // Makes these the records `services` serves.
    void serve(ProfileDetailHostServices& services) const
    {
        services.profileDetailInfoDataManager = info;
        services.profileDetailBioDataManager = bio;
        services.profileDetailAnthemDataManager = anthem;
        services.profileShareUserDataManager = share;
        services.profileShareCurrentUserDataManager = shareViewer;
    }
};

} // namespace zeruv
