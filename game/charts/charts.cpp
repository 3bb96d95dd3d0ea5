#include "charts.h"

#include "chartmaker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

#include <cstdio>

namespace charts {

ChartMaker *maker()
{
    static ChartMaker *const loaded = []() -> ChartMaker * {
        // Only the two folders the build and the installation put the
        // plugin in, next to the program: nothing from the environment.
        const QDir programDir(QCoreApplication::applicationDirPath());
        // Kept loaded for the rest of the program: the charts it made live
        // in its code.
        static QPluginLoader loader;
        QString failures;
        QStringList tried;
        for (const char *folder : {ZANT_CHARTS_BUILD_DIR, ZANT_CHARTS_INSTALL_DIR}) {
            const QString file = QDir::cleanPath(
                programDir.filePath(QString::fromLatin1(folder) + QStringLiteral("/" ZANT_CHARTS_FILE)));
            if (tried.contains(file) || !QFileInfo::exists(file))
                continue;
            tried.append(file);
            loader.setFileName(file);
            if (auto *made = qobject_cast<ChartMaker *>(loader.instance()))
                return made;
            failures += QStringLiteral(": ") + loader.errorString();
        }
        if (failures.isEmpty())
            std::fprintf(stderr,
                         "zantpaigow: the charts cannot be shown: %s was not found beside the program\n",
                         ZANT_CHARTS_FILE);
        else
            std::fprintf(stderr, "zantpaigow: the charts cannot be shown%s\n", qPrintable(failures));
        return nullptr;
    }();
    return loaded;
}

} // namespace charts
