/*
 * Installs an event filter, owned by the button, that turns Return and Enter presses into clicks.
 * The filter consumes both keys, auto-repeats included, so the button itself never sees them;
 * every other event passes on untouched.
 */
#include "views/qt/click_on_enter.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace zeruv {

namespace {

class EnterKeyClicks final : public QObject {
public:
    explicit EnterKeyClicks(QAbstractButton& button) : QObject(&button), button_(button) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
        // Held down, the key clicks once.
        if (!key.isAutoRepeat()) button_.click();
        return true;
    }

private:
    QAbstractButton& button_;
};

} // namespace

void clickOnEnter(QAbstractButton& button)
{
    button.installEventFilter(new EnterKeyClicks(button));
}

} // namespace zeruv
