#include "commandline.h"

#include "language/language.h"
#include "rules/deal_numbers.h"
#include "words/gamewords.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace {

// Qt's own options for a GUI program, which QApplication reads after us:
// they take a value, or stand alone.
constexpr const char *kQtOptionsWithValue[]
    = {"platform",     "platformpluginpath", "platformtheme", "plugin",     "display", "qwindowgeometry",
       "qwindowtitle", "qwindowicon",        "style",         "stylesheet", "session", "name",
       "title"};
constexpr const char *kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

void write(const QString &text, bool toOutput)
{
    std::FILE *stream = toOutput ? stdout : stderr;
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// A language the game speaks: one of its translations, or English.
bool speaks(const QString &language)
{
    return !Language::translationFor(language).isEmpty() || QLocale(language).language() == QLocale::English;
}

} // namespace

CommandLine::Outcome CommandLine::read(const QStringList &arguments)
{
    QCommandLineParser parser;
    // -platform, -display and the like are single-dash words; -h and -v
    // are still one letter each.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        tr("ZANT Pai Gow: Pai Gow with the 32 Chinese dominoes, one player against "
           "the computer dealer, for play money."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                  tr("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Shows the version and ends."));
    const QCommandLineOption deal(QStringLiteral("deal"),
                                  tr("Starts with deal number <N>, from 1 to 999999999."), tr("N"));
    const QCommandLineOption language(
        QStringLiteral("lang"),
        tr("Speaks <CODE> for this run: en (English), zh_TW (Traditional Chinese, "
           "also zh_HK) or zh_CN (Simplified Chinese)."),
        tr("CODE"));
    const QCommandLineOption secondCopy(
        QStringLiteral("second-copy"),
        tr("Starts another copy even when the game is already running, instead of bringing the "
           "running one to the front. The other copy keeps none of its rounds in the hand history."));
    parser.addOptions({help, version, deal, language, secondCopy});
    for (const char *name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char *name : kQtFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    const QString program = QFileInfo(arguments.value(0, QStringLiteral("zantpaigow"))).fileName();
    const QString name
        = QCoreApplication::applicationName().isEmpty() ? program : QCoreApplication::applicationName();
    // The usage names the program as it is called, not the path it was
    // started by (which would end up in the manual page).
    const auto usage = [&] {
        QString text = parser.helpText();
        if (const QString path = arguments.value(0); !path.isEmpty() && path != program) {
            const qsizetype at = text.indexOf(path);
            if (at >= 0 && at < text.indexOf(QLatin1Char('\n')))
                text.replace(at, path.size(), program);
        }
        return text;
    };
    const auto refuse = [&](const QString &problem, bool withUsage) {
        QString text = name + QStringLiteral(": ") + problem + QLatin1Char('\n');
        if (withUsage)
            text += QLatin1Char('\n') + usage();
        return Outcome{false, kUsageStatus, text, false};
    };

    if (!parser.parse(arguments)) {
        // A --deal at the end has no number to read.
        if (const QString last = arguments.value(arguments.size() - 1);
            arguments.size() > 1 && (last == QLatin1String("--deal") || last == QLatin1String("-deal")))
            return refuse(tr("--deal needs a deal number from 1 to 999999999"), false);
        return refuse(parser.errorText(), true);
    }
    if (parser.isSet(help))
        return Outcome{false, 0, usage(), true};
    if (parser.isSet(version))
        return Outcome{false, 0,
                       name + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n'),
                       true};
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty())
        return refuse(tr("unexpected argument '%1'").arg(stray.first()), true);

    if (parser.isSet(deal)) {
        const QString value = parser.value(deal);
        const paigow::ParsedDealNumber parsed = paigow::ParseDealNumber(value.toStdString());
        if (parsed.problem != paigow::DealNumberProblem::None)
            return refuse(QStringLiteral("--deal ") + value + QStringLiteral(": ")
                              + GameWords::dealNumberProblem(parsed.problem),
                          false);
        m_deal = parsed.number;
    }
    m_secondCopy = parser.isSet(secondCopy);
    if (parser.isSet(language)) {
        const QString code = parser.value(language);
        if (!speaks(code))
            return refuse(
                tr("--lang %1: the game does not speak this language; it speaks en (English), zh_TW "
                   "(Traditional Chinese) and zh_CN (Simplified Chinese)")
                    .arg(code),
                false);
    }
    return Outcome{};
}

std::optional<int> CommandLine::process(int argc, char *argv[], CommandLine *commandLine)
{
    // Nothing to read: the game starts as it is, without first making an
    // application to read nothing with.
    if (argc <= 1)
        return std::nullopt;
    // QApplication would want a display at once; a plain QCoreApplication
    // reads the arguments as the system's encoding has them and carries the
    // translation of the help.
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    Language::install(Language::chosen(arguments, std::nullopt));
    const Outcome outcome = commandLine->read(arguments);
    Language::install(QString());
    if (outcome.start)
        return std::nullopt;
    write(outcome.text, outcome.toOutput);
    return outcome.status;
}
