#pragma once

#include <memory>

#include <QLabel>
#include <QWidget>

#include "foundations/streams/main_queue.h"
#include "host/style/vov.h"
#include "views/qt/vov_label.h"

namespace zeruv {

// One line of the identity section: a 20 by 20 icon at the leading edge, centred vertically, and
// 5 points after it a text that fills the rest of the line. The text starts in the brand's medium
// face at 18 points, black.
class TextAndIconAttributeView : public QWidget {
public:
    static constexpr int iconSide = 20;
    static constexpr int iconToText = 5;

    TextAndIconAttributeView(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const VOV> vov,
                             QWidget* parent = nullptr);

    VOVLabel& textLabel() { return *textLabel_; }
    // Shows the icon in its middle.
    QLabel& imageView() { return *imageView_; }

private:
    VOVLabel* textLabel_;
    QLabel* imageView_;
};

} // namespace zeruv
