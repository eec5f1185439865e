#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the next modal dialog from inside its own event loop: polls until a
// modal widget of type T is active, then hands it to answer. Polling, because the
// dialog is not up yet when the call that opens it is made.
template <typename T>
void answerNextModal(std::function<void(T*)> answer)
{
    auto* poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer]() {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start();
}
