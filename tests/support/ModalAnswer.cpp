#include "tests/support/ModalAnswer.h"

#include <QApplication>
#include <QTimer>

#include <memory>

namespace fendrel::test {

void AnswerNextModal(std::function<void(QWidget& modal)> answer)
{
    // Polling through the event loop: the modal window only exists once exec() has started it.
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        answer(*modal);
    });
    poll->start();
}

} // namespace fendrel::test
