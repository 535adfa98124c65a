// The floor: a plain Qt Widgets window with as many controls of the same kinds as Fendrel's main
// window, without pictures, fonts, settings or a model.
#include "bench/startup/ProbeReport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <functional>
#include <utility>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(609, 480);

    const std::pair<int, std::function<QWidget*()>> kinds[] = {
        {15, [&] { return new QLabel("Label", &window); }},
        {6, [&] { return new QLineEdit(&window); }},
        {5, [&] { return new QComboBox(&window); }},
        {19, [&] { return new QPushButton("Button", &window); }},
        {4, [&] { return new QCheckBox("Check", &window); }},
        {2, [&] { return new QRadioButton("Radio", &window); }},
        {1, [&] { return new QPlainTextEdit(&window); }},
        {1, [&] { return new QSpinBox(&window); }},
        {2, [&] { return new QFrame(&window); }},
    };
    int made = 0;
    for (const auto& [count, make] : kinds)
        for (int i = 0; i < count; ++i, ++made)
            make()->setGeometry(8 + made % 5 * 120, 8 + made / 5 * 40, 110, 24);

    ReportWhenShown(window);
    window.show();
    return application.exec();
}
