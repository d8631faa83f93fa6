#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace zeruv {

// Keeps `cover`, a child of `window`, as large as the window: resized now and whenever the window
// is, for as long as the cover object lives. Only the size follows, so a cover may be moved.
class WindowCover final : public QObject {
public:
    WindowCover(QWidget& cover, QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> cover_;
    QPointer<QWidget> window_;
};

} // namespace zeruv
