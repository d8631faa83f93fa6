#pragma once

#include "interests/profile_interests_view_factory.h"
#include "interests/qt/profile_interests_view_controller.h"
#include "views/qt/qt_section_view_factory.h"

namespace zeruv {

using ProfileInterestsQtViewFactory = QtSectionViewFactory<ProfileInterestsViewController, ProfileInterestsViewFactory>;

} // namespace zeruv
