#pragma once

#include <memory>
#include <vector>

#include <QWidget>

#include "foundations/streams/main_queue.h"
#include "host/style/vov.h"
#include "profile_detail/view/qt/carousel_geometry.h"

namespace zeruv {

class ArrowButton;
class ImageView;
class DividerView;
class PrematchEllipsisButton;
class StackView;
class TitleButton;
class WidgetSlot;

// The scrolling content of the profile page, top to bottom: the photo carousel's slot, as high as
// carouselHeight() for the width, on a grey ground; the section column, columnInset in from the sides, over the section
// background; a divider, clear of the close button; the control row (the share and report buttons, each 60 points high,
// centred, 5 apart); 10 points free at the end. Over the carousel: the more-options button 12
// points from its top and trailing edges, the tagline slot (84 by 84 points) 16 points below that,
// and the close button astride the carousel's bottom edge, 12 points from the trailing edge (the
// left one, right to left). Under everything, the card and the image of a card transition, where
// the carousel is.
//
// The pull moves everything down by that many points; the carousel's stretch grows it around its
// centre; the body offset moves the part below the carousel down (the background, the column, the
// divider and the control row), the way the transitions of the screen move it.
class ProfileDetailContentView final : public QWidget {
public:
    static constexpr int edgeInset = 12;
    static constexpr int closeButtonOverlap = 24;
    static constexpr int taglineSide = 84;
    static constexpr int taglineGap = 16;
    // The divider's inset from the sides, and the room beside the titles of the buttons.
    static constexpr int sideInset = 24;
    static constexpr int controlHeight = 60;
    static constexpr int controlSpacing = 5;
    static constexpr int bottomInset = 10;
    // The section column's inset from the sides: the sections draw from their own edges.
    static constexpr int columnInset = 16;

    ProfileDetailContentView(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const VOV> vov,
                             QWidget* parent = nullptr);

    WidgetSlot& carouselSlot() const { return *carouselSlot_; }
    QWidget& sectionBackground() const { return *sectionBackground_; }
    StackView& sectionColumn() const { return *sectionColumn_; }
    DividerView& divider() const { return *divider_; }
    StackView& controlRow() const { return *controlRow_; }
    TitleButton& shareButton() const { return *shareButton_; }
    TitleButton& reportButton() const { return *reportButton_; }
    ArrowButton& closeButton() const { return *closeButton_; }
    PrematchEllipsisButton& moreOptionsButton() const { return *moreOptionsButton_; }
    WidgetSlot& taglineSlot() const { return *taglineSlot_; }
    WidgetSlot& cardSlot() const { return *cardSlot_; }
    ImageView& cardImageView() const { return *cardImageView_; }

    // The parts as the page reads, for the keyboard and assistive tools: the close and
    // more-options buttons, the carousel, the tagline, the sections from the top, the share and
    // report buttons.
    std::vector<QWidget*> readingOrder() const;

    // The carousel's height before any stretch.
    double carouselBaseHeight() const;
    void setPull(double pull);
    void setCarouselStretch(const CarouselStretch& stretch);
    void setBodyOffset(double offset);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Heights {
        int carousel = 0;
        int column = 0;
        int controls = 0;
        // Below the carousel: the column, the divider with its gaps, the control row and the end.
        int body() const;
        // From the top of the body.
        int dividerTop() const;
    };

    Heights heights(int width) const;
    void layoutChildren();

    WidgetSlot* cardSlot_;
    ImageView* cardImageView_;
    WidgetSlot* carouselSlot_;
    QWidget* sectionBackground_;
    StackView* sectionColumn_;
    DividerView* divider_;
    StackView* controlRow_;
    TitleButton* shareButton_;
    TitleButton* reportButton_;
    WidgetSlot* taglineSlot_;
    PrematchEllipsisButton* moreOptionsButton_;
    ArrowButton* closeButton_;
    double pull_ = 0;
    CarouselStretch stretch_;
    double bodyOffset_ = 0;
};

} // namespace zeruv
