#include "section_contract/data/profile_detail_config_data_manager_imp.h"

#include "foundations/streams/deferred.h"
#include "foundations/streams/future.h"

namespace zeruv {

ProfileDetailConfigDataManagerImp::ProfileDetailConfigDataManagerImp(ProfileDetailConfig config) : config_(config) {}

AnyPublisher<ProfileDetailConfig> ProfileDetailConfigDataManagerImp::getConfig()
{
    // The publisher keeps its own copy, so it stays valid after the data manager is gone.
    return Deferred<ProfileDetailConfig>([config = config_] {
        return Future<ProfileDetailConfig>([config](Promise<ProfileDetailConfig> promise) { promise(config); })
            .asPublisher();
    });
}

ProfileDetailConfig ProfileDetailConfigDataManagerImp::getConfigSync()
{
    return config_;
}

} // namespace zeruv
