#pragma once

#include <utility>

#include <QBoxLayout>
#include <QPushButton>
#include <QStringList>

#include "views/qt/view_controller.h"

namespace zeruv::testing {

// Stands for a child of the screen with controls of its own (a section, the action buttons): a
// row of push buttons named and titled as given, in that order.
class ButtonRowController final : public ViewController {
public:
    explicit ButtonRowController(QStringList names) : names_(std::move(names)) {}

protected:
    void viewDidLoad() override
    {
        auto* row = new QHBoxLayout(&view());
        for (const auto& name : names_) {
            auto* button = new QPushButton(name);
            button->setObjectName(name);
            row->addWidget(button);
        }
    }

private:
    QStringList names_;
};

} // namespace zeruv::testing
