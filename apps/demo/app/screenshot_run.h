#pragma once

#include <filesystem>

#include "demo/app/demo_window.h"

namespace zeruv {

// Renders the screen of every profile in `window`'s catalog, once every record has arrived, to
// `<directory>/<profile>.png` at the window's size (device pixel ratio 2), printing each file's
// path on standard output. False, with a message on standard error, when a file cannot be written.
bool renderScreenshots(DemoWindow& window, const std::filesystem::path& directory);

} // namespace zeruv
