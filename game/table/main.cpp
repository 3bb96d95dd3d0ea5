// zantpaigow: ZANT Pai Gow, a game of Pai Gow with the 32 Chinese dominoes.
#include "about/aboutdialog.h"
#include "appinfo.h"
#include "assets/assets.h"
#include "commandline/commandline.h"
#include "handhistory.h"
#include "historyrecorder.h"
#include "instance/runninggame.h"
#include "language/language.h"
#include "libraryshoe.h"
#include "messagedialog/messagedialog.h"
#include "piecelibrary/libraryproblem.h"
#include "piecelibrary/piecelibrary.h"
#include "settings/settings.h"
#include "tabledialogue.h"
#include "tablewindow.h"

#include <QApplication>
#include <QFileInfo>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int kNoDisplayStatus = 2;
constexpr int kNoLibraryStatus = 1;

const char *valueOf(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// The command line's value for a Qt option such as -platform, else null.
const char *optionOf(int argc, char *argv[], const char *option)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return argv[i + 1];
    }
    return nullptr;
}

bool startsWith(const char *text, const char *prefix)
{
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// Whether a list of Qt platforms such as "wayland;xcb" names one that starts
// with `name`.
bool offers(const char *platforms, const char *name)
{
    for (const char *entry = platforms; entry; entry = std::strchr(entry, ';')) {
        if (*entry == ';')
            ++entry;
        if (startsWith(entry, name))
            return true;
    }
    return false;
}

// Whether a Wayland compositor listens on the socket named `name`, where
// Qt's Wayland platform would look for it: in XDG_RUNTIME_DIR, unless the
// name is a path of its own. Nothing is said on the socket.
bool waylandAnswers(const char *name)
{
    std::string path = name;
    if (path.front() != '/') {
        const char *runtime = valueOf("XDG_RUNTIME_DIR");
        if (!runtime)
            return false;
        path = std::string(runtime) + '/' + path;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answered = connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    close(fd);
    return answered;
}

// Qt aborts when none of the displays it tries answers. Before Qt starts,
// try what Qt would try: Wayland when told to, or, when told nothing, first
// when WAYLAND_DISPLAY is set or the session is a Wayland one; the X server
// when told to, or, when told nothing, after Wayland. Other platforms
// (offscreen, minimal, ...) are Qt's business. Returns an empty text when the
// game can start, else what is wrong. An X connection that answered is left
// in `held` for the caller to close once Qt has its own: an X server that
// loses its last client starts afresh, and Qt's connection would wait for
// that (some 40 ms under xvfb-run).
std::string displayProblem(int argc, char *argv[], xcb_connection_t **held)
{
    const char *platform = optionOf(argc, argv, "-platform");
    if (!platform)
        platform = valueOf("QT_QPA_PLATFORM");
    const char *session = valueOf("XDG_SESSION_TYPE");
    const char *wayland = valueOf("WAYLAND_DISPLAY");
    const bool tryWayland = platform ? offers(platform, "wayland")
                                     : wayland || (session && std::strcmp(session, "wayland") == 0);
    const bool tryX = platform ? offers(platform, "xcb") : true;
    if (platform && !tryWayland && !tryX)
        return {};

    std::string waylandProblem;
    if (tryWayland) {
        // A socket handed down by the compositor itself is Qt's to use.
        if (valueOf("WAYLAND_SOCKET"))
            return {};
        const char *name = wayland ? wayland : "wayland-0";
        if (waylandAnswers(name))
            return {};
        waylandProblem = std::string("the Wayland display ") + name;
        if (!tryX)
            return waylandProblem + " does not answer";
    }

    const char *display = optionOf(argc, argv, "-display");
    if (!display)
        display = valueOf("DISPLAY");
    if (!display) {
        if (!waylandProblem.empty())
            return waylandProblem + " does not answer and DISPLAY is unset";
        return "no display (DISPLAY and WAYLAND_DISPLAY are unset)";
    }
    xcb_connection_t *connection = xcb_connect(display, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        if (!waylandProblem.empty())
            return "neither " + waylandProblem + " nor the display " + display + " answers";
        return std::string("the display ") + display + " does not answer";
    }
    *held = connection;
    return {};
}

// The game cannot run without its piece library: tell the player why, in a
// message box in the game's language, and the error stream in English, and
// stop.
[[noreturn]] void libraryFailed(const std::string &message)
{
    std::fprintf(stderr, "zantpaigow: %s\n", message.c_str());
    std::fflush(stderr);
    MessageDialog::ask(libraryproblem::startText(PieceLibrary::instance().lastFailure()),
                       MessageDialog::kIconCritical, QString(), nullptr);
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

// Another copy asked for the game: the table comes to the front, out of
// the task bar if need be, and a question open over it stays on top. The
// window system may refuse a window the keyboard unasked; the window is in
// front all the same.
void bringToFront()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() != QLatin1String("tableWindow") || !window->isVisible())
            continue;
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

// The game behind the table window, in the order it is made and undone:
// every settled round goes into the hand history, so the history outlives
// its recorder, which outlives the table.
struct Game {
    explicit Game(Settings &settings)
    {
        table.keepRoundsWith(recorder);
        table.useHistory(history);
        table.useSettings(settings);
        dialogue.setOwner(&table);
    }

    HandHistory history;
    // A history that cannot be kept as usual is said once; play goes on.
    const QString historyProblem = history.open(HandHistory::defaultPath());
    HistoryRecorder recorder{history};
    LibraryShoe shoe;
    TableDialogue dialogue;
    TableWindow table{shoe, dialogue};
};

// The About box is the program's first window. The rest of the game (the
// icon, the history and the table) is made while the player reads it, once
// it is on the screen, or when it is closed first.
std::unique_ptr<Game> showAboutWhileStarting(Settings &settings)
{
    std::unique_ptr<Game> game;
    auto makeGame = [&] {
        if (game)
            return;
        initGameIcon();
        game = std::make_unique<Game>(settings);
    };
    {
        const std::unique_ptr<AboutDialog> about = TableWindow::createAboutBox(nullptr);
        QObject::connect(about.get(), &AboutDialog::firstPainted, about.get(), makeGame,
                         Qt::QueuedConnection);
        about->exec();
    }
    makeGame();
    return game;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("zantpaigow"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(appinfo::kVersion));
    CommandLine commandLine;
    if (const std::optional<int> status = CommandLine::process(argc, argv, &commandLine))
        return *status;
    const std::optional<uint32_t> deal = commandLine.deal();
    xcb_connection_t *displayCheck = nullptr;
    if (const std::string problem = displayProblem(argc, argv, &displayCheck); !problem.empty()) {
        std::fprintf(stderr, "zantpaigow: %s; run it on a desktop or under a virtual one: xvfb-run -a %s\n",
                     problem.c_str(), argv[0]);
        return kNoDisplayStatus;
    }

    QApplication app(argc, argv);
    if (displayCheck)
        xcb_disconnect(displayCheck);
    // Read once the application has its name: the file is named after it.
    Settings settings;
    // The language first: every window and message speaks it.
    Language::install(Language::chosen(QApplication::arguments(), settings.language()));

    // One running game per user and data folder: a copy started after it
    // brings that one to the front and ends, unless told to run anyway (and
    // then its history says at once that it keeps no rounds).
    RunningGame running(QFileInfo(HandHistory::defaultPath()).absolutePath());
    if (!commandLine.secondCopy() && running.askToShow()) {
        std::fprintf(stderr,
                     "zantpaigow: the game is already running; its window was brought to the front "
                     "(zantpaigow --second-copy starts another copy, which keeps none of its "
                     "rounds)\n");
        return EXIT_SUCCESS;
    }
    running.listen();
    QObject::connect(&running, &RunningGame::showRequested, &app, bringToFront);

    initGamePicturesAndFonts();
    PieceLibrary::instance().setFailureHandler(libraryFailed);

    // Bound before the first window, so that a missing library is the
    // first thing the player hears of.
    if (std::string message; !PieceLibrary::instance().tryLoad(&message))
        libraryFailed(message);

    const std::unique_ptr<Game> game = showAboutWhileStarting(settings);
    TableWindow &table = game->table;
    if (deal && !table.table().queueDeal(*deal))
        std::fprintf(stderr,
                     "zantpaigow: this piece library cannot number deals (it needs 2.1 or "
                     "later): deal %u is not played\n",
                     static_cast<unsigned>(*deal));
    QObject::connect(&table, &TableWindow::gameEnded, &table, [] { endAtOnce(); });
    table.open();
    table.show();
    if (!game->historyProblem.isEmpty()) {
        std::fprintf(stderr, "zantpaigow: %s\n", qPrintable(game->historyProblem.simplified()));
        table.tellHistoryProblem(game->historyProblem);
    }
    return app.exec();
}
