/*
 * Checks writeAssets, which renders each manifest entry to a file under an output folder and
 * counts files changed and unchanged. A suite-wide folder is written once from a sample manifest.
 * The fixture's tests then read that folder for the counts, image sizes and distinctness, audio
 * decoded by GStreamer, and a second write that must change nothing. Separate tests use their own
 * folders to check that a changed entry rewrites only its file and that a blocked folder is named
 * in the error.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <gmock/gmock.h>
#include <gst/pbutils/pbutils.h>
#include <gtest/gtest.h>

#include "adapters/gstreamer/gstreamer_runtime.h"
#include "demo/assets/asset_writer.h"
#include "demo/assets/cover_painter.h"
#include "demo/assets/portrait_painter.h"
#include "demo/assets/preview_melody.h"

namespace zeruv::demo {
namespace {

using ::testing::HasSubstr;

class TemporaryFolder {
public:
    // The folder is named after `name` and the process id, and removed if present but not created.
    // Writing, or the test, creates it.
    explicit TemporaryFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(path_);
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Copying is deleted so only one object removes the folder.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::filesystem::path, std::string> folderBytes(const std::filesystem::path& folder)
{
    std::map<std::filesystem::path, std::string> result;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Keys are paths relative to the folder, so two snapshots compare by layout and bytes
        // alone.
        if (entry.is_regular_file()) result[std::filesystem::relative(entry.path(), folder)] = bytes(entry.path());
    }
    return result;
}

// The share of pixels that differ plainly between two images of one size.
double differingShare(const QImage& a, const QImage& b)
{
    // A pixel differs when its red, green and blue differences add up to more than 48. For
    // example, (100,100,100) against (120,120,120) gives 60.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            const int distance =
                std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue());
            if (distance > 48) ++differing;
        }
    }
    return static_cast<double>(differing) / (a.width() * a.height());
}

// Two photos of one person in close hues, another person in the same hue, two covers in one hue:
// what tells them apart is their file names.
AssetManifest sampleManifest()
{
    // Three photos, two covers and one audio file give the six files the counts expect.
    return {{{"photos/ana-1.png", 12, "A"}, {"photos/ana-2.png", 16, "A"}, {"photos/bruno-1.png", 12, std::nullopt}},
            {{"covers/first.png", 200}, {"covers/second.png", 200}},
            {{"audio/anthem.wav", {60, 64, 67}, 120}}};
}

class AssetWriter : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Written once for the whole suite, so every test reads the same folder.
        folder_ = std::make_unique<TemporaryFolder>("zeruv-demo-assets-test");
        written_ = writeAssets(sampleManifest(), folder_->path());
    }
    static void TearDownTestSuite() { folder_.reset(); }

    // A fatal failure in SetUp skips the test body, so no test reads the value of a failed write.
    void SetUp() override { ASSERT_TRUE(written_) << written_.error(); }

    static const std::filesystem::path& folder() { return folder_->path(); }

    static std::unique_ptr<TemporaryFolder> folder_;
    static std::expected<WrittenAssets, std::string> written_;
};

std::unique_ptr<TemporaryFolder> AssetWriter::folder_;
std::expected<WrittenAssets, std::string> AssetWriter::written_;

TEST_F(AssetWriter, WritesEveryFileOfTheManifest)
{
    // Every file is new on the first write, so all six count as changed.
    EXPECT_EQ(written_->changed, 6);
    EXPECT_EQ(written_->unchanged, 0);
}

TEST_F(AssetWriter, DrawsPhotosAndCoversAtTheirSizesEachItsOwnWay)
{
    const auto images = [&](std::initializer_list<const char*> files, QSize size) {
        std::vector<QImage> result;
        for (const char* file : files) {
            // A file that fails to load gives a null image whose size fails the check below.
            result.emplace_back(QString::fromStdString((folder() / file).string()));
            EXPECT_EQ(result.back().size(), size) << file;
        }
        return result;
    };
    const auto photos = images({"photos/ana-1.png", "photos/ana-2.png", "photos/bruno-1.png"}, portraitSize);
    const auto covers = images({"covers/first.png", "covers/second.png"}, coverSize);
    // Each pair is compared once within its group. More than 20% of pixels must differ plainly,
    // even for the close hues 12 and 16 and the shared hue 12.
    for (const auto& group : {photos, covers}) {
        for (std::size_t i = 0; i < group.size(); ++i) {
            for (std::size_t j = i + 1; j < group.size(); ++j) {
                EXPECT_GT(differingShare(group[i], group[j]), 0.2) << "images " << i << " and " << j << " look alike";
            }
        }
    }
}

struct DiscovererUnref {
    // The discoverer and its info are GObjects and are released with g_object_unref.
    void operator()(gpointer object) const { g_object_unref(object); }
};

TEST_F(AssetWriter, RendersAudioThatGStreamerPlaysForThePreviewsLength)
{
    ensureGStreamerInitialized();
    GError* error = nullptr;
    // Discovery gives up after ten seconds.
    const std::unique_ptr<GstDiscoverer, DiscovererUnref> discoverer(gst_discoverer_new(10 * GST_SECOND, &error));
    ASSERT_TRUE(discoverer) << (error ? error->message : "");
    const std::unique_ptr<gchar, decltype(&g_free)> uri(
        gst_filename_to_uri((folder() / "audio/anthem.wav").c_str(), nullptr), &g_free);
    const std::unique_ptr<GstDiscovererInfo, DiscovererUnref> info(
        gst_discoverer_discover_uri(discoverer.get(), uri.get(), &error));
    g_clear_error(&error);
    ASSERT_TRUE(info);
    ASSERT_EQ(gst_discoverer_info_get_result(info.get()), GST_DISCOVERER_OK);
    // The duration is in nanoseconds, and dividing by GST_SECOND gives seconds, which must be
    // within 10 ms of previewSeconds.
    EXPECT_NEAR(static_cast<double>(gst_discoverer_info_get_duration(info.get())) / GST_SECOND, previewSeconds, 0.01);
    // The returned list belongs to the caller and is released below with
    // gst_discoverer_stream_info_list_free.
    GList* streams = gst_discoverer_info_get_audio_streams(info.get());
    ASSERT_EQ(g_list_length(streams), 1u);
    const auto* stream = static_cast<GstDiscovererAudioInfo*>(streams->data);
    EXPECT_EQ(gst_discoverer_audio_info_get_sample_rate(stream), static_cast<guint>(previewSampleRate));
    EXPECT_EQ(gst_discoverer_audio_info_get_channels(stream), 1u);
    gst_discoverer_stream_info_list_free(streams);
}

TEST_F(AssetWriter, WritingAgainLeavesEveryFileAsItWas)
{
    // A byte snapshot of the folder taken before writing the same manifest again.
    const auto before = folderBytes(folder());
    const auto again = writeAssets(sampleManifest(), folder());
    ASSERT_TRUE(again) << again.error();
    EXPECT_EQ(again->changed, 0);
    EXPECT_EQ(again->unchanged, 6);
    EXPECT_EQ(folderBytes(folder()), before);
}

TEST(AssetWriterChanges, RewritesOnlyTheFilesWhoseEntriesChanged)
{
    const TemporaryFolder folder("zeruv-demo-assets-change-test");
    // Both covers share hue 40, and only the second then changes, to 220.
    AssetManifest manifest{{}, {{"covers/kept.png", 40}, {"covers/changed.png", 40}}, {}};
    ASSERT_TRUE(writeAssets(manifest, folder.path()));
    const auto kept = bytes(folder.path() / "covers/kept.png");
    const auto changed = bytes(folder.path() / "covers/changed.png");
    manifest.covers[1].hue = 220;
    const auto written = writeAssets(manifest, folder.path());
    ASSERT_TRUE(written) << written.error();
    EXPECT_EQ(written->changed, 1);
    EXPECT_EQ(written->unchanged, 1);
    EXPECT_EQ(bytes(folder.path() / "covers/kept.png"), kept);
    EXPECT_NE(bytes(folder.path() / "covers/changed.png"), changed);
}

TEST(AssetWriterChanges, SaysWhichFolderItCannotMake)
{
    const TemporaryFolder folder("zeruv-demo-assets-blocked-test");
    std::filesystem::create_directories(folder.path());
    // A plain file named "covers" blocks the folder the only entry needs.
    std::ofstream(folder.path() / "covers") << "a file where the folder should be";
    const auto written = writeAssets({{}, {{"covers/a.png", 40}}, {}}, folder.path());
    ASSERT_FALSE(written);
    EXPECT_THAT(written.error(), HasSubstr((folder.path() / "covers").string()));
    // Nothing is written beside the blocking file.
    EXPECT_EQ(folderBytes(folder.path()).size(), 1u) << "nothing but the blocking file";
}

} // namespace
} // namespace zeruv::demo
