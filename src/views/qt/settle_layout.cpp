/*
 * Repeats rounds of event processing until the geometries under a root stop changing, comparing
 * the snapshots taken before and after each round.
 */
#include "views/qt/settle_layout.h"

#include <vector>

#include <QCoreApplication>
#include <QRect>
#include <QWidget>

namespace zeruv {

namespace {

std::vector<QRect> geometries(const QWidget& root)
{
    std::vector<QRect> all{root.geometry()};
    for (const auto* widget : root.findChildren<QWidget*>()) all.push_back(widget->geometry());
    return all;
}

} // namespace

void settleLayout(QWidget& root, int maximumRounds)
{
    auto before = geometries(root);
    for (int round = 0; round < maximumRounds; ++round) {
        // Delivers posted events such as layout requests first, then whatever else is pending.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        auto after = geometries(root);
        if (after == before) return;
        before = std::move(after);
    }
}

} // namespace zeruv
