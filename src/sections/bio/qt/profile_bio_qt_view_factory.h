#pragma once

#include "sections/bio/profile_bio_view_factory.h"
#include "sections/bio/qt/profile_bio_view_controller.h"
#include "views/qt/qt_section_view_factory.h"

namespace zeruv {

using ProfileBioQtViewFactory = QtSectionViewFactory<ProfileBioViewController, ProfileBioViewFactory>;

} // namespace zeruv
