/*
 * Builds the demo's Instagram section for a profile. The builder looks up the profile, turns its
 * Instagram photo URLs into local files, and pairs an InstagramCollectionView with a context
 * inside a SectionFlow. A press on a tile reaches the context through a weak pointer, and the
 * context passes the index to the screen's InstagramCollectionListener if it still exists.
 */
#include "demo/host/instagram/demo_instagram_collection_plugin.h"

#include <filesystem>
#include <utility>
#include <vector>

#include <QString>
#include <QUrl>

#include "demo/host/instagram/instagram_collection_view.h"
#include "foundations/node/abstract_context.h"
#include "section_contract/kit/section_flow.h"
#include "sections/instagram/instagram_collection_listener.h"
#include "sections/instagram/instagram_photo_url.h"

namespace zeruv {

namespace {

// Hands a chosen photo on to the screen, which listens to the collection.
class InstagramCollectionContext final : public AbstractContext {
public:
    // The listener is weak, so a selection after the screen is gone does nothing.
    explicit InstagramCollectionContext(std::weak_ptr<InstagramCollectionListener> listener)
        : AbstractContext({}), listener_(std::move(listener))
    {}

    void select(int index) const
    {
        if (const auto listener = listener_.lock()) listener->instagramCollectionDidSelectPhoto(index);
    }

private:
    const std::weak_ptr<InstagramCollectionListener> listener_;
};

// The files of the profile's Instagram photos, in the order the screen counts them.
std::vector<std::filesystem::path> photoFiles(const ProfileDetailUser& user)
{
    std::vector<std::filesystem::path> files;
    // A profile with no photo list counts as having none.
    const auto count = user.instagramPhotos ? static_cast<int>(user.instagramPhotos->size()) : 0;
    for (int index = 0; index < count; ++index) {
        const auto url = instagramPhotoURL(user.instagramPhotos, index);
        // An index with no URL still gets an empty path, so tile positions match the indices the
        // screen counts.
        files.emplace_back(url ? QUrl(QString::fromStdString(url->text())).toLocalFile().toStdString() : std::string());
    }
    return files;
}

class InstagramCollectionBuilder final : public ProfileSectionBuilder {
public:
    explicit InstagramCollectionBuilder(DemoInstagramCollectionPlugin::ProfileLookup profileOf)
        : profileOf_(std::move(profileOf))
    {}

    ProfileSectionBuildResult build(std::weak_ptr<ProfileSectionListener> listener, const std::string& userID) override
    {
        const auto user = profileOf_(userID);
        // With no profile, the file list is empty and the section reports no photos.
        auto files = user ? photoFiles(*user) : std::vector<std::filesystem::path>{};
        const bool hasPhotos = !files.empty();
        const auto context = std::make_shared<InstagramCollectionContext>(
            std::dynamic_pointer_cast<InstagramCollectionListener>(listener.lock()));
        const auto view =
            std::make_shared<InstagramCollectionView>(user ? user->instagramName.value_or("") : "", std::move(files),
                                                      [weakContext = std::weak_ptr(context)](int index) {
                                                          if (const auto context = weakContext.lock())
                                                              context->select(index);
                                                      });
        // The second value is false when there are no photos.
        return {std::make_shared<SectionFlow<ProfileSectionType::instagram>>(context, view), hasPhotos};
    }

private:
    const DemoInstagramCollectionPlugin::ProfileLookup profileOf_;
};

} // namespace

DemoInstagramCollectionPlugin::DemoInstagramCollectionPlugin(ProfileLookup profileOf)
    : builder_(std::make_shared<InstagramCollectionBuilder>(std::move(profileOf)))
{}

std::optional<std::shared_ptr<ProfileSectionBuilder>>
DemoInstagramCollectionPlugin::create(const std::monostate& /*state*/)
{
    // Every call hands out the same builder.
    return builder_;
}

} // namespace zeruv
