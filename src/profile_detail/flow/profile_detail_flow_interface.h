#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/url.h"
#include "section_contract/profile_section_type.h"
#include "sections/share/profile_share_intent.h"

namespace zeruv {

// The screen's flow as its context drives it: the children it makes, places and presents.
// Called on the main thread.
class ProfileDetailFlowInterface {
public:
    virtual ~ProfileDetailFlowInterface() = default;

    // Builds the enabled sections for `userID`, ends those of the previous user and publishes
    // each new section's initial loaded flag.
    virtual void loadSections(const std::string& userID) = 0;
    // Shows the sections of `loaded` in plugin order, starting those that become visible and
    // ending those that stop being visible; returns the visible types in that order.
    virtual std::vector<ProfileSectionType> updateVisibleSections(const std::set<ProfileSectionType>& loaded) = 0;

    virtual void attachTagline() = 0;
    virtual void detachTagline() = 0;
    virtual void attachWhisper() = 0;
    virtual void detachWhisper() = 0;
    virtual void attachGamepad() = 0;
    virtual void detachGamepad() = 0;

    // Covers the screen with the photo at `photoURL` (none: the viewer without a photo).
    virtual void showInstagramPhotoViewer(std::optional<Url> photoURL) = 0;
    virtual void dismissInstagramPhotoViewer() = 0;

    virtual void openReporting(const std::string& userID) = 0;
    // Takes the reporting screen away, then runs `completion` (which may be empty).
    virtual void dismissReporting(std::function<void()> completion) = 0;

    virtual void presentShare(const ProfileShareIntent& intent) = 0;
    // Ends the share sheet once it has closed itself.
    virtual void detachShare() = 0;
    // Tells the user why there is no share link.
    virtual void showShareError(bool isProfileHidden) = 0;
};

} // namespace zeruv
