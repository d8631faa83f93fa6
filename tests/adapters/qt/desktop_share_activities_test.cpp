/*
 * Tests the desktop share activities. It checks that there are two of them, with their titles and
 * icons that decode. It checks that the copy activity writes link text to the system clipboard,
 * and that the mail activity opens a mailto URL whose only field is the body. The activity helper
 * picks an activity by its type string from a freshly built list. A scoped MailHandler intercepts
 * mailto URLs through QDesktopServices, so no real mail program opens. The handler must be alive
 * while perform runs.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QObject>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "adapters/qt/share/desktop_share_activities.h"
#include "host/share/share_activity_type.h"

using namespace zeruv;

namespace {

// Receives the URLs the desktop would open, in place of the user's mail application.
class MailHandler final : public QObject {
    Q_OBJECT
public:
    // Registering this object for the mailto scheme routes desktop URL opens to the slot named
    // here, so the string must match the slot's name.
    MailHandler() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open"); }
    // Unregistering on destruction keeps later tests from calling into a destroyed handler.
    ~MailHandler() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    MailHandler(const MailHandler&) = delete;
    MailHandler& operator=(const MailHandler&) = delete;

    QUrl opened;

public slots:
    void open(const QUrl& url) { opened = url; }
};

// Builds a new DesktopShareActivities on each call and returns the first activity whose type
// matches, or null when none does, so callers ASSERT before dereferencing.
std::shared_ptr<ShareActivity> activity(const std::string& type)
{
    const auto all = DesktopShareActivities().activities();
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const auto& candidate) { return candidate->activityType() == type; });
    return found == all.end() ? nullptr : *found;
}

TEST(DesktopShareActivitiesTest, OfferCopyingAndAMailDraftWithIconsThatDecode)
{
    const auto all = DesktopShareActivities().activities();
    ASSERT_EQ(all.size(), 2U);
    EXPECT_EQ(all[0]->activityType(), ShareActivityType::copyToPasteboard);
    EXPECT_EQ(all[0]->title(), "Copy Link");
    EXPECT_EQ(all[1]->title(), "Email");
    for (const auto& target : all) {
        const auto icon = target->icon();
        // Bytes that Qt cannot decode give a null image; the title is streamed so the failure
        // names the activity.
        EXPECT_FALSE(
            QImage::fromData(reinterpret_cast<const uchar*>(icon.data()), static_cast<int>(icon.size())).isNull())
            << target->title();
    }
}

TEST(DesktopShareActivitiesTest, CopyPutsTheLinkOnTheClipboardAndRefusesNoLink)
{
    const auto copy = activity(std::string(ShareActivityType::copyToPasteboard));
    ASSERT_NE(copy, nullptr);
    // Seeds the clipboard so the empty-item case can show that the clipboard was left alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));

    EXPECT_FALSE(copy->perform(ShareItem{}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    EXPECT_TRUE(copy->perform(ShareItem{.text = "https://share.example.com/p/u1"}));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://share.example.com/p/u1"));
}

// A link is the draft's body and nothing else, whatever characters it holds.
TEST(DesktopShareActivitiesTest, MailDraftCarriesTheLinkAsItsBodyOnly)
{
    const auto mail = activity("org.freedesktop.xdg-email");
    ASSERT_NE(mail, nullptr);
    const MailHandler handler;
    // The query separator, a field-like cc pair, a fragment mark and a space would each change the
    // draft if they were put into the URL unescaped.
    const std::string link = "https://share.example.com/p/u1?a=1&cc=someone@example.com#x y";

    EXPECT_TRUE(mail->perform(ShareItem{.text = link}));

    ASSERT_EQ(handler.opened.scheme(), QStringLiteral("mailto"));
    // An empty path means no recipient is filled in.
    EXPECT_TRUE(handler.opened.path().isEmpty());
    const QUrlQuery query(handler.opened);
    // A single query item shows that the cc pair inside the link did not become a field of its
    // own.
    ASSERT_EQ(query.queryItems().size(), 1);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), QString::fromStdString(link));
}

} // namespace

#include "desktop_share_activities_test.moc"
