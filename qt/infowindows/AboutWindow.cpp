/*
 * Lays out a small fixed-size dialog and centres it on the primary screen whenever it is shown.
 */
#include "qt/infowindows/AboutWindow.h"

#include "flows/AccessibleNames.h"
#include "qt/common/Look.h"
#include "qt/common/Pictures.h"
#include "qt/common/Placing.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

namespace fendrel {

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("FrmAbout");
    setWindowTitle("About Fendrel");
    setFixedSize(481, 274);
    setFont(look::Standard());
    look::Background(*this, Qt::white);

    // Placed first, so the label and the ball stack above it. The banner is drawn from the
    // widget's left edge, so its first 32 pixels fall outside the window.
    Image1 = Place<PictureView>(*this, "Image1", {-32, 0, 608, 296}, "about_banner", PictureView::Sizing::Natural);
    Label2 = PlaceLabel(*this, "Label2", WebAddress, {192, 168, 109, 15}, look::BoldSans(11));
    Label2->setAlignment(Qt::AlignCenter);

    // No hint, as designed; a name all the same.
    SpeedButton1 = MakePictureButton(*this, "SpeedButton1", {208, 200, 74, 72}, "ok_ball", {});
    SpeedButton1->setAccessibleName(AccessibleNames::FrmAbout::SpeedButton1);
    connect(SpeedButton1, &QToolButton::clicked, this, &QDialog::accept);
}

void AboutWindow::showEvent(QShowEvent* event)
{
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    // The area's origin is added because a panel can shift it from 0. An area of 1920 by 1040 at
    // the origin gives 719 and 383.
    move(desktop.x() + (desktop.width() - width()) / 2, desktop.y() + (desktop.height() - height()) / 2);
    QDialog::showEvent(event);
}

} // namespace fendrel
