#pragma once

#include "profile_info/qt/profile_info_view_controller.h"
#include "profile_info/section/profile_info_view_factory.h"
#include "views/qt/qt_section_view_factory.h"

namespace zeruv {

using ProfileInfoQtViewFactory = QtSectionViewFactory<ProfileInfoViewController, ProfileInfoViewFactory>;

} // namespace zeruv
