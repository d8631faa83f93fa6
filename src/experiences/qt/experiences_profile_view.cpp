/*
 * Builds the series view: a header row with the title, the episode number and the page dots, and
 * under it a list of episode cards that pages sideways. The constructor makes every child, adds
 * one card per episode and shows the first page's number. resizeEvent places the header and the
 * list by hand and switches to the compact fonts below compactWidth. heightForWidth adds the same
 * header height to the tallest card, so a parent's height query matches the later layout. The list
 * calls didSettleOnPage when it comes to rest, which moves the dots and the number together.
 */
#include "experiences/qt/experiences_profile_view.h"

#include <algorithm>
#include <utility>

#include <QBoxLayout>
#include <QFontMetrics>
#include <QResizeEvent>

#include "views/qt/brand_font.h"
#include "views/qt/qt_color.h"

namespace zeruv {

namespace {

// The title sizes go to brandFont and the number sizes go through scaledPixelSize; the compact
// ones apply on widths below compactWidth.
constexpr double titleFontSize = 20;
constexpr double compactTitleFontSize = 16;
constexpr int episodeNumberFontSize = 13;
constexpr int compactEpisodeNumberFontSize = 11;
constexpr double episodeNumberLetterSpacing = 2;

QFont titleFont(bool compact)
{
    return brandFont({compact ? compactTitleFontSize : titleFontSize, FontWeight::bold});
}

// DejaVu Sans Mono comes with the brand typeface's package, so the number looks alike everywhere.
QFont episodeNumberFont(bool compact)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    // The size is set in pixels, and headerHeight measures this same font, so the measured header
    // height matches the number as drawn.
    font.setPixelSize(scaledPixelSize(compact ? compactEpisodeNumberFontSize : episodeNumberFontSize));
    font.setLetterSpacing(QFont::AbsoluteSpacing, episodeNumberLetterSpacing);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Plain text, so a title containing '<' is never read as rich text; the label gets its parent from
// the widget it is placed in.
QLabel* makeLabel(const QString& text, const Color& color, const char* identifier)
{
    auto* label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(identifier));
    label->setTextFormat(Qt::PlainText);
    // Only the foreground role of a copy of the label's palette changes, so the label keeps its
    // other colours.
    auto colors = label->palette();
    colors.setColor(label->foregroundRole(), toQColor(color));
    label->setPalette(colors);
    return label;
}

} // namespace

// Members are initialised in their declared order, and makeEpisodeNumberView needs
// episodeNumberLabel_ to exist already; a series without a title shows an empty title.
ExperiencesProfileView::ExperiencesProfileView(std::shared_ptr<MainQueue> mainQueue,
                                               std::shared_ptr<ImageService> imageService, EpisodePages pages,
                                               ExperiencesTheme theme, QWidget* parent)
    : QWidget(parent), pages_(std::move(pages)),
      titleLabel_(makeLabel(QString::fromStdString(pages_.series().title.value_or(std::string())), theme.title,
                            "series_title_label")),
      episodeNumberLabel_(makeLabel(QString(), theme.episodeNumber, "episode_number_label")),
      episodeNumberView_(makeEpisodeNumberView()), pageControl_(new PageControl),
      headerView_(new StackView(StackView::Axis::horizontal, this)),
      episodeList_(new LinearRowView(*LinearRowLayout::make(1, 0, 0), this))
{
    // The title takes the room the number and the dots leave, and is cut where it ends.
    titleLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    // One dot per page, with the current dot in its own colour.
    pageControl_->setNumberOfPages(pages_.count());
    pageControl_->setPageIndicatorColor(theme.pageIndicator);
    pageControl_->setCurrentPageIndicatorColor(theme.currentPageIndicator);

    headerView_->setAlignment(StackView::Alignment::center);
    headerView_->setSpacing(headerSpacing);
    headerView_->setArrangedSubviews({titleLabel_, episodeNumberView_, pageControl_});
    pageControl_->setHidden(!pages_.showsPageIndicator());

    // After this, tallestCardHeight_ is final for the view's life; heightForWidth and resizeEvent
    // both rely on it.
    addEpisodeCards(mainQueue, imageService, theme);
    // The callback captures this; the list is a child widget, so Qt deletes it together with this
    // view.
    episodeList_->setOnDidSettleOnPage([this](std::size_t page) { didSettleOnPage(page); });

    // Starts with the regular fonts and isCompact_ false; the first resize narrower than
    // compactWidth switches to the compact ones.
    applyFonts(false);
    // The first episode's number at once, rather than when the list first comes to rest.
    if (pages_.count() > 0) didSettleOnPage(0);
}

void ExperiencesProfileView::didSettleOnPage(std::size_t page)
{
    // The page goes to the dots unchecked, while numberTextForPage alone decides whether the
    // number text changes.
    pageControl_->setCurrentPage(page);
    if (const auto text = pages_.numberTextForPage(page)) episodeNumberLabel_->setText(QString::fromStdString(*text));
}

int ExperiencesProfileView::heightForWidth(int width) const
{
    // The result depends only on the width, not on the current fonts, so it can answer for a width
    // the view has not got yet. Example: width 320 gives the compact header plus the tallest card,
    // and width 375 gives the regular header.
    return headerHeight(width < compactWidth) + tallestCardHeight_;
}

QSize ExperiencesProfileView::sizeHint() const
{
    // At exactly compactWidth the regular fonts apply, because the test is width < compactWidth.
    return {compactWidth, heightForWidth(compactWidth)};
}

// The header's height follows the fonts, which follow the width: laid out here rather than by a
// layout, so that the view's height for a width is known before it gets that width.
void ExperiencesProfileView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int width = event->size().width();
    const bool compact = width < compactWidth;
    // Fonts change only when the width crosses the boundary. Example: 400 to 360 switches to
    // compact, while 360 to 340 changes nothing.
    if (compact != isCompact_) applyFonts(compact);
    const int header = headerHeight(compact);
    headerView_->setGeometry(0, 0, width, header);
    // The list sits right under the header at the tallest card's height, the same sum that
    // heightForWidth reports.
    episodeList_->setGeometry(0, header, width, tallestCardHeight_);
}

int ExperiencesProfileView::headerHeight(bool compact)
{
    // The fonts are built fresh here, so the function needs no instance and gives the same height
    // that applyFonts gives the number column.
    return std::max({QFontMetrics(titleFont(compact)).height(), QFontMetrics(episodeNumberFont(compact)).height(),
                     PageControl::dotDiameter});
}

QWidget* ExperiencesProfileView::makeEpisodeNumberView()
{
    // The number sits at the bottom of the header, near the title's baseline.
    auto* view = new QWidget;
    // Its width follows the label and the inset margins; applyFonts fixes its height to the header
    // height.
    view->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(episodeNumberInset, 0, episodeNumberInset, 0);
    column->setSpacing(0);
    column->addStretch(1);
    column->addWidget(episodeNumberLabel_);
    return view;
}

void ExperiencesProfileView::addEpisodeCards(const std::shared_ptr<MainQueue>& mainQueue,
                                             const std::shared_ptr<ImageService>& imageService,
                                             const ExperiencesTheme& theme)
{
    // A row without an episode gets no card, so episodeCards_ can be shorter than pages_.count().
    for (std::size_t row = 0; row < pages_.count(); ++row) {
        const auto* episode = pages_.episodeAt(row);
        if (episode == nullptr) continue;
        auto* card = new EpisodeCardView(mainQueue, imageService, *episode, theme.title);
        episodeList_->addItem(*card);
        episodeCards_.push_back(card);
        // Example: cards 210 and 230 tall leave tallestCardHeight_ at 230.
        tallestCardHeight_ = std::max(tallestCardHeight_, card->sizeHint().height());
    }
}

void ExperiencesProfileView::applyFonts(bool compact)
{
    isCompact_ = compact;
    titleLabel_->setFont(titleFont(compact));
    episodeNumberLabel_->setFont(episodeNumberFont(compact));
    // With the column as tall as the header, the stretch above the label pushes the number to the
    // header's bottom edge.
    episodeNumberView_->setFixedHeight(headerHeight(compact));
}

} // namespace zeruv
