#include "language.h"

#include "assets/assets.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

const QString kTraditional = QStringLiteral("zh_TW");
const QString kSimplified = QStringLiteral("zh_CN");

QString g_current;
// The translators installed last, taken out when another language comes in.
QTranslator *g_game = nullptr;
QTranslator *g_qt = nullptr;

void removeTranslators()
{
    for (QTranslator **translator : {&g_game, &g_qt}) {
        if (*translator) {
            QCoreApplication::removeTranslator(*translator);
            delete *translator;
            *translator = nullptr;
        }
    }
}

// How each language writes a date and a time. The game chooses them rather
// than taking a locale's short formats: Taiwan's asks for a day period
// ("B") that Qt 6.4 leaves in the text as a letter, and English is the
// game's own American English whatever the system's locale.
struct Writing {
    QLocale locale;
    QString date;
    QString time;
};

Writing writingOf(const QString &code)
{
    if (code == kTraditional)
        return {QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan),
                QStringLiteral("yyyy/M/d"), QStringLiteral("APh:mm")};
    if (code == kSimplified)
        return {QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China),
                QStringLiteral("yyyy/M/d"), QStringLiteral("HH:mm")};
    return {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("M/d/yy"),
            QStringLiteral("h:mm AP")};
}

} // namespace

QStringList Language::codes()
{
    return {QString(), kTraditional, kSimplified};
}

QString Language::nativeName(const QString &code)
{
    if (code == kTraditional)
        return QStringLiteral("繁體中文");
    if (code == kSimplified)
        return QStringLiteral("简体中文");
    return QStringLiteral("English");
}

QString Language::translationFor(const QString &language)
{
    if (language.isEmpty())
        return QString();
    const QLocale locale(language);
    if (locale.language() != QLocale::Chinese)
        return QString();
    // The script decides where it is given ("zh-Hant", "zh_Hans_HK"); else the
    // place: Taiwan, Hong Kong and Macau write Traditional characters.
    QString lowered = language.toLower();
    lowered.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (lowered.contains(QLatin1String("hant")))
        return kTraditional;
    if (lowered.contains(QLatin1String("hans")))
        return kSimplified;
    switch (locale.territory()) {
    case QLocale::Taiwan:
    case QLocale::HongKong:
    case QLocale::Macao: return kTraditional;
    default: break;
    }
    return locale.script() == QLocale::TraditionalChineseScript ? kTraditional : kSimplified;
}

QString Language::translationFor(const QStringList &uiLanguages)
{
    // The first language the system names decides: a translation further
    // down the list would speak to someone who put English first.
    for (const QString &language : uiLanguages) {
        if (language.isEmpty() || language == QLatin1String("C"))
            continue;
        return translationFor(language);
    }
    return QString();
}

QString Language::fromArguments(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--lang") && i + 1 < arguments.size())
            return arguments[i + 1];
        if (argument.startsWith(QLatin1String("--lang=")))
            return argument.mid(static_cast<qsizetype>(qstrlen("--lang=")));
    }
    return QString();
}

QString Language::chosen(const QStringList &arguments, const std::optional<QString> &remembered)
{
    const QString given = fromArguments(arguments);
    if (!given.isNull())
        return translationFor(given);
    if (remembered)
        return codes().contains(*remembered) ? *remembered : QString();
    return translationFor(QLocale::system().uiLanguages());
}

QString Language::install(const QString &code)
{
    removeTranslators();
    g_current.clear();
    if (!codes().contains(code) || code.isEmpty()) {
        QLocale::setDefault(QLocale::system());
        preferChineseFaceFor(g_current);
        return g_current;
    }
    auto game = std::make_unique<QTranslator>();
    if (!game->load(QStringLiteral(":/i18n/zantpaigow_%1.qm").arg(code))) {
        preferChineseFaceFor(g_current);
        return g_current;
    }
    g_game = game.release();
    QCoreApplication::installTranslator(g_game);
    // Qt's own words: the standard buttons of its dialogs and text fields.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_%1").arg(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        g_qt = qt.release();
        QCoreApplication::installTranslator(g_qt);
    }
    QLocale::setDefault(QLocale(code));
    g_current = code;
    preferChineseFaceFor(g_current);
    return g_current;
}

QString Language::current()
{
    return g_current;
}

QString Language::dateFormat()
{
    return writingOf(g_current).date;
}

QString Language::dateTimeText(const QDateTime &moment)
{
    const Writing writing = writingOf(g_current);
    return writing.locale.toString(moment, writing.date + QLatin1Char(' ') + writing.time);
}
