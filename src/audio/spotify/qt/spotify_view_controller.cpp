/*
 * Paints the view white once it loads; autofill makes Qt fill the background with the palette's
 * window color.
 */
#include "audio/spotify/qt/spotify_view_controller.h"

#include <QPalette>
#include <QWidget>

namespace zeruv {

void SpotifyViewController::viewDidLoad()
{
    auto colors = view().palette();
    colors.setColor(QPalette::Window, Qt::white);
    view().setPalette(colors);
    view().setAutoFillBackground(true);
}

} // namespace zeruv
