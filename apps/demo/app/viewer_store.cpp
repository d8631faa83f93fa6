/*
 * Opens the viewer's SQLite value store in the given folder. On the first run it seeds the store
 * from the fixture's viewer through ViewerStorage. A write that fails is logged to standard error
 * and does not stop the run.
 */
#include "demo/app/viewer_store.h"

#include <cstdio>

#include "adapters/host_kit/viewer_storage.h"
#include "adapters/sqlite/sqlite_value_store.h"
#include "host/domain/domain_json.h"

namespace zeruv {

namespace {

void reportFailure(const char* what, const Result<void>& written)
{
    if (!written)
        std::fprintf(stderr, "demo: the viewer's %s were not stored: %s\n", what,
                     written.error().description().c_str());
}

} // namespace

std::shared_ptr<ValueStore> openViewerStore(const std::filesystem::path& directory, const DemoViewer& viewer)
{
    std::error_code error;
    // An error here is only recorded in `error`, and opening the store goes ahead.
    std::filesystem::create_directories(directory, error);
    const auto file = directory / "viewer.sqlite";
    // Checked before the store is opened; this alone decides whether seeding happens.
    const bool isFirstRun = !std::filesystem::exists(file, error);
    auto store = SqliteValueStore::open(file);
    if (isFirstRun) {
        ViewerStorage storage(store, viewer.currentUserID);
        std::optional<nlohmann::json> interests;
        // A viewer without interests stores an empty optional rather than an empty list.
        if (viewer.interests) interests = Interests{.interests = *viewer.interests};
        reportFailure("interests", storage.setInterests(interests));
        reportFailure("series", storage.setSeries(viewer.series));
        reportFailure("series settings", storage.setShowExperiences(viewer.showExperiences));
    }
    return store;
}

} // namespace zeruv
