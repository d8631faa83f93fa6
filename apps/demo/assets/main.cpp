// Draws the demo's photos and album covers and renders its audio previews from a manifest, at
// build time, so that the demo ships no media made elsewhere.
//   profile-detail-demo-assets <manifest.json> <output folder>
// Exit codes: 0 done, 1 a file could not be made, 2 a bad manifest or command line.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include <QGuiApplication>

#include "demo/assets/asset_manifest_reader.h"
#include "demo/assets/asset_writer.h"

namespace {

constexpr int cannotWrite = 1;
constexpr int badInput = 2;

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: profile-detail-demo-assets <manifest.json> <output folder>\n";
        return badInput;
    }
    const std::filesystem::path manifestPath = argv[1];
    const std::filesystem::path folder = argv[2];
    std::ifstream in(manifestPath, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in) {
        std::cerr << manifestPath.string() << ": cannot read\n";
        return badInput;
    }
    const auto manifest = zeruv::demo::readAssetManifest(text);
    if (!manifest) {
        std::cerr << manifestPath.string() << ": " << zeruv::demo::describe(manifest.error()) << '\n';
        return badInput;
    }

    // Fonts need an application object; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const auto written = zeruv::demo::writeAssets(*manifest, folder);
    if (!written) {
        std::cerr << "profile-detail-demo-assets: " << written.error() << '\n';
        return cannotWrite;
    }
    std::cout << "demo assets in " << folder.string() << ": " << written->changed << " written, " << written->unchanged
              << " unchanged\n";
    return 0;
}
