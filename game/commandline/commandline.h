// The game's command line, read before anything needs a display: --help and
// --version answer on standard output, a mistake is told on standard error
// with the usage, and neither opens a window.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // The status of a command line the game refuses, as getopt's programs do.
    static constexpr int kUsageStatus = 2;

    // What reading the arguments decided: to start the game, or to end at
    // once with `status` after writing `text` to standard output (`toOutput`)
    // or to standard error.
    struct Outcome {
        bool start = true;
        int status = 0;
        QString text;
        bool toOutput = false;
    };

    // Reads `arguments` (the program's name first). Qt's own options for a
    // GUI program (-platform NAME, -display NAME, -style NAME, -reverse, ...)
    // are let through for QApplication. Words go through tr(): install the
    // translation first for them to be translated.
    Outcome read(const QStringList &arguments);

    // The deal asked for with --deal N, once read() let the game start.
    std::optional<uint32_t> deal() const { return m_deal; }
    // Whether --second-copy asked to start even when the game already runs,
    // rather than bring the running one to the front.
    bool secondCopy() const { return m_secondCopy; }

    // Reads the program's own command line under a QCoreApplication of its
    // own, in the language the game would start in, and writes what it has
    // to say. Returns the status to end with, or nothing to start the game.
    // Needs no display: QApplication comes after it.
    static std::optional<int> process(int argc, char *argv[], CommandLine *commandLine);

private:
    std::optional<uint32_t> m_deal;
    bool m_secondCopy = false;
};
