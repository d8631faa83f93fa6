/*
 * Builds the viewer's widgets once the view loads, starts the photo's fetch each time the view is
 * about to appear, and drops the fetch when it disappears. The photo view and the dismiss button
 * share one grid cell; the button is centred there and added later, so it lies on top. The button
 * and the Escape shortcut both end in dismissButtonTapped, which tells the weakly held receiver. A
 * fetched result reaches showPhoto through the main queue; a failed fetch or undecodable data is
 * logged and leaves the view empty.
 */
#include "sections/instagram/qt/instagram_photo_viewer_view_controller.h"

#include <utility>

#include <QGridLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include "foundations/streams/log.h"
#include "views/qt/accessible_role.h"
#include "views/qt/click_on_enter.h"
#include "views/qt/focus_ring.h"
#include "views/qt/image_view.h"
#include "views/qt/sink_on_main_queue.h"

namespace zeruv {

InstagramPhotoViewerViewController::InstagramPhotoViewerViewController(
    std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<InstagramPhotoViewerAnalytics> analytics,
    std::shared_ptr<ImageService> imageService, InstagramPhotoViewerViewState viewState)
    : viewState_(std::move(viewState)), analytics_(std::move(analytics)), mainQueue_(std::move(mainQueue)),
      imageService_(std::move(imageService))
{}

void InstagramPhotoViewerViewController::viewDidLoad()
{
    auto& root = view();
    auto palette = root.palette();
    palette.setColor(QPalette::Window, Qt::white);
    root.setPalette(palette);
    // Without auto-fill, the white window colour set above would not be painted behind the photo.
    root.setAutoFillBackground(true);

    // Made before the button, so that it lies beneath it.
    photoView_ = new ImageView(ImageView::ContentMode::fit);
    photoView_->setObjectName(QStringLiteral("photoView"));
    setAccessibleRole(*photoView_, QAccessible::Graphic);
    photoView_->setAccessibleName(QStringLiteral("Instagram photo"));

    dismissButton_ = new QPushButton(QStringLiteral("Dismiss"));
    dismissButton_->setObjectName(QStringLiteral("dismissButton"));
    dismissButton_->setFixedSize(dismissButtonWidth, dismissButtonHeight);
    clickOnEnter(*dismissButton_);
    new FocusRing(*dismissButton_);
    // The keyboard's focus ring as a white frame inside the red.
    dismissButton_->setStyleSheet(
        QStringLiteral("QPushButton { background-color: #FF0000; color: #FFFFFF; border: none; }"
                       "QPushButton[%1=\"true\"] { border: %2px solid #FFFFFF; }")
            .arg(QLatin1String(FocusRing::shownProperty))
            .arg(static_cast<int>(FocusRing::width) + 1));
    // The button is the connection's context, so the lambda is disconnected when the button is
    // destroyed.
    QObject::connect(dismissButton_, &QPushButton::clicked, dismissButton_, [this] { dismissButtonTapped(); });

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &root);
    QObject::connect(escape, &QShortcut::activated, escape, [this] { dismissButtonTapped(); });

    // Zero margins let the photo fill the whole view.
    auto* layers = new QGridLayout(&root);
    layers->setContentsMargins(0, 0, 0, 0);
    layers->addWidget(photoView_, 0, 0);
    layers->addWidget(dismissButton_, 0, 0, Qt::AlignCenter);
}

void InstagramPhotoViewerViewController::viewWillAppear()
{
    // With no URL there is nothing to fetch; a photo already set during an earlier appearance is
    // not fetched again.
    if (!viewState_.photoURL || !photoView_->image().isNull()) return;
    // The controller is passed as weakSelf rather than captured, and the URL is copied into the
    // callback for showPhoto's logs; the subscription stays in cancellables_ until
    // viewDidDisappear clears it.
    sinkOnMainQueue(
        imageService_->image(*viewState_.photoURL), mainQueue_, weakSelf<InstagramPhotoViewerViewController>(),
        [url = *viewState_.photoURL](InstagramPhotoViewerViewController& controller,
                                     const Result<EncodedImage>& result) { controller.showPhoto(result, url); })
        .store(cancellables_);
}

void InstagramPhotoViewerViewController::viewDidAppear()
{
    // Keys go to the viewer, not to what it covers: Enter or Space dismiss it at once.
    dismissButton_->setFocus(Qt::OtherFocusReason);
}

void InstagramPhotoViewerViewController::viewDidDisappear()
{
    // Replacing the set with an empty one releases the stored fetch; the next viewWillAppear
    // starts a new one if the photo is still missing.
    cancellables_ = {};
}

void InstagramPhotoViewerViewController::dismissButtonTapped()
{
    // Once the receiver is gone, a tap does nothing.
    if (const auto receiver = receiver_.lock()) {
        receiver->didTapDismiss();
    }
}

void InstagramPhotoViewerViewController::showPhoto(const Result<EncodedImage>& result, const Url& url)
{
    if (!result) {
        log(5, [] { return AnyLoggable{"Instagram photo could not be loaded"}; },
            {{"url", url.text()}, {"error", result.error().description()}});
        return;
    }
    // QImage works out the format from the bytes themselves; fromData takes the length as an int.
    auto image = QImage::fromData(reinterpret_cast<const uchar*>(result->data()), static_cast<int>(result->size()));
    if (image.isNull()) {
        log(5, [] { return AnyLoggable{"Instagram photo could not be decoded"}; }, {{"url", url.text()}});
        return;
    }
    photoView_->setImage(std::move(image));
}

} // namespace zeruv
