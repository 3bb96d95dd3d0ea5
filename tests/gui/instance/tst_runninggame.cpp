// One running game per user and data folder, through RunningGame's local
// socket: each later copy is a thread of the test asking as a second
// program would, while the first answers from the test's own event loop.
#include "instance/runninggame.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <future>

namespace {

// A later copy asking from a thread of its own, as another program would.
std::future<bool> askFromAnotherCopy(const QString &dataFolder)
{
    return std::async(std::launch::async, [dataFolder] { return RunningGame(dataFolder).askToShow(5000); });
}

// Waits for the asking copy while the first copy answers.
bool answered(std::future<bool> &asked)
{
    const bool done = QTest::qWaitFor(
        [&asked] { return asked.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; },
        10000);
    return done && asked.get();
}

} // namespace

class TestRunningGame : public QObject
{
    Q_OBJECT

    QString folder(const char *name) const { return m_data.filePath(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        QVERIFY(m_data.isValid());
        // The sockets lie in a runtime folder of the test's own.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }

    void aLaterCopyBringsTheFirstToTheFront()
    {
        RunningGame first(folder("one"));
        QVERIFY(first.listen());
        QVERIFY(first.serverName().startsWith(m_runtime.path() + QLatin1Char('/')));
        QSignalSpy shown(&first, &RunningGame::showRequested);

        std::future<bool> asked = askFromAnotherCopy(folder("one"));
        QVERIFY(answered(asked));
        QCOMPARE(shown.count(), 1);
        // The same folder spelt another way is the same game.
        asked = askFromAnotherCopy(folder("one") + QStringLiteral("/../one/"));
        QVERIFY(answered(asked));
        QCOMPARE(shown.count(), 2);
        // A later copy cannot listen in the first one's place.
        RunningGame later(folder("one"));
        QVERIFY(!later.listen());
        QVERIFY(first.isListening());
    }

    void withNoGameRunningNobodyAnswers()
    {
        RunningGame alone(folder("nobody"));
        QVERIFY(!alone.askToShow(1000));
        QVERIFY(alone.listen());
    }

    // A copy killed while it ran leaves its socket behind: the next copy
    // finds nobody there and listens in its place.
    void aSocketLeftByAKilledCopyIsTakenOver()
    {
        const QString name = RunningGame::serverName(folder("killed"));
        const QByteArray path = QFile::encodeName(name);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(path.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, path.constData(), path.size());
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        QCOMPARE(bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        close(fd);
        QVERIFY(QFile::exists(name));

        RunningGame next(folder("killed"));
        QVERIFY(!next.askToShow(1000));
        QVERIFY(next.listen());
        QSignalSpy shown(&next, &RunningGame::showRequested);
        std::future<bool> asked = askFromAnotherCopy(folder("killed"));
        QVERIFY(answered(asked));
        QCOMPARE(shown.count(), 1);
    }

    void twoDataFoldersAreTwoGames()
    {
        RunningGame one(folder("first folder")), other(folder("second folder"));
        QVERIFY(one.serverName() != other.serverName());
        QVERIFY(one.listen());
        QVERIFY(other.listen());
        QSignalSpy oneShown(&one, &RunningGame::showRequested),
            otherShown(&other, &RunningGame::showRequested);
        std::future<bool> asked = askFromAnotherCopy(folder("second folder"));
        QVERIFY(answered(asked));
        QCOMPARE(otherShown.count(), 1);
        QCOMPARE(oneShown.count(), 0);
    }

    // Something that connects and says nothing it understands is not a
    // copy of the game asking: nothing comes to the front.
    void onlyAskingBringsTheGameToTheFront()
    {
        RunningGame first(folder("quiet"));
        QVERIFY(first.listen());
        QSignalSpy shown(&first, &RunningGame::showRequested);
        std::future<void> other = std::async(std::launch::async, [name = first.serverName()] {
            QLocalSocket socket;
            socket.connectToServer(name);
            if (socket.waitForConnected(5000)) {
                socket.write("hello\n");
                socket.waitForBytesWritten(5000);
                socket.waitForDisconnected(5000);
            }
        });
        QVERIFY(QTest::qWaitFor(
            [&other] { return other.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; },
            10000));
        QTest::qWait(50);
        QCOMPARE(shown.count(), 0);
    }

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_data;
};

QTEST_MAIN(TestRunningGame)
#include "tst_runninggame.moc"
