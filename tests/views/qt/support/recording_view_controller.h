#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "views/qt/view_controller.h"

namespace zeruv {

// A view controller that writes each lifecycle callback into a journal it shares with the test, so
// the journal can still be read after the controller is gone.
class RecordingViewController : public ViewController {
public:
    using Journal = std::vector<std::string>;

    explicit RecordingViewController(std::shared_ptr<Journal> journal = std::make_shared<Journal>())
        : journal_(std::move(journal))
    {}

    const Journal& journal() const { return *journal_; }
    void clearJournal() { journal_->clear(); }

protected:
    void viewDidLoad() override { journal_->push_back("viewDidLoad"); }
    void viewWillAppear() override { journal_->push_back("viewWillAppear"); }
    void viewDidAppear() override { journal_->push_back("viewDidAppear"); }
    void viewWillDisappear() override { journal_->push_back("viewWillDisappear"); }
    void viewDidDisappear() override { journal_->push_back("viewDidDisappear"); }

private:
    std::shared_ptr<Journal> journal_;
};

} // namespace zeruv
