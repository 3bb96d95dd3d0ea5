// zantpaigow: ZANT Pai Gow, a game of Pai Gow with the 32 Chinese dominoes.
#include "appinfo.h"
#include "assets/assets.h"
#include "baszantcard.h"
#include "frmmain.h"
#include "libraryshoe.h"
#include "msgbox/frmmsgbox.h"
#include "msgboxdialogue.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kNoDisplayStatus = 2;
constexpr int kNoLibraryStatus = 1;
constexpr int32_t kCriticalIcon = 16;

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value;
}

// Qt aborts when it finds no display; say what to do instead.
bool hasDisplay()
{
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM");
}

// The game cannot run without its piece library: tell the player why, in a
// message box and on the error stream, and stop.
[[noreturn]] void libraryFailed(const std::string &message)
{
    std::fprintf(stderr, "zantpaigow: %s\n", message.c_str());
    std::fflush(stderr);
    QString prompt = QString::fromStdString(message);
    if (!prompt.isEmpty())
        prompt[0] = prompt[0].toUpper();
    frmMsgBox::ShowMsgBox(QObject::tr("The game cannot start.") + QStringLiteral("\r\n\r\n") + prompt,
                          kCriticalIcon, QString(), nullptr);
    std::fflush(nullptr);
    std::_Exit(kNoLibraryStatus);
}

// The broke ending: every window goes away at once and nothing of the game
// runs after it, not even the close handling of the windows.
[[noreturn]] void endAtOnce()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QApplication::sync();
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!hasDisplay()) {
        std::fprintf(stderr,
                     "zantpaigow: no display (DISPLAY and WAYLAND_DISPLAY are unset); "
                     "run it on a desktop or under a virtual one: xvfb-run -a %s\n",
                     argv[0]);
        return kNoDisplayStatus;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zantpaigow"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(appinfo::kVersionMajor)
                                            .arg(appinfo::kVersionMinor)
                                            .arg(appinfo::kVersionRevision));
    initGameAssets();
    QApplication::setWindowIcon(gameIcon());
    basZANTCard::setFailureHandler(libraryFailed);

    LibraryShoe shoe;
    MsgBoxDialogue dialogue;
    frmMain table(shoe, dialogue);
    dialogue.setOwner(&table);
    QObject::connect(&table, &frmMain::gameEnded, &table, [] { endAtOnce(); });
    table.load();
    table.show();
    return app.exec();
}
