#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "foundations/streams/main_queue.h"
#include "host/reporting/user_report_listener.h"
#include "views/qt/view_controller.h"

class QPushButton;

namespace zeruv {

// The reporting screen the demo has in place of the reporting module: on white, "Why are you
// reporting <user>?", the reasons to choose one from, and at the bottom "Send", enabled once a
// reason is chosen, above "Cancel". Its window title, "Report", is the title its container shows.
//
// Send tells the listener that the report on the user was sent; Cancel that the user left without
// reporting. One of the two is told, once per screen, from the main queue once the click has been
// handled (the listener takes the screen away, and its widgets must not go in the middle of their
// own event), and only while the screen and the listener exist. The reason goes nowhere: nothing
// is sent.
class UserReportViewController final : public ViewController {
public:
    static constexpr std::string_view title = "Report";
    static constexpr std::array<std::string_view, 5> reasons{
        "Fake profile", "Inappropriate photos", "Offensive messages", "Spam or scam", "Something else",
    };

    UserReportViewController(std::shared_ptr<MainQueue> mainQueue, std::weak_ptr<UserReportListener> listener,
                             std::string userID);

protected:
    void viewDidLoad() override;

private:
    QWidget* makeReasons();
    QWidget* makeButtons();
    void finish(bool sent);

    const std::shared_ptr<MainQueue> mainQueue_;
    const std::weak_ptr<UserReportListener> listener_;
    const std::string userID_;
    QPushButton* sendButton_ = nullptr;
    bool isFinished_ = false;
};

} // namespace zeruv
