#pragma once

#include <cstddef>

#include <QWidget>

#include "host/color.h"

namespace zeruv {

// A row of dots, one per page, the current page's dot in a colour of its own, from the first page
// on the leading side (the right, right to left). It shows where a paging view stands; its owner
// moves it along.
class PageControl final : public QWidget {
public:
    static constexpr int dotDiameter = 7;
    static constexpr int dotSpacing = 9;

    explicit PageControl(QWidget* parent = nullptr);

    std::size_t numberOfPages() const { return numberOfPages_; }
    void setNumberOfPages(std::size_t count);
    // A page past the last one marks no dot.
    std::size_t currentPage() const { return currentPage_; }
    void setCurrentPage(std::size_t page);

    Color pageIndicatorColor() const { return pageIndicatorColor_; }
    void setPageIndicatorColor(const Color& color);
    Color currentPageIndicatorColor() const { return currentPageIndicatorColor_; }
    void setCurrentPageIndicatorColor(const Color& color);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::size_t numberOfPages_ = 0;
    std::size_t currentPage_ = 0;
    Color pageIndicatorColor_ = Color::clear();
    Color currentPageIndicatorColor_ = Color::clear();
};

} // namespace zeruv
