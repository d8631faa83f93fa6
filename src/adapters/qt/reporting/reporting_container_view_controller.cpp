/*
 * Lays out the reporting container when its view loads: a title label and a hairline stacked over
 * the embedded screen, all on a white palette.
 */
#include "adapters/qt/reporting/reporting_container_view_controller.h"

#include <utility>

#include <QBoxLayout>
#include <QLabel>

#include "host/app_kit/vorrel.h"
#include "views/qt/brand_font.h"
#include "views/qt/divider_view.h"
#include "views/qt/qt_color.h"

namespace zeruv {

namespace {

constexpr FontStyle titleStyle{17, FontWeight::bold};

} // namespace

ReportingContainerViewController::ReportingContainerViewController(std::shared_ptr<ViewController> root)
    : root_(std::move(root))
{}

void ReportingContainerViewController::viewDidLoad()
{
    auto& container = view();
    container.setObjectName(QStringLiteral("reportingContainer"));
    // Without auto-fill, the white Window colour would not be painted, and whatever lies beneath
    // the presented view would show through.
    container.setAutoFillBackground(true);
    auto palette = container.palette();
    palette.setColor(QPalette::Window, toQColor(Color::white()));
    palette.setColor(QPalette::WindowText, toQColor(Vorrel::textBase()));
    container.setPalette(palette);

    auto* title = new QLabel;
    title->setObjectName(QStringLiteral("navigationTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    // The bar keeps barHeight whatever the font.
    title->setFixedHeight(barHeight);
    title->setFont(brandFont(titleStyle));
    auto* hairline = new DividerView(nullptr, nullptr);
    hairline->setColor(Vorrel::borderLightGray());

    auto* column = new QVBoxLayout(&container);
    column->setContentsMargins(0, 0, 0, 0);
    // With no spacing, the hairline touches the title and the screen touches the hairline.
    column->setSpacing(0);
    column->addWidget(title);
    column->addWidget(hairline);
    // With no screen, a stretch takes the space below so the bar stays at the top, and the title
    // stays empty.
    if (root_ == nullptr) {
        column->addStretch();
        return;
    }
    // Loading the screen's view gives it its title.
    title->setText(root_->view().windowTitle());
    // The spoken name matches the shown title, which is empty if the screen set none.
    title->setAccessibleName(title->text());
    embed(*root_, *column);
    // A stretch factor of 1 gives the screen all the height left below the fixed title and the
    // hairline.
    column->setStretchFactor(&root_->view(), 1);
}

} // namespace zeruv
