#pragma once

class QAbstractButton;

namespace zeruv {

// Enter and Return click `button` as Space does. Qt's buttons take only Space, and push buttons
// Enter inside a dialog; a control of ours answers both, as keyboard users expect of any button.
void clickOnEnter(QAbstractButton& button);

} // namespace zeruv
