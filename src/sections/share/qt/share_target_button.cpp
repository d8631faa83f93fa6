#include "sections/share/qt/share_target_button.h"

#include <utility>

#include <QBoxLayout>
#include <QPainter>
#include <QTextBoundaryFinder>

#include "host/app_kit/vorrel.h"
#include "sections/share/qt/elided_label.h"
#include "sections/share/qt/rounded_image_view.h"
#include "views/qt/brand_font.h"
#include "views/qt/click_on_enter.h"
#include "views/qt/focus_ring.h"
#include "views/qt/qt_color.h"

namespace zeruv {

namespace {

constexpr FontStyle titleStyle{11, FontWeight::regular};
constexpr int titleSpacing = 6;

// The first character as a reader sees it (a whole emoji or accented letter), upper-cased.
QString firstLetter(const QString& title)
{
    const QString trimmed = title.trimmed();
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, trimmed);
    const qsizetype end = graphemes.toNextBoundary();
    return end > 0 ? trimmed.left(end).toUpper() : QString();
}

} // namespace

ShareTargetButton::ShareTargetButton(const QString& title, QImage icon, QWidget* parent)
    : QAbstractButton(parent), iconView_(new RoundedImageView(iconSide, iconCornerRadius)),
      titleLabel_(new ElidedLabel(Qt::ElideRight)), focusRing_(new FocusRing(*this))
{
    // Not the button's text: an "&" in a title would become a keyboard shortcut.
    setAccessibleName(title);
    setFocusPolicy(Qt::StrongFocus);
    setFixedWidth(buttonWidth);
    clickOnEnter(*this);

    if (icon.isNull()) iconView_->setPlaceholderText(firstLetter(title));
    iconView_->setImage(std::move(icon));

    titleLabel_->setText(title);
    titleLabel_->setFont(brandFont(titleStyle));
    titleLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto palette = titleLabel_->palette();
    palette.setColor(QPalette::WindowText, toQColor(Vorrel::textBase()));
    titleLabel_->setPalette(palette);

    auto* column = new QVBoxLayout(this);
    // Room above the icon for the ring.
    column->setContentsMargins(0, static_cast<int>(FocusRing::reach), 0, 0);
    column->setSpacing(titleSpacing);
    column->addWidget(iconView_, 0, Qt::AlignHCenter);
    column->addWidget(titleLabel_);
}

void ShareTargetButton::paintEvent(QPaintEvent* /*event*/)
{
    // The children draw the icon and title; the button adds only the ring that shows focus.
    QPainter painter(this);
    focusRing_->paint(painter, iconView_->geometry(), iconCornerRadius);
}

} // namespace zeruv
