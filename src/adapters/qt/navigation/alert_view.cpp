/*
 * Builds an alert's card and runs it as a modal layer over its window. The constructor lays out
 * the text and one button per action. paintEvent draws the backdrop, the card and the separators
 * around those child widgets, and the event overrides keep keys, clicks and Tab inside the alert.
 * Every way out goes through close, which acts once, restores focus, and defers both the deletion
 * and the action's handler.
 */
#include "adapters/qt/navigation/alert_view.h"

#include <algorithm>
#include <utility>

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "host/app_kit/vorrel.h"
#include "views/qt/brand_font.h"
#include "views/qt/qt_color.h"

namespace zeruv {

namespace {

// In pixels. textMargin also keeps the card that far from the window's edges.
constexpr int textMargin = 16;
constexpr int textTopMargin = 20;
constexpr int textSpacing = 4;
constexpr FontStyle titleStyle{17, FontWeight::bold};
constexpr FontStyle messageStyle{13, FontWeight::regular};
constexpr FontStyle actionStyle{17, FontWeight::regular};
constexpr FontStyle cancelStyle{17, FontWeight::bold};

bool isCancel(const AlertAction& action)
{
    return action.style == AlertActionStyle::cancel;
}

// Copies the widget's palette and changes only `role`, so its other colours stay as they were.
void setForeground(QWidget& widget, QPalette::ColorRole role, const Color& color)
{
    auto palette = widget.palette();
    palette.setColor(role, toQColor(color));
    widget.setPalette(palette);
}

// Plain text format shows a title exactly as given, even if it looks like markup. A missing or
// empty text gives a hidden label that takes no room.
QLabel* makeLabel(const std::optional<std::string>& text, const FontStyle& style, const char* name)
{
    auto* label = new QLabel(QString::fromStdString(text.value_or("")));
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(brandFont(style));
    setForeground(*label, QPalette::WindowText, Vorrel::textBase());
    // Only ever hidden here: shown before it has a parent, it would open as a window of its own.
    if (!text || text->empty()) label->hide();
    return label;
}

} // namespace

// card_ gets its parent when the layout below is set on this view. previousFocus_ is taken before
// any button of the alert can have focus. Being a QPointer, it reads as null in close if that
// widget was deleted meanwhile.
AlertView::AlertView(Alert alert, std::shared_ptr<MainQueue> mainQueue, QWidget& window)
    : QWidget(&window), actions_(std::move(alert.actions)), mainQueue_(std::move(mainQueue)), card_(new QWidget),
      cover_(*this, window), previousFocus_(window.focusWidget())
{
    setObjectName(QStringLiteral("alert"));
    // Without a title, assistive tools hear the name Alert.
    setAccessibleName(QString::fromStdString(alert.title.value_or("Alert")));
    card_->setObjectName(QStringLiteral("alertCard"));
    card_->setFixedWidth(cardWidth);
    auto* column = new QVBoxLayout(card_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeText(alert));
    column->addWidget(makeButtons());

    auto* centre = new QVBoxLayout(this);
    centre->setContentsMargins(textMargin, textMargin, textMargin, textMargin);
    centre->addWidget(card_, 0, Qt::AlignCenter);
}

QWidget* AlertView::makeText(const Alert& alert)
{
    auto* text = new QWidget;
    auto* column = new QVBoxLayout(text);
    column->setContentsMargins(textMargin, textTopMargin, textMargin, textTopMargin);
    column->setSpacing(textSpacing);
    column->addWidget(makeLabel(alert.title, titleStyle, "alertTitle"));
    column->addWidget(makeLabel(alert.message, messageStyle, "alertMessage"));
    return text;
}

QWidget* AlertView::makeButtons()
{
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Exactly two actions share row 0, in columns 0 and 1. Any other count, such as one or three,
    // stacks them in rows 0, 1, 2 of column 0.
    const bool sideBySide = actions_.size() == 2;
    for (std::size_t index = 0; index < actions_.size(); ++index) {
        const auto& action = actions_[index];
        auto* button = new QPushButton(QString::fromStdString(action.title));
        button->setObjectName(QStringLiteral("alertButton%1").arg(index));
        button->setAccessibleName(button->text());
        button->setFlat(true);
        button->setFixedHeight(buttonHeight);
        // The width hint is ignored, so a long title does not widen its column past the others.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // Enter presses the focused button, as in a dialog.
        button->setAutoDefault(true);
        button->setFont(brandFont(isCancel(action) ? cancelStyle : actionStyle));
        setForeground(*button, QPalette::ButtonText,
                      action.style == AlertActionStyle::destructive ? Vorrel::red() : Vorrel::textBase());
        // `index` is captured by value, so each button closes with its own action.
        connect(button, &QPushButton::clicked, this, [this, index] { close(index); });
        const int at = static_cast<int>(index);
        grid->addWidget(button, sideBySide ? 0 : at, sideBySide ? at : 0);
        buttons_.push_back(button);
    }
    return area;
}

bool AlertView::event(QEvent* event)
{
    // Claimed before any shortcut of the covered views can take it.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// Without a cancel action Esc is still taken here and not passed on, so the alert stays open.
void AlertView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (const auto cancel = cancelAction(); cancel != actions_.end())
        close(static_cast<std::size_t>(cancel - actions_.begin()));
}

void AlertView::mousePressEvent(QMouseEvent* event)
{
    // Not passed on to the covered window.
    event->accept();
}

// The card's white rounded shape is painted here, on the alert beneath the card widget, from the
// card's geometry, after the dimmed backdrop.
void AlertView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0, 0, 0, backdropAlpha));
    QPainterPath outline;
    outline.addRoundedRect(QRectF(card_->geometry()), cornerRadius, cornerRadius);
    painter.fillPath(outline, toQColor(Color::white()));

    // A hairline above each button and between buttons side by side.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(toQColor(Vorrel::borderLightGray()), 1));
    for (const auto* button : buttons_) {
        // Positions come from mapTo, since the buttons sit two layouts deep inside the card.
        // Stacked buttons all start at the card's left edge. Only the second of a side-by-side
        // pair starts past it, and it gets the vertical divider.
        const QRect area(button->mapTo(this, QPoint(0, 0)), button->size());
        painter.drawLine(area.topLeft(), area.topRight());
        if (area.left() > card_->geometry().left()) painter.drawLine(area.topLeft(), area.bottomLeft());
    }
}

// Wraps around. With three buttons and the last focused, Tab gives (2+1)%3 = 0, the first;
// Shift-Tab from the first gives (0+2)%3 = 2. With none focused, Tab starts at the first and
// Shift-Tab at the last. Returning true, even with no buttons, keeps focus from leaving the alert.
bool AlertView::focusNextPrevChild(bool next)
{
    if (buttons_.empty()) return true;
    const auto count = static_cast<std::ptrdiff_t>(buttons_.size());
    const auto focused = std::ranges::find_if(buttons_, [](const QPushButton* button) { return button->hasFocus(); });
    std::ptrdiff_t index = next ? 0 : count - 1;
    if (focused != buttons_.end()) index = ((focused - buttons_.begin()) + (next ? 1 : count - 1)) % count;
    buttons_[static_cast<std::size_t>(index)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// closed_ stops a second click or key from acting before deleteLater takes effect. Focus goes back
// only to a widget that still exists and is visible. The handler is queued on the main queue
// rather than called here, so it runs after close returns.
void AlertView::close(std::size_t index)
{
    if (closed_) return;
    closed_ = true;
    hide();
    if (previousFocus_ != nullptr && previousFocus_->isVisible()) previousFocus_->setFocus(Qt::OtherFocusReason);
    deleteLater();
    if (auto handler = actions_[index].handler) mainQueue_->async(std::move(handler));
}

std::vector<AlertAction>::const_iterator AlertView::cancelAction() const
{
    return std::ranges::find_if(actions_, isCancel);
}

} // namespace zeruv
