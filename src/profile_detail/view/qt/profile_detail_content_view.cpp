/*
 * Lays out every child by hand in layoutChildren, from heights measured for the width: the
 * carousel from carouselHeight, the column and the control row from heightForWidth or their size
 * hint. The owner's setters for pull, stretch and body offset each re-lay out at once; a layout
 * request from a child also updates the geometry so the page's height follows. heightForWidth adds
 * the carousel and body heights. Assistive tools get the parts in readingOrder.
 */
#include "profile_detail/view/qt/profile_detail_content_view.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QEvent>
#include <QStyle>

#include "profile_detail/view/qt/arrow_button.h"
#include "profile_detail/view/qt/prematch_ellipsis_button.h"
#include "profile_detail/view/qt/title_button.h"
#include "profile_detail/view/qt/widget_slot.h"
#include "views/qt/accessible_role.h"
#include "views/qt/divider_view.h"
#include "views/qt/image_view.h"
#include "views/qt/qt_color.h"
#include "views/qt/reading_order_accessible.h"
#include "views/qt/stack_view.h"

namespace zeruv {

namespace {

// The platform's grey: half white.
constexpr Color carouselGround{0.5, 0.5, 0.5, 1};

int heightFor(const QWidget& widget, int width)
{
    // Hidden parts take no room: a hidden control row gives controls 0.
    if (widget.isHidden()) return 0;
    return widget.hasHeightForWidth() ? widget.heightForWidth(width) : widget.sizeHint().height();
}

QRect rounded(const Rect& rect)
{
    // The smallest whole-point rectangle holding the frame, so a fractional frame never comes out
    // smaller.
    return QRectF(rect.x, rect.y, rect.width, rect.height).toAlignedRect();
}

} // namespace

ProfileDetailContentView::ProfileDetailContentView(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const VOV> vov,
                                                   QWidget* parent)
    : QWidget(parent), cardSlot_(new WidgetSlot(this)),
      cardImageView_(new ImageView(ImageView::ContentMode::cover, this)), carouselSlot_(new WidgetSlot(this)),
      sectionBackground_(new QWidget(this)), sectionColumn_(new StackView(StackView::Axis::vertical, this)),
      divider_(new DividerView(std::move(mainQueue), std::move(vov), this)),
      controlRow_(new StackView(StackView::Axis::vertical, this)), shareButton_(new TitleButton),
      reportButton_(new TitleButton), taglineSlot_(new WidgetSlot(this)),
      moreOptionsButton_(new PrematchEllipsisButton(this)), closeButton_(new ArrowButton(this))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    // Height for width, so whatever holds the page asks heightForWidth.
    setSizePolicy(policy);

    cardSlot_->setObjectName(QStringLiteral("cardTransitionCardView"));
    cardSlot_->hide();
    cardImageView_->setObjectName(QStringLiteral("cardTransitionImageView"));
    // The transition's card views start hidden, yet each layout keeps them on the carousel's base
    // frame.
    cardImageView_->hide();

    carouselSlot_->setObjectName(QStringLiteral("imageCarouselView"));
    // The slot fills itself with the grey, so the ground shows until a carousel covers it.
    carouselSlot_->setAutoFillBackground(true);
    auto colors = carouselSlot_->palette();
    colors.setColor(QPalette::Window, toQColor(carouselGround));
    carouselSlot_->setPalette(colors);

    sectionBackground_->setObjectName(QStringLiteral("sectionBackgroundView"));
    sectionBackground_->setAutoFillBackground(true);
    sectionColumn_->setObjectName(QStringLiteral("sectionStackView"));
    divider_->setObjectName(QStringLiteral("divider"));

    controlRow_->setObjectName(QStringLiteral("profileControlStackView"));
    controlRow_->setAlignment(StackView::Alignment::center);
    controlRow_->setSpacing(controlSpacing);
    shareButton_->setObjectName(QStringLiteral("recommend_to_friend_button"));
    reportButton_->setObjectName(QStringLiteral("reportButton"));
    for (auto* button : {shareButton_, reportButton_}) {
        // Both buttons get the same fixed height and side room before joining the column.
        button->setFixedHeight(controlHeight);
        button->setContentsMargins(sideInset, 0, sideInset, 0);
        controlRow_->addArrangedSubview(*button);
    }

    taglineSlot_->setObjectName(QStringLiteral("taglineContainer"));
    taglineSlot_->setFixedSize(taglineSide, taglineSide);
    closeButton_->setObjectName(QStringLiteral("doneButton"));

    // The reading order is fetched each time it is asked for, so sections added later are
    // included; the cast holds because the interface is set on this widget.
    setAccessibleInterface(*this, [](QWidget* widget) -> QAccessibleInterface* {
        const auto* content = static_cast<const ProfileDetailContentView*>(widget);
        return new ReadingOrderAccessible(*widget, QAccessible::Client, [content] { return content->readingOrder(); });
    });
}

std::vector<QWidget*> ProfileDetailContentView::readingOrder() const
{
    std::vector<QWidget*> parts{closeButton_, moreOptionsButton_, carouselSlot_, taglineSlot_};
    // The sections follow in the column's order, between the tagline and the two buttons.
    std::ranges::copy(sectionColumn_->arrangedSubviews(), std::back_inserter(parts));
    parts.insert(parts.end(), {shareButton_, reportButton_});
    return parts;
}

double ProfileDetailContentView::carouselBaseHeight() const
{
    // Measured at the current width; the stretch plays no part.
    return heights(width()).carousel;
}

void ProfileDetailContentView::setPull(double pull)
{
    // Pull, stretch and body offset move children without changing heightForWidth, so no geometry
    // update is asked for.
    pull_ = pull;
    layoutChildren();
}

void ProfileDetailContentView::setCarouselStretch(const CarouselStretch& stretch)
{
    stretch_ = stretch;
    layoutChildren();
}

void ProfileDetailContentView::setBodyOffset(double offset)
{
    bodyOffset_ = offset;
    layoutChildren();
}

int ProfileDetailContentView::heightForWidth(int width) const
{
    const auto sizes = heights(width);
    return sizes.carousel + sizes.body();
}

QSize ProfileDetailContentView::sizeHint() const
{
    return {width(), heightForWidth(width())};
}

// A child asks for another size (a section's content came): the page's height follows.
bool ProfileDetailContentView::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) {
        // updateGeometry lets the parent ask for the new height; layoutChildren places the
        // children at their new sizes.
        updateGeometry();
        layoutChildren();
    }
    return QWidget::event(event);
}

void ProfileDetailContentView::resizeEvent(QResizeEvent* /*event*/)
{
    layoutChildren();
}

int ProfileDetailContentView::Heights::body() const
{
    // With a column of 10, the divider sits 36 below the body's top, followed by its thickness, 12
    // points, the controls and 10 more.
    return dividerTop() + DividerView::thickness + edgeInset + controls + bottomInset;
}

// Below the column, and below the close button's lower half when the column is shorter.
int ProfileDetailContentView::Heights::dividerTop() const
{
    // A column of 10 gives max(10, 24) + 12 = 36; a column of 300 gives 312.
    return std::max(column, closeButtonOverlap) + edgeInset;
}

ProfileDetailContentView::Heights ProfileDetailContentView::heights(int width) const
{
    // The column is measured at its inset width: 390 gives 358.
    return {.carousel = static_cast<int>(std::lround(carouselHeight(width))),
            .column = heightFor(*sectionColumn_, width - 2 * columnInset),
            .controls = heightFor(*controlRow_, width)};
}

void ProfileDetailContentView::layoutChildren()
{
    const int width = this->width();
    const auto sizes = heights(width);
    // The pull is rounded to whole points so the carousel and the buttons over it move together.
    const int top = static_cast<int>(std::lround(pull_));
    const Rect carousel{.x = 0,
                        .y = static_cast<double>(top),
                        .width = static_cast<double>(width),
                        .height = static_cast<double>(sizes.carousel)};
    cardSlot_->setGeometry(rounded(carousel));
    cardImageView_->setGeometry(rounded(carousel));
    // Only the carousel slot takes the stretch; the card views stay on the base frame.
    carouselSlot_->setGeometry(rounded(stretchedFrame(carousel, stretch_)));

    // The body offset moves only the part below the carousel, not the carousel or the buttons over
    // it.
    const int bodyTop = top + sizes.carousel + static_cast<int>(std::lround(bodyOffset_));
    // Down to the end of the content, when the page makes it higher than it asks.
    sectionBackground_->setGeometry(0, bodyTop, width, std::max(sizes.body(), height() - top - sizes.carousel));
    sectionColumn_->setGeometry(columnInset, bodyTop, width - 2 * columnInset, sizes.column);
    const int dividerTop = bodyTop + sizes.dividerTop();
    divider_->setGeometry(sideInset, dividerTop, width - 2 * sideInset, DividerView::thickness);
    controlRow_->setGeometry(0, dividerTop + DividerView::thickness + edgeInset, width, sizes.controls);

    // Placed from the trailing edge: the right one, or the left one right to left.
    const auto place = [this](QWidget& widget, QRect trailing) {
        widget.setGeometry(QStyle::visualRect(layoutDirection(), rect(), trailing));
    };
    const QSize moreOptions = moreOptionsButton_->sizeHint();
    // At a width of 390 with a 36 by 37 hint, the button sits at x 342 and 12 below the top,
    // before mirroring.
    place(*moreOptionsButton_, {QPoint(width - edgeInset - moreOptions.width(), top + edgeInset), moreOptions});
    // The tagline's top comes to top + 12 + 37 + 16, that is top + 65.
    place(*taglineSlot_, {QPoint(width - edgeInset - taglineSide, top + edgeInset + moreOptions.height() + taglineGap),
                          taglineSlot_->size()});
    // The disc's top sits 24 above the carousel's bottom edge.
    const QPoint disc(width - edgeInset - ArrowButton::side, top + sizes.carousel - closeButtonOverlap);
    // The button's frame reaches touchMargin above and before the disc, so the disc itself lands
    // at this point.
    place(*closeButton_, {disc - QPoint(ArrowButton::touchMargin, ArrowButton::touchMargin), closeButton_->size()});
}

} // namespace zeruv
