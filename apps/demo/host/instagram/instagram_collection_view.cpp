/*
 * Lays out the section's view when it loads: a heading with the Instagram name, then a grid of
 * square photo tiles. Each tile reports its index through `select_`.
 */
#include "demo/host/instagram/instagram_collection_view.h"

#include <utility>

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include "demo/host/instagram/instagram_photo_tile.h"
#include "views/qt/brand_font.h"

namespace zeruv {

InstagramCollectionView::InstagramCollectionView(std::string instagramName, std::vector<std::filesystem::path> photos,
                                                 std::function<void(int)> select)
    : instagramName_(std::move(instagramName)), photos_(std::move(photos)), select_(std::move(select))
{}

void InstagramCollectionView::viewDidLoad()
{
    auto& root = view();
    // The layout and every widget added to it end up owned by `root` through Qt's parenting.
    auto* column = new QVBoxLayout(&root);
    // Apart from the section above, as the other sections keep apart.
    column->setContentsMargins(0, topMargin, 0, 0);
    column->setSpacing(8);

    auto* heading = new QLabel(instagramName_.empty()
                                   ? QStringLiteral("Instagram")
                                   : QStringLiteral("Instagram · @%1").arg(QString::fromStdString(instagramName_)));
    heading->setFont(brandFont({20, FontWeight::bold}));
    heading->setWordWrap(true);
    column->addWidget(heading);

    auto* grid = new QGridLayout;
    grid->setSpacing(spacing);
    const int count = static_cast<int>(photos_.size());
    for (int index = 0; index < count; ++index) {
        // A missing file or an empty path gives a null image, which the tile shows as a grey
        // placeholder.
        auto* tile = new InstagramPhotoTile(QImage(QString::fromStdString(photos_[index].string())));
        tile->setAccessibleName(QStringLiteral("Instagram photo %1 of %2").arg(index + 1).arg(count));
        // Using `root` as the connection's context drops the connection when the root widget is
        // destroyed.
        QObject::connect(tile, &QAbstractButton::clicked, &root, [this, index] { select_(index); });
        // Row-major placement: with three columns, index 4 goes to row 1, column 1.
        grid->addWidget(tile, index / columns, index % columns);
    }
    // Equal stretch gives every column the same width, and heightForWidth then keeps the tiles
    // square.
    for (int each = 0; each < columns; ++each) grid->setColumnStretch(each, 1);
    column->addLayout(grid);
}

} // namespace zeruv
