#pragma once

#include "jobs/DebugLog.h"

#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace fendrel {

// The debug window `Dbg`: the command lines the program starts, one per line. Hidden until the
// first print after it was closed; closing only hides it and keeps the log.
class DebugWindow : public QWidget, public DebugLog {
    Q_OBJECT
public:
    explicit DebugWindow(QWidget* parent = nullptr);

    void print(const std::string& text) override;
    void Note(const std::string& text) override;

    // The log as the user sees it, each entry followed by the separator.
    std::string Log() const;

    static constexpr const char* Separator = "\r\n";

public slots:
    void CloseClicked();
    void ClearClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PlaceOnPrimaryScreen();
    void Append(const std::string& text);

    QPlainTextEdit* Memo1;
    QPushButton* Button2;
    QPushButton* Button1;
    QCheckBox* ChkStop;
};

} // namespace fendrel
