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

#include <memory>
#include <optional>

class QSettings;

class Settings
{
public:
    // The help window's pages run from 0 to kHelpPages - 1.
    static constexpr int kHelpPages = 5;

    // The settings file of this user in the desktop's standard place.
    Settings();
    // The settings kept in the INI file at `path`; an empty path keeps
    // nothing (every getter starts at its default, changes last this run).
    explicit Settings(const QString &path);
    ~Settings();

    Settings(const Settings &) = delete;
    Settings &operator=(const Settings &) = delete;

    // The file the settings are kept in; empty when they are not kept.
    QString fileName() const;

    // View > Tile Rank and Ranking Tips (both on by default).
    bool showTileRank() const { return m_values.showTileRank; }
    void setShowTileRank(bool show);
    bool showRankingTips() const { return m_values.showRankingTips; }
    void setShowRankingTips(bool show);

    // The table, help and statistics windows as QWidget::saveGeometry()
    // kept them: place, size, maximised, screen (none: not kept yet).
    std::optional<QByteArray> tableGeometry() const { return m_values.tableGeometry; }
    void setTableGeometry(const QByteArray &geometry);
    std::optional<QByteArray> helpGeometry() const { return m_values.helpGeometry; }
    void setHelpGeometry(const QByteArray &geometry);
    std::optional<QByteArray> statisticsGeometry() const { return m_values.statisticsGeometry; }
    void setStatisticsGeometry(const QByteArray &geometry);

    // Where the table window's frame was last (none: centred on the screen).
    // Earlier versions kept the table as a place, a client size and whether
    // it was maximised; a file of theirs is carried over through these until
    // the table's geometry is kept, which then replaces them.
    std::optional<QPoint> tablePlace() const { return m_values.tablePlace; }
    void setTablePlace(const QPoint &place);

    // The table's zoom in percent (100 to kLargestZoom; 100 by default), the
    // size of the table window's client area when it was last not maximised
    // (none: the size of the zoom), and whether it was maximised.
    static constexpr int kLargestZoom = 400;
    int tableZoom() const { return m_values.tableZoom; }
    void setTableZoom(int percent);
    std::optional<QSize> tableSize() const { return m_values.tableSize; }
    void setTableSize(const QSize &size);
    bool tableMaximised() const { return m_values.tableMaximised; }
    void setTableMaximised(bool maximised);

    // The help window's page (0 to kHelpPages - 1) and frame's place (as
    // earlier versions kept it; replaced by its geometry once kept).
    int helpPage() const { return m_values.helpPage; }
    void setHelpPage(int page);
    std::optional<QPoint> helpPlace() const { return m_values.helpPlace; }
    void setHelpPlace(const QPoint &place);

    // Whether the statistics window was open when the game was left.
    bool statisticsOpen() const { return m_values.statisticsOpen; }
    void setStatisticsOpen(bool open);

    // The language chosen in Help > Switch Application Language... for the
    // next start: "" for English, "zh_TW" or "zh_CN"; none until the player
    // chooses (the game then follows the system's language).
    std::optional<QString> language() const { return m_values.language; }
    void setLanguage(const QString &code);

private:
    struct Values {
        bool showTileRank = true;
        bool showRankingTips = true;
        std::optional<QByteArray> tableGeometry;
        std::optional<QByteArray> helpGeometry;
        std::optional<QByteArray> statisticsGeometry;
        std::optional<QPoint> tablePlace;
        int tableZoom = 100;
        std::optional<QSize> tableSize;
        bool tableMaximised = false;
        int helpPage = 0;
        std::optional<QPoint> helpPlace;
        bool statisticsOpen = false;
        std::optional<QString> language;
    };

    void load();
    // Writes every value, replacing whatever an ignored file held.
    void save();
    template <typename T> void change(T &value, const T &wanted);

    std::unique_ptr<QSettings> m_file;
    Values m_values;
    bool m_fileIgnored = false;
};
