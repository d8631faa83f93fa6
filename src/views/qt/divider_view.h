#pragma once

#include <memory>

#include <QWidget>

#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/main_queue.h"
#include "host/color.h"
#include "host/style/vov.h"

namespace zeruv {

// A line one point high across the width it is given, in a colour set directly or following a
// design-system token of `vov`, which may change on any thread: the line applies it on the thread
// of `mainQueue`.
class DividerView final : public QWidget {
public:
    static constexpr int thickness = 1;

    DividerView(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const VOV> vov, QWidget* parent = nullptr);

    Color color() const { return color_; }
    void setColor(const Color& color);

    // Follow the token until the returned handle is cancelled.
    [[nodiscard]] AnyCancellable bindColor(VOVColorKey key);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<MainQueue> mainQueue_;
    std::shared_ptr<const VOV> vov_;
    Color color_ = Color::clear();
};

} // namespace zeruv
