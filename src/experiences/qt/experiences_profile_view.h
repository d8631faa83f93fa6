#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <QLabel>
#include <QWidget>

#include "experiences/episode_pages.h"
#include "experiences/experiences_theme.h"
#include "experiences/qt/episode_card_view.h"
#include "foundations/streams/main_queue.h"
#include "host/image/image_service.h"
#include "sections/layout/qt/linear_row_view.h"
#include "views/qt/page_control.h"
#include "views/qt/stack_view.h"

namespace zeruv {

// A series of episodes: a header row with the series title, the number of the episode shown
// ("EP/3") and a page control with a dot per episode (hidden for a single one), and under it the
// episodes as cards in a row that pages sideways, one card a page. When the row comes to rest on a
// page, the page control and the number follow it. The view is as tall as its header and its
// tallest card; its texts are smaller on widths below `compactWidth`.
class ExperiencesProfileView final : public QWidget {
public:
    static constexpr int compactWidth = 375;
    static constexpr int headerSpacing = 7;
    static constexpr int episodeNumberInset = 10;

    ExperiencesProfileView(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ImageService> imageService,
                           EpisodePages pages, ExperiencesTheme theme, QWidget* parent = nullptr);

    QLabel& titleLabel() const { return *titleLabel_; }
    QLabel& episodeNumberLabel() const { return *episodeNumberLabel_; }
    PageControl& pageControl() const { return *pageControl_; }
    StackView& headerView() const { return *headerView_; }
    LinearRowView& episodeList() const { return *episodeList_; }
    const std::vector<EpisodeCardView*>& episodeCards() const { return episodeCards_; }

    // Shows where the list came to rest; a page outside the series leaves the number as it is.
    void didSettleOnPage(std::size_t page);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static int headerHeight(bool compact);

    QWidget* makeEpisodeNumberView();
    void addEpisodeCards(const std::shared_ptr<MainQueue>& mainQueue, const std::shared_ptr<ImageService>& imageService,
                         const ExperiencesTheme& theme);
    void applyFonts(bool compact);

    const EpisodePages pages_;
    QLabel* titleLabel_;
    QLabel* episodeNumberLabel_;
    QWidget* episodeNumberView_;
    PageControl* pageControl_;
    StackView* headerView_;
    LinearRowView* episodeList_;
    std::vector<EpisodeCardView*> episodeCards_;
    // The height of the list.
    int tallestCardHeight_ = 0;
    bool isCompact_ = false;
};

} // namespace zeruv
