/*
 * Implements the action sheet. present() makes the sheet as a child of the window, with one button
 * per action, and opens it by driving shown_ from 0 towards 1 through the frame animation. Each
 * step goes through setShownShare, which places the buttons on the two cards that cardRect
 * computes and repaints the dimmed backdrop. Taps on buttons, taps on the backdrop and Esc all end
 * in close(). close() acts once: it slides the cards out from wherever they stand, hides the
 * sheet, restores the earlier focus, schedules deletion, and only then runs the chosen handler.
 */
#include "profile_detail/view/qt/action_sheet.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "host/app_kit/vorrel.h"
#include "profile_detail/view/qt/title_button.h"
#include "views/qt/accessible_role.h"
#include "views/qt/brand_font.h"
#include "views/qt/qt_color.h"
#include "views/qt/reading_order.h"

namespace zeruv {

namespace {

// Cancel rows use the same size as other rows, only heavier.
constexpr FontStyle actionFont{20, FontWeight::regular};
constexpr FontStyle cancelFont{20, FontWeight::semibold};

bool isCancel(const AlertAction& action)
{
    return action.style == AlertActionStyle::cancel;
}

Color titleColor(AlertActionStyle style)
{
    // Only destructive actions are red; cancel and all other styles share the base text colour.
    return style == AlertActionStyle::destructive ? Vorrel::red() : Vorrel::textBase();
}

} // namespace

ActionSheet& ActionSheet::present(QWidget& window, std::vector<AlertAction> actions,
                                  std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const MotionSettings> motion)
{
    // The sheet is a child of the window and deletes itself once closed, so the returned reference
    // is only good until then.
    auto* sheet = new ActionSheet(window, std::move(actions), std::move(mainQueue), std::move(motion));
    sheet->show();
    sheet->raise();
    // show() and raise() put the sheet above the window's other children before open() takes the
    // focus and starts the slide.
    sheet->open();
    return *sheet;
}

ActionSheet::ActionSheet(QWidget& window, std::vector<AlertAction> actions, std::shared_ptr<MainQueue> mainQueue,
                         std::shared_ptr<const MotionSettings> motion)
    : QWidget(&window), actions_(std::move(actions)), animation_(std::move(mainQueue), std::move(motion))
{
    setObjectName(QStringLiteral("actionSheet"));
    setAccessibleRole(*this, QAccessible::Dialog);
    setFocusPolicy(Qt::ClickFocus);
    for (std::size_t index = 0; index < actions_.size(); ++index) {
        const auto& action = actions_[index];
        auto* button = new TitleButton(this);
        button->setLines(
            {{QString::fromStdString(action.title), brandFont(isCancel(action) ? cancelFont : actionFont)}});
        button->setTitleColor(titleColor(action.style));
        // The index is captured rather than the action; close() reads the handler from actions_,
        // which is const and so never changes.
        connect(button, &QAbstractButton::clicked, this, [this, index] { close(index); });
        buttons_.push_back(button);
    }
    // Filtering the window's events is what lets the sheet follow the window's resizes.
    window.installEventFilter(this);
    setGeometry(window.rect());
}

bool ActionSheet::eventFilter(QObject* watched, QEvent* event)
{
    // The base filter still gets the event, so the window handles its own resize as usual.
    if (event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

// Round the actions as they show, top to bottom, and never out of the sheet while it is open.
bool ActionSheet::focusNextPrevChild(bool next)
{
    // Main-card rows come first, then cancel rows, matching the layout rather than the given
    // order. For actions Cancel, Report, Share, the focus goes Report, Share, Cancel.
    std::vector<QWidget*> order;
    for (const bool cancel : {false, true}) {
        for (const std::size_t index : rows(cancel)) order.push_back(buttons_[index]);
    }
    return focusNextStop(order, next);
}

void ActionSheet::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Esc acts as a backdrop tap; every other key goes to the base class.
    cancel();
}

void ActionSheet::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The dimming follows shown_: halfway through the slide the alpha is 0.4 × 0.5 = 0.2.
    painter.fillRect(rect(), toQColor(Color{0, 0, 0, backdropAlpha * shown_}));
    for (const bool cancel : {false, true}) {
        const auto card = cardRect(cancel);
        // A card without rows is empty and is not drawn, for example the cancel card when no
        // action has the cancel style.
        if (card.isEmpty()) continue;
        QPainterPath outline;
        outline.addRoundedRect(card, cornerRadius, cornerRadius);
        painter.fillPath(outline, toQColor(Color::white()));
    }
    // A hairline between one action and the next.
    const auto mainCard = cardRect(false);
    painter.setPen(QPen(toQColor(Vorrel::borderLightGray()), 1));
    // Hairlines go only between main rows. With 3 rows they fall 57 and 114 points below the
    // card's top.
    for (std::size_t row = 1; row < rows(false).size(); ++row) {
        const double y = mainCard.top() + static_cast<double>(row) * rowHeight;
        painter.drawLine(QPointF(mainCard.left(), y), QPointF(mainCard.right(), y));
    }
}

void ActionSheet::mousePressEvent(QMouseEvent* event)
{
    // A release counts as a backdrop tap only if the press also began off the cards, so a drag
    // from a card out onto the backdrop does not cancel.
    pressedOnBackdrop_ = !isOnCard(event->position());
}

void ActionSheet::mouseReleaseEvent(QMouseEvent* event)
{
    const bool tappedBackdrop = pressedOnBackdrop_ && !isOnCard(event->position());
    pressedOnBackdrop_ = false;
    if (tappedBackdrop) cancel();
}

void ActionSheet::resizeEvent(QResizeEvent* /*event*/)
{
    layoutCards();
}

void ActionSheet::open()
{
    // Held as a QPointer, so if that widget is destroyed while the sheet is open it reads null and
    // no focus is restored.
    focusBefore_ = QApplication::focusWidget();
    setFocus(Qt::OtherFocusReason);
    // No completion is passed; the open sheet stays where the last frame leaves it.
    animation_.start(slideDuration, QEasingCurve::OutCubic, [this](double progress) { setShownShare(progress); }, {});
}

void ActionSheet::close(std::optional<std::size_t> index)
{
    // Only the first close counts; taps or Esc during the slide-out are ignored.
    if (closing_) return;
    closing_ = true;
    // Sliding starts from the current share, so a close during the opening goes down from where
    // the cards stand.
    const double from = shown_;
    // With no index there is no handler, as for a backdrop tap when no action has the cancel
    // style.
    auto handler = index ? actions_[*index].handler : std::function<void()>();
    animation_.start(
        slideDuration, QEasingCurve::InCubic, [this, from](double progress) { setShownShare(from * (1 - progress)); },
        [this, handler = std::move(handler)] {
            hide();
            if (focusBefore_ && focusBefore_->isVisible()) focusBefore_->setFocus(Qt::OtherFocusReason);
            deleteLater();
            // The handler runs last, after the sheet is hidden and the focus is back. deleteLater
            // only schedules the deletion, so the sheet is still alive here.
            if (handler) handler();
        });
}

void ActionSheet::cancel()
{
    // The first cancel-style action is used; with none, the sheet closes without running any
    // handler.
    const auto action = std::ranges::find_if(actions_, isCancel);
    close(action == actions_.end() ? std::nullopt
                                   : std::optional<std::size_t>(static_cast<std::size_t>(action - actions_.begin())));
}

void ActionSheet::setShownShare(double share)
{
    shown_ = share;
    layoutCards();
    update();
}

void ActionSheet::layoutCards()
{
    for (const bool cancel : {false, true}) {
        const auto card = cardRect(cancel);
        const auto indices = rows(cancel);
        for (std::size_t row = 0; row < indices.size(); ++row) {
            const QRectF area(card.left(), card.top() + static_cast<double>(row) * rowHeight, card.width(), rowHeight);
            // Each button fills its row of its card, so the buttons move with the cards as they
            // slide.
            buttons_[indices[row]]->setGeometry(area.toRect());
        }
    }
}

std::vector<std::size_t> ActionSheet::rows(bool cancel) const
{
    std::vector<std::size_t> indices;
    for (std::size_t index = 0; index < actions_.size(); ++index) {
        if (isCancel(actions_[index]) == cancel) indices.push_back(index);
    }
    return indices;
}

// Open, the cards stand `margin` above the bottom and apart; closed, they are just out of sight.
QRectF ActionSheet::cardRect(bool cancel) const
{
    // Example: a window 800 high with 3 main rows and 1 cancel row gives cancelHeight 57,
    // mainHeight 171, gap 8 and cardsHeight 236. Open, the bottom is at 792. Closed, the bottom is
    // at 792 + 244 = 1036, which puts the main card's top at 800, just below the window.
    const double cancelHeight = static_cast<double>(rows(true).size()) * rowHeight;
    const double mainHeight = static_cast<double>(rows(false).size()) * rowHeight;
    const double gap = cancelHeight > 0 && mainHeight > 0 ? margin : 0;
    const double cardsHeight = mainHeight + gap + cancelHeight;
    const double bottom = height() - margin + (1 - shown_) * (cardsHeight + margin);
    // Clamped so that a window narrower than two margins gives cards of zero width rather than
    // negative width.
    const double width = std::max(0, this->width() - 2 * margin);
    if (cancel) return {margin, bottom - cancelHeight, width, cancelHeight};
    return {margin, bottom - cancelHeight - gap - mainHeight, width, mainHeight};
}

bool ActionSheet::isOnCard(QPointF point) const
{
    // Both cards are tested, so a tap in the gap between them counts as the backdrop.
    return cardRect(false).contains(point) || cardRect(true).contains(point);
}

} // namespace zeruv
