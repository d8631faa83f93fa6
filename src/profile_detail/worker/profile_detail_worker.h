#pragma once

#include <optional>
#include <string>

#include "foundations/node/worker.h"
#include "host/domain/photo.h"

namespace zeruv {

// The screen's requests to the host on behalf of the shown profile. Called on the main thread.
class ProfileDetailWorker : public virtual Worker {
public:
    // Records that the carousel photo at `index` was viewed.
    virtual void pageViewPhoto(int index) = 0;
    // Asks for a share link for the shown profile; the outcome arrives as a share intent or an error.
    virtual void showShare(const std::optional<Photo>& photo) = 0;
    // Tells the host the link made for the shown profile.
    virtual void updateUser(const std::string& shareLink) = 0;
    // In points.
    [[nodiscard]] virtual double statusBarHeight() const = 0;
    // The ID of the profile shown now; absent while none is.
    [[nodiscard]] virtual std::optional<std::string> userID() const = 0;
};

} // namespace zeruv
