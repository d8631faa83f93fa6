/*
 * Carries one share's origin, preview photo, link response and source. The link is the only part
 * that can change after construction, through setResponse. The image URL is derived from the
 * photo.
 */
#pragma once

#include <optional>
#include <utility>

#include "host/domain/create_share_link_response.h"
#include "host/domain/photo.h"
#include "host/domain/share_intent_service.h"
#include "host/domain/share_origin.h"
#include "host/domain/share_source.h"

namespace zeruv {

// What the share sheet shares: where the share began, the photo to preview, the link the backend
// made for the profile, and what is shared.
class ProfileShareIntent final : public ShareIntentService {
public:
    // Origin and source are copied; photo and response are moved in.
    ProfileShareIntent(ShareOrigin origin, std::optional<Photo> photo, std::optional<CreateShareLinkResponse> response,
                       ShareSource source)
        : origin_(origin), photo_(std::move(photo)), response_(std::move(response)), source_(source)
    {}

    [[nodiscard]] ShareOrigin origin() const { return origin_; }
    [[nodiscard]] const std::optional<Photo>& photo() const { return photo_; }
    [[nodiscard]] ShareSource source() const { return source_; }

    [[nodiscard]] const std::optional<CreateShareLinkResponse>& response() const override { return response_; }
    void setResponse(std::optional<CreateShareLinkResponse> response) override { response_ = std::move(response); }
    // Without a photo the result is nullopt for any width; with one, it is the photo's URL for
    // that width.
    [[nodiscard]] std::optional<Url> imageURL(int width) const override
    {
        return photo_ ? photo_->url(width) : std::nullopt;
    }

    // Compares all four fields, response included, so an intent whose link was set later no longer
    // equals a copy taken earlier.
    friend bool operator==(const ProfileShareIntent& a, const ProfileShareIntent& b)
    {
        return a.origin_ == b.origin_ && a.photo_ == b.photo_ && a.response_ == b.response_ && a.source_ == b.source_;
    }

private:
    ShareOrigin origin_;
    std::optional<Photo> photo_;
    std::optional<CreateShareLinkResponse> response_;
    ShareSource source_;
};

} // namespace zeruv
