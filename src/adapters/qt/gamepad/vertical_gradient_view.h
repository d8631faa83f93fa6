#pragma once

#include <QGradientStops>
#include <QWidget>

namespace zeruv {

// Fills itself from top (0) to bottom (1) with a linear gradient through `stops`; without stops
// it draws nothing, so what lies behind shows through.
class VerticalGradientView final : public QWidget {
public:
    explicit VerticalGradientView(QWidget* parent = nullptr);

    const QGradientStops& stops() const { return stops_; }
    void setStops(QGradientStops stops);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QGradientStops stops_;
};

} // namespace zeruv
