// The language the game speaks: English (its own words), Traditional Chinese
// (zh_TW, also for Hong Kong and Macau) or Simplified Chinese (zh_CN).
//
// At start the game takes the language given for this run (--lang), else the
// one the player chose last (Help > Switch Application Language..., kept in
// the user's settings), else the system's as Qt reads it (LANGUAGE, LC_ALL,
// LANG). A language the game has no translation for is English, silently.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

class Language
{
public:
    // The codes of the translations: "" for English, "zh_TW", "zh_CN".
    static QStringList codes();
    // Each language named in itself: "English", "繁體中文", "简体中文".
    static QString nativeName(const QString &code);

    // The translation for a language such as "zh_HK", "zh-Hant" or "fr";
    // empty (English) when there is none.
    static QString translationFor(const QString &language);
    // The translation for the system's languages, in the order it prefers.
    static QString translationFor(const QStringList &uiLanguages);

    // --lang CODE or --lang=CODE among the arguments; null when not given.
    static QString fromArguments(const QStringList &arguments);

    // The language to start in (see above), `remembered` being the choice
    // kept in the settings, if any.
    static QString chosen(const QStringList &arguments, const std::optional<QString> &remembered);

    // Installs the game's translation for `code` and Qt's own (for the
    // standard buttons) and makes its locale the default. English installs
    // nothing. Returns the code installed ("" for English).
    static QString install(const QString &code);
    // The code installed last; "" for English.
    static QString current();

    // A day and a moment (in local time) as the game writes them in the
    // language installed: "12/18/26" and "12/18/26 5:43 AM", "2026/12/18"
    // and "2026/12/18 上午5:43", "2026/12/18" and "2026/12/18 05:43".
    static QString dateFormat();
    static QString dateTimeText(const QDateTime &moment);
};
