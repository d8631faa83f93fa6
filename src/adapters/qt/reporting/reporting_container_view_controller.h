#pragma once

#include <memory>

#include "views/qt/view_controller.h"

namespace zeruv {

// The container the application presents the reporting screen in: on white, a navigation bar with
// the screen's window title (as it is when the container loads) in its middle and a hairline along
// its bottom, and under it the screen, filling the rest. The container is chrome only: what the
// screen does, it does itself. It keeps the screen alive as long as itself; without a screen
// (none given) it shows only the bar.
class ReportingContainerViewController final : public ViewController {
public:
    static constexpr int barHeight = 56;

    explicit ReportingContainerViewController(std::shared_ptr<ViewController> root);

    const std::shared_ptr<ViewController>& root() const { return root_; }

protected:
    void viewDidLoad() override;

private:
    const std::shared_ptr<ViewController> root_;
};

} // namespace zeruv
