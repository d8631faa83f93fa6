#include "profile_info/qt/text_and_icon_attribute_view.h"

#include <utility>

#include <QBoxLayout>

#include "views/qt/brand_font.h"

namespace zeruv {

TextAndIconAttributeView::TextAndIconAttributeView(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const VOV> vov,
                                                   QWidget* parent)
    : QWidget(parent), textLabel_(new VOVLabel(std::move(mainQueue), std::move(vov))), imageView_(new QLabel)
{
    textLabel_->setFont(brandFont({18, FontWeight::medium}));
    textLabel_->setTextColor(Color{0, 0, 0, 1});
    // A long job or school wraps rather than running past the section at large text sizes.
    textLabel_->setWordWrap(true);
    imageView_->setFixedSize(iconSide, iconSide);
    imageView_->setAlignment(Qt::AlignCenter);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(iconToText);
    row->addWidget(imageView_, 0, Qt::AlignVCenter);
    row->addWidget(textLabel_, 1);
}

} // namespace zeruv
