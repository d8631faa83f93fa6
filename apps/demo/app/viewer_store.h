#pragma once

#include <filesystem>
#include <memory>

#include "demo/fixtures/demo_viewer.h"
#include "host/storage/value_store.h"

namespace zeruv {

// The viewer's stored data, in `directory`/viewer.sqlite (the folder is made when missing). On
// the first run, when there is no such file yet, the store is seeded with the fixture's interests,
// series and flag; later runs keep what is there. A store that cannot be used as a file lives in
// memory, as the log says.
std::shared_ptr<ValueStore> openViewerStore(const std::filesystem::path& directory, const DemoViewer& viewer);

} // namespace zeruv
