// A second copy of the game, as far as the hand history can tell: the
// history tests run it to kill it between rounds or to hold the history.
//
//   paigow_history_writer PATH play   plays $5 rounds for ever, saying
//                                     "written N" after each round kept
//   paigow_history_writer PATH hold   opens the history, says "open" and
//                                     keeps it until its input closes
#include "fakes.h"
#include "handhistory.h"
#include "historyrecorder.h"
#include "table.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    HandHistory history;
    const QString problem = history.open(QString::fromLocal8Bit(argv[1]));
    if (std::string(argv[2]) == "hold") {
        std::printf("open%s\n", problem.isEmpty() ? "" : " with a problem");
        std::fflush(stdout);
        std::string line;
        while (std::getline(std::cin, line)) { }
        return 0;
    }
    if (!history.isWritable())
        return 1;

    paigow::testing::SeededShoe shoe;
    paigow::testing::ScriptedDialogue dialogue;
    paigow::Table table(shoe, dialogue);
    HistoryRecorder recorder(history);
    recorder.follow(table);
    int written = 0;
    table.onRoundSettled([&](const paigow::SettledRound &) {
        // Listeners run in the order added: the recorder has written it.
        std::printf("written %d\n", ++written);
        std::fflush(stdout);
    });
    table.startPlay();
    for (;;) {
        table.setWalletForTesting(500);
        table.stake(5);
        table.deal();
        table.arrange();
        table.done();
    }
}
