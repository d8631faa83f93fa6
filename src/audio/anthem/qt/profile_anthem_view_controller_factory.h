#pragma once

#include "audio/anthem/profile_anthem_view_factory.h"
#include "audio/anthem/qt/profile_anthem_view_controller.h"
#include "views/qt/qt_section_view_factory.h"

namespace zeruv {

using ProfileAnthemViewControllerFactory = QtSectionViewFactory<ProfileAnthemViewController, ProfileAnthemViewFactory>;

} // namespace zeruv
