// The table window over a hand history that another program locks while
// rounds are played: the game's message box over the table names the file
// and says what the game does, once a run, and the rounds come into the
// history once the lock is let go.
#include "assets/assets.h"
#include "fakes.h"
#include "historyrecorder.h"
#include "messagedialog/messagedialog.h"
#include "table/tablewindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Every message box that opens is read, counted and answered.
class MessageWatch
{
public:
    // Polls instead of waiting for a signal, so a box that runs its own event loop inside a round
    // is still found and answered there.
    MessageWatch()
    {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto *box = qobject_cast<MessageDialog *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == m_answered)
                return;
            // Remembered before the click, so a box still visible at the next poll is not counted
            // twice.
            m_answered = box;
            QString text;
            for (QLabel *label : box->findChildren<QLabel *>())
                text += label->text();
            // Stored before the click, which may close the box. The window is null for a box
            // without a parent.
            m_seen.append({text, box->parentWidget() ? box->parentWidget()->window() : nullptr});
            box->escapeButton()->click();
        });
        m_poll.start();
    }
    struct Seen {
        QString text;
        QWidget *over;
    };
    const QList<Seen> &seen() const { return m_seen; }

private:
    QTimer m_poll;
    // Turns null when the box is deleted, so a later box at the same address still counts as new.
    QPointer<MessageDialog> m_answered;
    QList<Seen> m_seen;
};

} // namespace

class TestHistoryProblems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initGameAssets(); }

    void aRefusedRoundIsToldOnceAndKeptLater()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("history.sqlite"));
        HandHistory history;
        QCOMPARE(history.open(path), QString());
        paigow::testing::SeededShoe shoe;
        paigow::testing::ScriptedDialogue dialogue;
        HistoryRecorder recorder(history);
        TableWindow window(shoe, dialogue);
        window.keepRoundsWith(recorder);
        window.useHistory(history);
        window.open();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QList<uint32_t> played;
        // Plays one whole round, noting the deal number between the bet and Done, while that deal
        // is on the table.
        const auto playRound = [&] {
            for (const char *name : {"betAction4", "doneAction"}) { // $25 deals at once
                QAction *action = window.findChild<QAction *>(QString::fromLatin1(name));
                QVERIFY2(action && action->isEnabled(), name);
                action->trigger();
                if (QByteArray(name) == "betAction4")
                    played.append(window.table().dealNumber());
            }
        };
        MessageWatch messages;

        playRound();
        // Lets events run for about twenty polls, so a box opened late would still be seen.
        QTest::qWait(100);
        QCOMPARE(messages.seen().size(), 0);

        // Another program takes the file's write lock.
        {
            // The block destroys the query and this handle before removeDatabase, which needs the
            // connection to be out of use.
            QSqlDatabase other
                = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(path);
            QVERIFY(other.open());
            QSqlQuery lock(other);
            // IMMEDIATE takes the write lock at once; a plain BEGIN would take none until its
            // first write.
            QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
            playRound();
            // Retries, because a refused write may be reported only after a wait for the lock.
            QTRY_COMPARE(messages.seen().size(), 1);
            // A second round under the same lock must add no box: the count stays 1.
            playRound();
            QTest::qWait(200);
            QCOMPARE(messages.seen().size(), 1);
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        // Refers into the watcher's list, so it is used up before the next round could append to
        // it.
        const MessageWatch::Seen &told = messages.seen().first();
        QCOMPARE(told.over, &window);
        QVERIFY2(told.text.contains(QDir::toNativeSeparators(path)), qPrintable(told.text));
        QVERIFY2(told.text.contains(QStringLiteral("The game goes on")), qPrintable(told.text));

        playRound();
        QTest::qWait(100);
        QCOMPARE(messages.seen().size(), 1);
        // Rounds come newest first; prepending turns 4, 3, 2, 1 into the order played.
        QList<uint32_t> kept;
        for (const RoundRecord &r : history.rounds())
            kept.prepend(r.dealNumber);
        QCOMPARE(kept, played);
        // One round before the lock, two under it and one after; this also rules out two empty
        // lists matching.
        QCOMPARE(played.size(), 4);
    }
};

QTEST_MAIN(TestHistoryProblems)
#include "tst_historyproblems.moc"
