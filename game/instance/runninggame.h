// RunningGame: one running game per user and data folder, as desktop games
// do. The first copy listens on a local socket named after the user and the
// folder its hand history lives in; a copy started after it asks that one
// to come to the front and ends, so that two copies never keep one history
// at once. Two data folders are two games and run side by side.
//
// The socket lies in the user's runtime folder (XDG_RUNTIME_DIR), or in the
// temporary folder under a name that carries the user's id. A socket left
// behind by a copy that was killed answers nobody and is taken over.
#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

class RunningGame : public QObject
{
    Q_OBJECT

public:
    explicit RunningGame(const QString &dataFolder, QObject *parent = nullptr);
    ~RunningGame() override;

    // The socket's name (a full path when in the runtime folder).
    static QString serverName(const QString &dataFolder);
    QString serverName() const { return m_name; }

    // Asks the copy already running on this data folder to come to the
    // front, waiting up to `waitMs` for each step; true once it said it
    // did. False when none runs, or one does not answer.
    bool askToShow(int waitMs = 2000) const;
    // Listens for later copies; false when another copy listens already or
    // the socket cannot be made.
    bool listen();
    bool isListening() const;

signals:
    // A later copy asked this one to come to the front.
    void showRequested();

private:
    void answer();

    QString m_name;
    QLocalServer *m_server = nullptr;
};
