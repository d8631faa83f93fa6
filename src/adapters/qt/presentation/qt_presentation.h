#pragma once

#include <memory>

#include "adapters/host_kit/profile_detail_host_services.h"
#include "host/share/share_activity_provider.h"

class QWidget;

namespace zeruv {

// The screens in Qt: the module's Qt views and its presentation of modal screens and alerts over
// `window`, the reporting screen and the action-button row. The views use the main queue, viewer,
// images, style and motion settings `services` holds at the time of the call, so set those first;
// the share sheet offers `shareActivities`. `window` must outlive what is returned.
ProfileDetailPresentation qtPresentation(const ProfileDetailHostServices& services, QWidget& window,
                                         std::shared_ptr<ShareActivityProvider> shareActivities);

} // namespace zeruv
