#pragma once

#include <memory>
#include <optional>

#include "foundations/streams/any_publisher.h"
#include "host/config/config_protocol.h"
#include "section_contract/data/profile_detail_user.h"
#include "section_contract/kit/section_worker.h"
#include "sections/tagline/profile_tagline_view_state.h"
#include "sections/tagline/profile_tagline_worker.h"

namespace zeruv {

// Follows the profile and the "is_tagline_card_enabled" switch from the moment it is made until it
// is released, on whatever threads they arrive: the card is the profile's first tagline while the
// switch is on, and no card otherwise (the switch counts as off until the service reports it). A
// view state equal to the one before it is not sent again.
class ProfileTaglineWorkerImp final : public SectionWorker<ProfileTaglineViewState>,
                                      public ProfileTaglineWorker,
                                      public std::enable_shared_from_this<ProfileTaglineWorkerImp> {
public:
    // Subscribes at once, hence a factory: the subscription holds the worker weakly.
    static std::shared_ptr<ProfileTaglineWorkerImp>
    make(const AnyPublisher<std::optional<ProfileDetailUser>>& profileDetailUserPublisher,
         ConfigProtocol& configService);

private:
    ProfileTaglineWorkerImp();

    void subscribe(const AnyPublisher<std::optional<ProfileDetailUser>>& profileDetailUserPublisher,
                   ConfigProtocol& configService);
};

} // namespace zeruv
