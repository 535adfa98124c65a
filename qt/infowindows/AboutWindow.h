#pragma once

#include <QDialog>

class QLabel;
class QToolButton;

namespace fendrel {

class PictureView;

// The About window `FrmAbout`: the banner, our web address, and the OK ball that closes it.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);

    static constexpr const char* WebAddress = "fendrel.example.org";

protected:
    void showEvent(QShowEvent* event) override;

private:
    PictureView* Image1;
    QLabel* Label2;
    QToolButton* SpeedButton1;
};

} // namespace fendrel
