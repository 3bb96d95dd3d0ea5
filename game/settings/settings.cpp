#include "settings.h"

#include "help/helpwindow.h"
#include "language/language.h"
#include "table/tablescale.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// How each language is written in the file: English too has a word, so that
// a choice of English is told from no choice.
const QString kEnglishWord = QStringLiteral("en");

// A place far outside any desktop is nonsense, not a place.
constexpr int kFarthest = 1 << 20;
// No screen is wider than this.
constexpr int kLargestSide = 1 << 15;
const int kLargestZoom = static_cast<int>(std::lround(TableScale::kLargestStep * 100));

// A check takes a value as the file holds it and gives the value the game
// keeps, or nothing for one the game could not have written.
using Check = std::optional<QVariant> (*)(const QVariant &read);
// How a kept value is written in the file (null: as it is).
using Write = QVariant (*)(const QVariant &kept);

std::optional<QVariant> checkBool(const QVariant &read)
{
    const QString text = read.toString();
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        return QVariant(text == QLatin1String("true"));
    return std::nullopt;
}

std::optional<int> wholeNumber(const QVariant &read, int lowest, int highest)
{
    bool ok = false;
    const int number = read.toString().toInt(&ok);
    if (!ok || number < lowest || number > highest)
        return std::nullopt;
    return number;
}

std::optional<QVariant> checkZoom(const QVariant &read)
{
    if (const std::optional<int> percent = wholeNumber(read, 100, kLargestZoom))
        return QVariant(*percent);
    return std::nullopt;
}

std::optional<QVariant> checkHelpPage(const QVariant &read)
{
    if (const std::optional<int> page = wholeNumber(read, 0, HelpWindow::kPages - 1))
        return QVariant(*page);
    return std::nullopt;
}

// Two whole numbers, written "a,b" (QSettings keeps a list of two).
std::optional<std::pair<int, int>> pairOf(const QVariant &read, int lowest, int highest)
{
    const QStringList parts = read.toStringList();
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<int> first = wholeNumber(parts[0].trimmed(), lowest, highest);
    const std::optional<int> second = wholeNumber(parts[1].trimmed(), lowest, highest);
    if (!first || !second)
        return std::nullopt;
    return std::pair{*first, *second};
}

std::optional<QVariant> checkPoint(const QVariant &read)
{
    if (const auto pair = pairOf(read, -kFarthest, kFarthest))
        return QVariant(QPoint(pair->first, pair->second));
    return std::nullopt;
}

// The table is never smaller than the classic table.
std::optional<QVariant> checkTableSize(const QVariant &read)
{
    const auto pair = pairOf(read, 0, kLargestSide);
    if (!pair || pair->first < TableScale::kClassicSize.width()
        || pair->second < TableScale::kClassicSize.height())
        return std::nullopt;
    return QVariant(QSize(pair->first, pair->second));
}

// A window's geometry as QWidget::saveGeometry() writes it: QSettings keeps
// it as bytes, which text in its place is not.
std::optional<QVariant> checkGeometry(const QVariant &read)
{
    if (read.typeId() != QMetaType::QByteArray || read.toByteArray().isEmpty())
        return std::nullopt;
    return read;
}

std::optional<QVariant> checkLanguage(const QVariant &read)
{
    const QString text = read.toString();
    const QString code = text == kEnglishWord ? QString() : text;
    if (text.isEmpty() || !Language::codes().contains(code))
        return std::nullopt;
    return QVariant(code);
}

QVariant writePoint(const QVariant &kept)
{
    const QPoint point = kept.toPoint();
    return QStringList{QString::number(point.x()), QString::number(point.y())};
}

QVariant writeSize(const QVariant &kept)
{
    const QSize size = kept.toSize();
    return QStringList{QString::number(size.width()), QString::number(size.height())};
}

QVariant writeLanguage(const QVariant &kept)
{
    return kept.toString().isEmpty() ? kEnglishWord : kept.toString();
}

struct Entry {
    const char *key;
    QVariant fallback; // invalid: none until kept
    Check check;
    Write write = nullptr;
    // The entry whose value, once kept, says all this one did: an earlier
    // version's key, carried over and then left out of the file.
    std::optional<int> replacedBy = std::nullopt;
};

constexpr int index(Settings::Key key)
{
    return static_cast<int>(key);
}

using Key = Settings::Key;

// Every setting, in the order of Settings::Key.
const std::array<Entry, static_cast<size_t>(Key::Count)> kEntries{{
    {"view/tileRank", true, checkBool},
    {"view/rankingTips", true, checkBool},
    {"table/geometry", QVariant(), checkGeometry},
    {"help/geometry", QVariant(), checkGeometry},
    {"statistics/geometry", QVariant(), checkGeometry},
    {"history/geometry", QVariant(), checkGeometry},
    {"table/place", QVariant(), checkPoint, writePoint, index(Key::TableGeometry)},
    {"table/zoom", 100, checkZoom},
    {"table/size", QVariant(), checkTableSize, writeSize, index(Key::TableGeometry)},
    {"table/maximised", false, checkBool, nullptr, index(Key::TableGeometry)},
    {"help/page", 0, checkHelpPage},
    {"help/place", QVariant(), checkPoint, writePoint, index(Key::HelpGeometry)},
    {"statistics/open", false, checkBool},
    {"language/chosen", QVariant(), checkLanguage, writeLanguage},
}};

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
    for (size_t i = 0; i < kEntries.size(); ++i)
        m_values[i] = kEntries[i].fallback;
    if (!m_file)
        return;
    QString problem;
    // QSettings reads a section only when it is asked for, and only then
    // finds its faults: all of them are read before its status is asked.
    m_file->allKeys();
    switch (m_file->status()) {
    case QSettings::NoError: break;
    case QSettings::AccessError: problem = QStringLiteral("it cannot be read"); break;
    case QSettings::FormatError: problem = QStringLiteral("it is not a settings file"); break;
    }
    // A key that is missing leaves the default and is fine; one value the
    // game could not have written spoils the whole file.
    std::array<QVariant, kEntries.size()> read = m_values;
    for (size_t i = 0; i < kEntries.size() && problem.isEmpty(); ++i) {
        const QString key = QLatin1String(kEntries[i].key);
        if (!m_file->contains(key))
            continue;
        if (const std::optional<QVariant> value = kEntries[i].check(m_file->value(key)))
            read[i] = *value;
        else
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
    for (size_t i = 0; i < kEntries.size(); ++i) {
        const Entry &entry = kEntries[i];
        const QString key = QLatin1String(entry.key);
        if (entry.replacedBy && m_values[static_cast<size_t>(*entry.replacedBy)].isValid())
            m_file->remove(key);
        else if (m_values[i].isValid())
            m_file->setValue(key, entry.write ? entry.write(m_values[i]) : m_values[i]);
    }
    m_file->sync();
}

const QVariant &Settings::value(Key key) const
{
    return m_values[static_cast<size_t>(key)];
}

template <typename T> std::optional<T> Settings::optionalValue(Key key) const
{
    const QVariant &kept = value(key);
    return !kept.isValid() ? std::nullopt : std::optional<T>(kept.value<T>());
}

void Settings::change(Key key, const QVariant &wanted)
{
    QVariant &kept = m_values[static_cast<size_t>(key)];
    if (kept.isValid() && kept == wanted)
        return;
    kept = wanted;
    save();
}

bool Settings::showTileRank() const
{
    return value(Key::TileRank).toBool();
}

void Settings::setShowTileRank(bool show)
{
    change(Key::TileRank, show);
}

bool Settings::showRankingTips() const
{
    return value(Key::RankingTips).toBool();
}

void Settings::setShowRankingTips(bool show)
{
    change(Key::RankingTips, show);
}

std::optional<QByteArray> Settings::tableGeometry() const
{
    return optionalValue<QByteArray>(Key::TableGeometry);
}

void Settings::setTableGeometry(const QByteArray &geometry)
{
    if (!geometry.isEmpty())
        change(Key::TableGeometry, geometry);
}

std::optional<QByteArray> Settings::helpGeometry() const
{
    return optionalValue<QByteArray>(Key::HelpGeometry);
}

void Settings::setHelpGeometry(const QByteArray &geometry)
{
    if (!geometry.isEmpty())
        change(Key::HelpGeometry, geometry);
}

std::optional<QByteArray> Settings::statisticsGeometry() const
{
    return optionalValue<QByteArray>(Key::StatisticsGeometry);
}

void Settings::setStatisticsGeometry(const QByteArray &geometry)
{
    if (!geometry.isEmpty())
        change(Key::StatisticsGeometry, geometry);
}

std::optional<QByteArray> Settings::historyGeometry() const
{
    return optionalValue<QByteArray>(Key::HistoryGeometry);
}

void Settings::setHistoryGeometry(const QByteArray &geometry)
{
    if (!geometry.isEmpty())
        change(Key::HistoryGeometry, geometry);
}

std::optional<QPoint> Settings::tablePlace() const
{
    return optionalValue<QPoint>(Key::TablePlace);
}

void Settings::setTablePlace(const QPoint &place)
{
    change(Key::TablePlace, place);
}

int Settings::tableZoom() const
{
    return value(Key::TableZoom).toInt();
}

void Settings::setTableZoom(int percent)
{
    change(Key::TableZoom, std::clamp(percent, 100, kLargestZoom));
}

std::optional<QSize> Settings::tableSize() const
{
    return optionalValue<QSize>(Key::TableSize);
}

void Settings::setTableSize(const QSize &size)
{
    change(Key::TableSize,
           size.expandedTo(TableScale::kClassicSize).boundedTo(QSize(kLargestSide, kLargestSide)));
}

bool Settings::tableMaximised() const
{
    return value(Key::TableMaximised).toBool();
}

void Settings::setTableMaximised(bool maximised)
{
    change(Key::TableMaximised, maximised);
}

int Settings::helpPage() const
{
    return value(Key::HelpPage).toInt();
}

void Settings::setHelpPage(int page)
{
    if (page >= 0 && page < HelpWindow::kPages)
        change(Key::HelpPage, page);
}

std::optional<QPoint> Settings::helpPlace() const
{
    return optionalValue<QPoint>(Key::HelpPlace);
}

void Settings::setHelpPlace(const QPoint &place)
{
    change(Key::HelpPlace, place);
}

bool Settings::statisticsOpen() const
{
    return value(Key::StatisticsOpen).toBool();
}

void Settings::setStatisticsOpen(bool open)
{
    change(Key::StatisticsOpen, open);
}

std::optional<QString> Settings::language() const
{
    return optionalValue<QString>(Key::Language);
}

void Settings::setLanguage(const QString &code)
{
    if (Language::codes().contains(code))
        change(Key::Language, code);
}
