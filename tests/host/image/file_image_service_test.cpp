/*
 * Tests FileImageService, which turns a URL into a publisher of one Result holding either the
 * file's bytes or an ImageLoadError. The fixture creates a per-test temp folder holding one binary
 * file whose name contains a space. load subscribes, keeps whatever the sink received before sink
 * returned, and then drops the subscription. Success cases cover several file URL spellings, and
 * the parameterized cases map bad URLs to an error kind.
 */
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/image/file_image_service.h"
#include "host/image/image_load_error.h"

namespace zeruv {
namespace {

using Kind = ImageLoadError::Kind;

// A scratch folder with one image file whose name needs escaping in a URL.
class FileImageServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(directory);
        std::ofstream(directory / "cover art.png", std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    // The single result the service delivers for `text`, read at subscription.
    std::optional<Result<EncodedImage>> load(const std::string& text)
    {
        std::optional<Result<EncodedImage>> delivered;
        const auto subscription =
            service.image(*Url::parse(text)).sink([&](const Result<EncodedImage>& result) { delivered = result; });
        // The result is nullopt if nothing was delivered during sink. The subscription is released
        // when the function returns.
        return delivered;
    }

    std::string folderURL() const { return "file://" + directory.string(); }

    // The current test's name makes each test's folder distinct.
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() /
        ("zeruv_images_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The explicit length of 13 keeps the embedded NUL and the bytes after it, which construction
    // from a plain C string would drop.
    const std::string bytes{"\x89PNG\r\n\x1a\n\0rest", 13};
    FileImageService service;
};

TEST_F(FileImageServiceTest, ReadsTheFileOfAFileURLAtSubscription)
{
    const auto expected = [this] {
        EncodedImage image;
        for (const char c : bytes) image.push_back(static_cast<std::byte>(c));
        return image;
    }();

    for (const auto& url :
         {folderURL() + "/cover%20art.png", "file://localhost" + directory.string() + "/cover%20art.png",
          "file:" + directory.string() + "/cover%20art.png?size=large"}) {
        const auto delivered = load(url);
        ASSERT_TRUE(delivered) << url;
        ASSERT_TRUE(delivered->has_value()) << url << ": " << delivered->error().description();
        EXPECT_EQ(**delivered, expected) << url;
    }
}

TEST_F(FileImageServiceTest, ReadsAgainForEverySubscription)
{
    const auto publisher = service.image(*Url::parse(folderURL() + "/late.png"));
    std::vector<bool> found;
    const auto first = publisher.sink([&](const Result<EncodedImage>& result) { found.push_back(result.has_value()); });
    // The file is created only between the two subscriptions, so reading at subscription time
    // yields false and then true.
    std::ofstream(directory / "late.png") << "x";
    const auto second =
        publisher.sink([&](const Result<EncodedImage>& result) { found.push_back(result.has_value()); });
    EXPECT_THAT(found, ::testing::ElementsAre(false, true));
}

struct FailureCase {
    const char* name;
    // The URL is built from the folder URL so that a case can point inside the scratch folder.
    std::string (*url)(const std::string& folder);
    Kind kind;
};

class FileImageServiceFailureTest : public FileImageServiceTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FileImageServiceFailureTest, FailsWithTheReason)
{
    const auto delivered = load(GetParam().url(folderURL()));
    ASSERT_TRUE(delivered);
    ASSERT_FALSE(delivered->has_value());
    const auto* error = delivered->error().as<ImageLoadError>();
    ASSERT_NE(error, nullptr) << delivered->error().description();
    EXPECT_EQ(error->kind, GetParam().kind);
}

// The cases are a non-file scheme, a missing file, the folder itself (notFound), another host and
// a relative path (both unreadable). The last lambda uses each case's name as the test name.
INSTANTIATE_TEST_SUITE_P(
    Urls, FileImageServiceFailureTest,
    ::testing::Values(FailureCase{"Https",
                                  [](const std::string&) -> std::string { return "https://i.example.com/a.png"; },
                                  Kind::unsupportedScheme},
                      FailureCase{"Missing", [](const std::string& f) { return f + "/missing.png"; }, Kind::notFound},
                      FailureCase{"Folder", [](const std::string& f) { return f; }, Kind::notFound},
                      FailureCase{"OtherHost",
                                  [](const std::string&) -> std::string { return "file://server/share/a.png"; },
                                  Kind::unreadable},
                      FailureCase{"RelativePath", [](const std::string&) -> std::string { return "file:cover.png"; },
                                  Kind::unreadable}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zeruv
