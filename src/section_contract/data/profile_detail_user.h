#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/domain/interest.h"
#include "host/domain/media_asset.h"
#include "host/domain/photo.h"
#include "host/domain/series.h"
#include "host/domain/tagline.h"
#include "section_contract/data/any_dictionary.h"
#include "section_contract/data/profile_detail_track.h"

namespace zeruv {

// The profile the screen shows. Absent optionals and empty lists are normal: the sections that
// would show them stay out of the column. With designated initialisers only `userID` must be given.
struct ProfileDetailUser {
    struct Anthem {
        ProfileDetailTrack track;

        bool operator==(const Anthem&) const = default;
    };

    std::string userID;
    std::optional<std::string> firstName{};
    bool isVerified = false;
    bool shouldDiscloseInstagramUser = false;
    std::optional<std::string> instagramProfilePicture{}; // URL text, as received
    std::vector<MediaAsset> sortedMediaAssets{};          // in display order
    std::optional<Photo> photo{};                         // the primary photo, used for sharing
    std::optional<std::string> instagramName{};
    std::optional<int> instagramMediaCount{};
    std::optional<std::vector<AnyDictionary>> instagramPhotos{}; // raw records for the Instagram section
    std::optional<Series> series{};
    std::vector<Interest> interests{};
    std::vector<Tagline> taglines{};
    bool canZingUser = false;

    bool operator==(const ProfileDetailUser&) const = default;
};

} // namespace zeruv
