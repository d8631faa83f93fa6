#pragma once

#include "sections/tagline/profile_tagline_view_factory.h"
#include "sections/tagline/qt/profile_tagline_view_controller.h"
#include "views/qt/qt_section_view_factory.h"

namespace zeruv {

using ProfileTaglineQtViewFactory = QtSectionViewFactory<ProfileTaglineViewController, ProfileTaglineViewFactory>;

} // namespace zeruv
