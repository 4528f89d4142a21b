#include "ui/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace fretscape {

ProgramFolders ProgramFolder()
{
    const QString executableFolder = QDir::cleanPath(QCoreApplication::applicationDirPath());
    const QFileInfo info(executableFolder);
    if (info.isDir() && info.isWritable())
        return {executableFolder, {}};
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(data);
    return {QDir::cleanPath(data), executableFolder};
}

} // namespace fretscape
