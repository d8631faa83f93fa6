#pragma once

#include <memory>
#include <string>

#include <QWidget>

#include "demo/app/demo_backend.h"
#include "demo/app/demo_environment.h"
#include "demo/app/screen_listener.h"
#include "demo/app/swipe_down_to_close.h"

class QListWidget;
class QStackedLayout;

namespace zeruv {

// The demo's phone-sized window: the list of bundled profiles, with the settings menu (language,
// time zone, text size, motion); opening one shows its screen, and closing it, swiping it down from
// its top, Esc, or an action button returns to the list. Changing a setting makes a new host for the new settings.
class DemoWindow final : public QWidget {
public:
    static constexpr QSize phoneSize{390, 844};

    DemoWindow(DemoEnvironment environment, DemoSettings settings, DemoCatalog catalog, bool silent = false);
    ~DemoWindow() override;

    // Opens the profile whose fixture is named `name` ("ana") or whose user has that id; false
    // when there is none.
    bool openProfile(const std::string& name);
    void closeProfile();
    // The screen shown, if any.
    DemoShowing* showing() const { return showing_.get(); }
    QtHost& host() const { return backend_->host(); }
    const DemoSettings& settings() const { return settings_; }
    const DemoCatalog& catalog() const { return catalog_; }
    void applySettings(const DemoSettings& settings);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* makeListPage();
    void fillList();
    void decide(std::string_view decision);

    const DemoEnvironment environment_;
    const DemoCatalog catalog_;
    const bool silent_;
    DemoSettings settings_;
    std::unique_ptr<DemoBackend> backend_;
    const std::shared_ptr<ScreenListener> listener_;
    QStackedLayout* pages_ = nullptr;
    QListWidget* list_ = nullptr;
    QWidget* screenPage_ = nullptr;
    std::unique_ptr<DemoShowing> showing_;
    std::unique_ptr<SwipeDownToClose> swipeDown_;
};

} // namespace zeruv
