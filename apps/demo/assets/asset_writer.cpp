/*
 * Turns each manifest entry into a file under the output folder. Photos and covers are painted and
 * saved as PNG. Audio entries are rendered to a melody and encoded as WAV. Every entry goes
 * through produce, which makes the parent folders, lets the entry's writer fill an OutputFile
 * scratch path, commits it and counts the file as changed or unchanged. The first failure ends the
 * run with its message, and files already committed stay in place.
 */
#include "demo/assets/asset_writer.h"

#include <QFile>
#include <QImage>

#include "demo/assets/cover_painter.h"
#include "demo/assets/output_file.h"
#include "demo/assets/portrait_painter.h"
#include "demo/assets/preview_melody.h"
#include "demo/assets/wav_encoder.h"

namespace zeruv::demo {

namespace {

using Outcome = std::expected<void, std::string>;

Outcome savePng(const QImage& image, const std::filesystem::path& path)
{
    QFile file(path);
    // Both the open and the PNG encoding must succeed; either failure gives the same message
    // naming the path.
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG")) {
        return std::unexpected("cannot write " + path.string());
    }
    return {};
}

// Makes `file` in `folder` with `write`, which is handed the path to write to, and counts it.
template <class Write>
Outcome produce(const std::filesystem::path& folder, const std::filesystem::path& file, WrittenAssets& written,
                Write&& write)
{
    const auto target = folder / file;
    std::error_code error;
    // Entries may sit in subfolders such as "photos/", so the target's own parent is made, not
    // just `folder`.
    std::filesystem::create_directories(target.parent_path(), error);
    if (error) return std::unexpected("cannot make " + target.parent_path().string() + ": " + error.message());
    OutputFile output(target);
    // A writer's error returns before commit, so the target keeps its old bytes and OutputFile's
    // destructor removes the scratch file.
    if (auto made = write(output.scratch()); !made) return made;
    const auto changed = output.commit();
    if (!changed) return std::unexpected(changed.error());
    // commit yields true only when the target was replaced, which picks the counter to increment.
    ++(*changed ? written.changed : written.unchanged);
    return {};
}

} // namespace

std::expected<WrittenAssets, std::string> writeAssets(const AssetManifest& manifest,
                                                      const std::filesystem::path& folder)
{
    WrittenAssets written;
    for (const auto& photo : manifest.photos) {
        auto made = produce(folder, photo.file, written,
                            [&](const std::filesystem::path& path) { return savePng(paintPortrait(photo), path); });
        if (!made) return std::unexpected(made.error());
    }
    for (const auto& cover : manifest.covers) {
        auto made = produce(folder, cover.file, written,
                            [&](const std::filesystem::path& path) { return savePng(paintCover(cover), path); });
        if (!made) return std::unexpected(made.error());
    }
    for (const auto& audio : manifest.audio) {
        auto made = produce(folder, audio.file, written, [&](const std::filesystem::path& path) {
            return encodeWav(renderPreviewMelody(audio), previewSampleRate, path);
        });
        if (!made) return std::unexpected(made.error());
    }
    return written;
}

} // namespace zeruv::demo
