#pragma once

#include <memory>
#include <optional>

#include <QImage>
#include <QStringList>
#include <QWidget>

#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/main_queue.h"
#include "host/domain/tagline.h"
#include "host/image/image_service.h"
#include "host/result.h"

namespace zeruv {

// A tagline card, 84 by 84 points with rounded corners: the tagline's image covering the card and
// darkened towards the bottom, where its text sits in white, on at most three lines, the last cut
// with an ellipsis when the text is longer. Until the image is had, or when the tagline has none,
// the card is the brand's colour. Without a tagline the card is empty and hidden. Assistive tools
// read the whole text, as a static text. Right to left, the lines sit on the right.
//
// Images may arrive on any thread; the card shows them on the thread of `mainQueue`.
class TaglineView final : public QWidget {
public:
    static constexpr int side = 84;
    static constexpr double cornerRadius = 12;
    static constexpr int maximumTextLines = 3;

    TaglineView(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ImageService> imageService,
                QWidget* parent = nullptr);

    // Shows `tagline` and fetches its image; a later call wins over an earlier fetch. None clears
    // and hides the card. An image that cannot be had is logged and the card stays plain.
    void setTagline(const std::optional<Tagline>& tagline);

    const QImage& image() const { return image_; }
    // The text as the card draws it, line by line from the top.
    const QStringList& textLines() const { return textLines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void loadImage(const Url& url);
    void showImage(const Result<EncodedImage>& result, const Url& url);

    const std::shared_ptr<MainQueue> mainQueue_;
    const std::shared_ptr<ImageService> imageService_;
    std::optional<Tagline> tagline_;
    QStringList textLines_;
    QImage image_;
    AnyCancellable imageLoad_;
};

} // namespace zeruv
