// Waiting on a modal dialog without ever hanging.
//
// whenModalShown<Dialog>(whileOpen) arms a watch before the test runs a modal
// dialog (exec()). As soon as a Dialog is the active modal widget, whileOpen
// runs with it: it looks at the dialog and answers it. A QVERIFY or QCOMPARE
// that fails inside whileOpen returns from it early and leaves the dialog
// open; the watch then ends the dialog itself (reject(), else its first
// shown button) and fails the test, so the exec() it waits on returns. A
// dialog that never shows fails the test too.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace windowtesting {

// Ends a dialog that was left open, whatever it accepts as an ending.
inline void endDialog(QDialog *dialog)
{
    QPointer<QDialog> guard(dialog);
    dialog->reject();
    if (!guard || !guard->isVisible())
        return;
    for (QAbstractButton *button : guard->findChildren<QAbstractButton *>()) {
        if (button->isVisible() && button->isEnabled()) {
            button->click();
            return;
        }
    }
}

template <typename Dialog>
void whenModalShown(std::function<void(Dialog *)> whileOpen, int waitMs = 5000,
                    const char *file = __builtin_FILE(), int line = __builtin_LINE())
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    auto waited = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, waitMs, whileOpen, file, line] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            *waited += poll->interval();
            if (*waited < waitMs)
                return;
            poll->stop();
            poll->deleteLater();
            QTest::qFail("the dialog never showed", file, line);
            return;
        }
        poll->stop();
        poll->deleteLater();
        QPointer<Dialog> guard(dialog);
        whileOpen(dialog);
        if (guard && guard->isVisible()) {
            endDialog(guard);
            if (!QTest::currentTestFailed())
                QTest::qFail("the dialog was left open", file, line);
        }
    });
    poll->start();
}

} // namespace windowtesting
