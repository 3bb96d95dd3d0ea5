#include "settings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace {

const QString kTileRank = QStringLiteral("view/tileRank");
const QString kRankingTips = QStringLiteral("view/rankingTips");
const QString kTableGeometry = QStringLiteral("table/geometry");
const QString kHelpGeometry = QStringLiteral("help/geometry");
const QString kStatisticsGeometry = QStringLiteral("statistics/geometry");
const QString kTablePlace = QStringLiteral("table/place");
const QString kTableZoom = QStringLiteral("table/zoom");
const QString kTableSize = QStringLiteral("table/size");
const QString kTableMaximised = QStringLiteral("table/maximised");
const QString kHelpPage = QStringLiteral("help/page");
const QString kHelpPlace = QStringLiteral("help/place");
const QString kStatisticsOpen = QStringLiteral("statistics/open");
const QString kLanguage = QStringLiteral("language/chosen");
// How each language is written in the file: English too has a word, so that
// a choice of English is told from no choice.
const QString kEnglishWord = QStringLiteral("en");
const QStringList kLanguageCodes{QString(), QStringLiteral("zh_TW"), QStringLiteral("zh_CN")};

// A place far outside any desktop is nonsense, not a place.
constexpr int kFarthest = 1 << 20;
// The table is never smaller than its classic client area, and no screen
// is wider than this.
constexpr QSize kSmallestTable{385, 342};
constexpr int kLargestSide = 1 << 15;

// The readers give false for a value the game could not have written; a key
// that is missing leaves the default and is fine.
bool readBool(const QSettings &file, const QString &key, bool *value)
{
    if (!file.contains(key))
        return true;
    const QString text = file.value(key).toString();
    if (text == QLatin1String("true") || text == QLatin1String("false")) {
        *value = text == QLatin1String("true");
        return true;
    }
    return false;
}

bool readInt(const QSettings &file, const QString &key, int lowest, int highest, int *value)
{
    if (!file.contains(key))
        return true;
    bool ok = false;
    const int number = file.value(key).toString().toInt(&ok);
    if (!ok || number < lowest || number > highest)
        return false;
    *value = number;
    return true;
}

// Two whole numbers, written "a,b" (QSettings keeps a list of two).
bool readPair(const QSettings &file, const QString &key, int *first, int *second)
{
    const QStringList parts = file.value(key).toStringList();
    if (parts.size() != 2)
        return false;
    bool okFirst = false, okSecond = false;
    *first = parts[0].trimmed().toInt(&okFirst);
    *second = parts[1].trimmed().toInt(&okSecond);
    return okFirst && okSecond;
}

bool readPoint(const QSettings &file, const QString &key, std::optional<QPoint> *value)
{
    if (!file.contains(key))
        return true;
    int x = 0, y = 0;
    if (!readPair(file, key, &x, &y) || qAbs(x) > kFarthest || qAbs(y) > kFarthest)
        return false;
    *value = QPoint(x, y);
    return true;
}

bool readSize(const QSettings &file, const QString &key, std::optional<QSize> *value)
{
    if (!file.contains(key))
        return true;
    int width = 0, height = 0;
    if (!readPair(file, key, &width, &height) || width < kSmallestTable.width()
        || height < kSmallestTable.height() || width > kLargestSide || height > kLargestSide)
        return false;
    *value = QSize(width, height);
    return true;
}

// A window's geometry as QWidget::saveGeometry() writes it: QSettings keeps
// it as bytes, which text in its place is not.
bool readGeometry(const QSettings &file, const QString &key, std::optional<QByteArray> *value)
{
    if (!file.contains(key))
        return true;
    const QVariant read = file.value(key);
    if (read.typeId() != QMetaType::QByteArray || read.toByteArray().isEmpty())
        return false;
    *value = read.toByteArray();
    return true;
}

bool readLanguage(const QSettings &file, const QString &key, std::optional<QString> *value)
{
    if (!file.contains(key))
        return true;
    const QString text = file.value(key).toString();
    const QString code = text == kEnglishWord ? QString() : text;
    if (text.isEmpty() || !kLanguageCodes.contains(code))
        return false;
    *value = code;
    return true;
}

QStringList pairText(int first, int second)
{
    return {QString::number(first), QString::number(second)};
}

QString applicationName()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("zantpaigow") : name;
}

} // namespace

Settings::Settings()
    : m_file(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, applicationName(),
                                         applicationName()))
{
    load();
}

Settings::Settings(const QString &path)
{
    if (!path.isEmpty())
        m_file = std::make_unique<QSettings>(path, QSettings::IniFormat);
    load();
}

Settings::~Settings() = default;

QString Settings::fileName() const
{
    return m_file ? m_file->fileName() : QString();
}

void Settings::load()
{
    if (!m_file)
        return;
    Values read;
    QString problem;
    // QSettings reads a section only when it is asked for, and only then
    // finds its faults: all of them are read before its status is asked.
    m_file->allKeys();
    switch (m_file->status()) {
    case QSettings::NoError: break;
    case QSettings::AccessError: problem = QStringLiteral("it cannot be read"); break;
    case QSettings::FormatError: problem = QStringLiteral("it is not a settings file"); break;
    }
    if (problem.isEmpty()) {
        const bool sound = readBool(*m_file, kTileRank, &read.showTileRank)
            && readBool(*m_file, kRankingTips, &read.showRankingTips)
            && readGeometry(*m_file, kTableGeometry, &read.tableGeometry)
            && readGeometry(*m_file, kHelpGeometry, &read.helpGeometry)
            && readGeometry(*m_file, kStatisticsGeometry, &read.statisticsGeometry)
            && readPoint(*m_file, kTablePlace, &read.tablePlace)
            && readInt(*m_file, kTableZoom, 100, kLargestZoom, &read.tableZoom)
            && readSize(*m_file, kTableSize, &read.tableSize)
            && readBool(*m_file, kTableMaximised, &read.tableMaximised)
            && readInt(*m_file, kHelpPage, 0, kHelpPages - 1, &read.helpPage)
            && readPoint(*m_file, kHelpPlace, &read.helpPlace)
            && readBool(*m_file, kStatisticsOpen, &read.statisticsOpen)
            && readLanguage(*m_file, kLanguage, &read.language);
        if (!sound)
            problem = QStringLiteral("it holds values the game does not write");
    }
    if (!problem.isEmpty()) {
        m_fileIgnored = true;
        qWarning("%s: ignoring the settings in %s, as %s; the defaults are used",
                 qPrintable(applicationName()), qPrintable(m_file->fileName()), qPrintable(problem));
        return;
    }
    m_values = read;
}

void Settings::save()
{
    if (!m_file)
        return;
    if (m_fileIgnored) {
        // Nothing of an ignored file is kept.
        m_file->clear();
        m_fileIgnored = false;
    }
    m_file->setValue(kTileRank, m_values.showTileRank);
    m_file->setValue(kRankingTips, m_values.showRankingTips);
    if (m_values.tableGeometry) {
        // The geometry holds all the earlier keys said, and more.
        m_file->setValue(kTableGeometry, *m_values.tableGeometry);
        for (const QString &key : {kTablePlace, kTableSize, kTableMaximised})
            m_file->remove(key);
    } else {
        if (m_values.tablePlace)
            m_file->setValue(kTablePlace, pairText(m_values.tablePlace->x(), m_values.tablePlace->y()));
        if (m_values.tableSize)
            m_file->setValue(kTableSize, pairText(m_values.tableSize->width(), m_values.tableSize->height()));
        m_file->setValue(kTableMaximised, m_values.tableMaximised);
    }
    m_file->setValue(kTableZoom, m_values.tableZoom);
    m_file->setValue(kHelpPage, m_values.helpPage);
    if (m_values.helpGeometry) {
        m_file->setValue(kHelpGeometry, *m_values.helpGeometry);
        m_file->remove(kHelpPlace);
    } else if (m_values.helpPlace) {
        m_file->setValue(kHelpPlace, pairText(m_values.helpPlace->x(), m_values.helpPlace->y()));
    }
    if (m_values.statisticsGeometry)
        m_file->setValue(kStatisticsGeometry, *m_values.statisticsGeometry);
    m_file->setValue(kStatisticsOpen, m_values.statisticsOpen);
    if (m_values.language)
        m_file->setValue(kLanguage, m_values.language->isEmpty() ? kEnglishWord : *m_values.language);
    m_file->sync();
}

template <typename T> void Settings::change(T &value, const T &wanted)
{
    if (value == wanted)
        return;
    value = wanted;
    save();
}

void Settings::setShowTileRank(bool show)
{
    change(m_values.showTileRank, show);
}

void Settings::setShowRankingTips(bool show)
{
    change(m_values.showRankingTips, show);
}

void Settings::setTableGeometry(const QByteArray &geometry)
{
    if (!geometry.isEmpty())
        change(m_values.tableGeometry, std::optional<QByteArray>(geometry));
}

void Settings::setHelpGeometry(const QByteArray &geometry)
{
    if (!geometry.isEmpty())
        change(m_values.helpGeometry, std::optional<QByteArray>(geometry));
}

void Settings::setStatisticsGeometry(const QByteArray &geometry)
{
    if (!geometry.isEmpty())
        change(m_values.statisticsGeometry, std::optional<QByteArray>(geometry));
}

void Settings::setTablePlace(const QPoint &place)
{
    change(m_values.tablePlace, std::optional<QPoint>(place));
}

void Settings::setTableZoom(int percent)
{
    change(m_values.tableZoom, std::clamp(percent, 100, kLargestZoom));
}

void Settings::setTableSize(const QSize &size)
{
    const QSize kept = size.expandedTo(kSmallestTable).boundedTo(QSize(kLargestSide, kLargestSide));
    change(m_values.tableSize, std::optional<QSize>(kept));
}

void Settings::setTableMaximised(bool maximised)
{
    change(m_values.tableMaximised, maximised);
}

void Settings::setHelpPage(int page)
{
    if (page >= 0 && page < kHelpPages)
        change(m_values.helpPage, page);
}

void Settings::setHelpPlace(const QPoint &place)
{
    change(m_values.helpPlace, std::optional<QPoint>(place));
}

void Settings::setStatisticsOpen(bool open)
{
    change(m_values.statisticsOpen, open);
}

void Settings::setLanguage(const QString &code)
{
    if (kLanguageCodes.contains(code))
        change(m_values.language, std::optional<QString>(code));
}
