// The main function of test programs that use Qt widgets: an application on the offscreen
// platform, with a fixed style, palette and font so that renderings are alike on every machine.
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "views/qt/brand_font.h"

int main(int argc, char** argv)
{
    // Before the application object, which picks its platform when it is made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleMock(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(zeruv::brandFont({13, zeruv::FontWeight::regular}));
    return RUN_ALL_TESTS();
}
