// Settings: what the game remembers from one run to the next, kept with
// QSettings in the desktop's standard place for the user's settings.
//
// Each setting has a typed getter, giving the remembered value or its
// default, and a setter that writes the file at once when the value
// changes. The wallet is not among them: every game starts with $500.
//
// A file that cannot be read, or holds a value that is not one the game
// could have written (a cut-off line, nonsense), is ignored as a whole in
// favour of the defaults, with one line on the error stream. It is left as
// it is until a setting changes; the first change writes a sound file.
// A file is judged when it is first read in a run: QSettings keeps what it
// read of a file and does not tell of its faults a second time.
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>

class QSettings;

class Settings
{
public:
    // The settings file of this user in the desktop's standard place.
    Settings();
    // The settings kept in the INI file at `path`; an empty path keeps
    // nothing (every getter starts at its default, changes last this run).
    explicit Settings(const QString &path);
    ~Settings();

    Settings(const Settings &) = delete;
    Settings &operator=(const Settings &) = delete;

    // Every setting, in the order of the table of entries in settings.cpp
    // (its key in the file, its default, what a sound value is).
    enum class Key {
        TileRank,
        RankingTips,
        TableGeometry,
        HelpGeometry,
        StatisticsGeometry,
        HistoryGeometry,
        TablePlace,
        TableZoom,
        TableSize,
        TableMaximised,
        HelpPage,
        HelpPlace,
        StatisticsOpen,
        Language,
        Count
    };

    // The file the settings are kept in; empty when they are not kept.
    QString fileName() const;

    // View > Tile Rank and Ranking Tips (both on by default).
    bool showTileRank() const;
    void setShowTileRank(bool show);
    bool showRankingTips() const;
    void setShowRankingTips(bool show);

    // The table, help, statistics and hand history windows as
    // QWidget::saveGeometry() kept them: place, size, maximised, screen
    // (none: not kept yet).
    std::optional<QByteArray> tableGeometry() const;
    void setTableGeometry(const QByteArray &geometry);
    std::optional<QByteArray> helpGeometry() const;
    void setHelpGeometry(const QByteArray &geometry);
    std::optional<QByteArray> statisticsGeometry() const;
    void setStatisticsGeometry(const QByteArray &geometry);
    std::optional<QByteArray> historyGeometry() const;
    void setHistoryGeometry(const QByteArray &geometry);

    // Where the table window's frame was last (none: centred on the screen).
    // Earlier versions kept the table as a place, a client size and whether
    // it was maximised; a file of theirs is carried over through these until
    // the table's geometry is kept, which then replaces them.
    std::optional<QPoint> tablePlace() const;
    void setTablePlace(const QPoint &place);

    // The table's zoom in percent (100 to the largest zoom step; 100 by default), the
    // size of the table window's client area when it was last not maximised
    // (none: the size of the zoom), and whether it was maximised.
    int tableZoom() const;
    void setTableZoom(int percent);
    std::optional<QSize> tableSize() const;
    void setTableSize(const QSize &size);
    bool tableMaximised() const;
    void setTableMaximised(bool maximised);

    // The help window's page (one of its pages; the first by default) and frame's place (as
    // earlier versions kept it; replaced by its geometry once kept).
    int helpPage() const;
    void setHelpPage(int page);
    std::optional<QPoint> helpPlace() const;
    void setHelpPlace(const QPoint &place);

    // Whether the statistics window was open when the game was left.
    bool statisticsOpen() const;
    void setStatisticsOpen(bool open);

    // The language chosen in Help > Switch Application Language... for the
    // next start: one of Language::codes() ("" for English); none until the player
    // chooses (the game then follows the system's language).
    std::optional<QString> language() const;
    void setLanguage(const QString &code);

private:
    void load();
    // Writes every value, replacing whatever an ignored file held.
    void save();
    const QVariant &value(Key key) const;
    template <typename T> std::optional<T> optionalValue(Key key) const;
    void change(Key key, const QVariant &wanted);

    std::unique_ptr<QSettings> m_file;
    // Each setting's value, an invalid QVariant for one not kept (none).
    std::array<QVariant, static_cast<size_t>(Key::Count)> m_values;
    bool m_fileIgnored = false;
};
