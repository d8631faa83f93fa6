#pragma once

#include <QAbstractButton>
#include <QImage>

#include "views/qt/focus_ring.h"

namespace zeruv {

// One square photo of the demo's Instagram collection, pressed to open it.
class InstagramPhotoTile final : public QAbstractButton {
public:
    static constexpr double cornerRadius = 8;

    explicit InstagramPhotoTile(QImage photo, QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }
    QSize sizeHint() const override { return {96, 96}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage photo_;
    FocusRing focusRing_{*this};
};

} // namespace zeruv
