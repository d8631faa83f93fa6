#pragma once

#include "experiences/profile_experiences_view_factory.h"
#include "experiences/qt/profile_experiences_view_controller.h"
#include "views/qt/qt_section_view_factory.h"

namespace zeruv {

using ProfileExperiencesQtViewFactory =
    QtSectionViewFactory<ProfileExperiencesViewController, ProfileExperiencesViewFactory>;

} // namespace zeruv
