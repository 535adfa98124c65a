#pragma once

#include <QWidget>

#include <functional>

namespace fendrel::test {

// Runs `answer` on the next modal window once it is shown, from inside its own event loop, so a
// test can press its buttons while the code under test waits in exec(). Call it before the action
// that opens the window.
void AnswerNextModal(std::function<void(QWidget& modal)> answer);

} // namespace fendrel::test
