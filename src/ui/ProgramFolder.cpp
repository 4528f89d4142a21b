#include "ui/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace fretscape {

namespace {

QString ExecutableFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

bool IsFolder(const QString &path)
{
    return QFileInfo(path).isDir();
}

// The shipped data of an installed copy, by the same relative path from its
// executable as the install rules use; empty for a build tree or a portable copy.
QString InstalledDataFolder(const QString &executableFolder)
{
    const QString data
        = QDir::cleanPath(executableFolder + u'/' + QStringLiteral(FRETSCAPE_DATA_FROM_BIN));
    return IsFolder(data) ? data : QString();
}

} // namespace

ProgramFolders ProgramFolderFor(const QString &executableFolder, const QString &userDataFolder)
{
    const QString installed = InstalledDataFolder(executableFolder);
    // An installed copy keeps its files apart from its prefix even where it
    // could write there (an install into the user's own prefix).
    if (installed.isEmpty() && QFileInfo(executableFolder).isWritable()
        && IsFolder(executableFolder))
        return {executableFolder, {}};
    QDir().mkpath(userDataFolder);
    return {QDir::cleanPath(userDataFolder), installed.isEmpty() ? executableFolder : installed};
}

ProgramFolders ProgramFolder()
{
    return ProgramFolderFor(ExecutableFolder(),
                            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

QString ShippedDataFolderFor(const QString &executableFolder, const QString &name)
{
    const QString beside = QDir::cleanPath(executableFolder + u'/' + name);
    if (IsFolder(beside))
        return beside;
    const QString installed = InstalledDataFolder(executableFolder);
    if (!installed.isEmpty() && IsFolder(installed + u'/' + name))
        return installed + u'/' + name;
    return {};
}

QString ShippedDataFolder(const QString &name)
{
    return ShippedDataFolderFor(ExecutableFolder(), name);
}

bool CopyDefaultSettings(const ProgramFolders &folders)
{
    if (folders.defaults.isEmpty())
        return false;
    const QString name = QStringLiteral("/Fretscape.ini");
    const QFileInfo own(folders.own + name);
    const QFileInfo shipped(folders.defaults + name);
    if ((own.exists() && own.size() > 0) || !shipped.isFile() || shipped.size() == 0)
        return false;
    // An empty file left by an interrupted write goes; the copy takes its place.
    QFile::remove(own.filePath());
    if (!QFile::copy(shipped.filePath(), own.filePath()))
        return false;
    // The shipped file may be read-only; the user's copy is the user's to change.
    QFile::setPermissions(
        own.filePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

Model::StartUpOptions StartUpFolders(const QString &explicitProgramFolder)
{
    Model::StartUpOptions options;
    options.chordLibraryFolder = ShippedDataFolder(QStringLiteral("chords")).toStdString();
    if (!explicitProgramFolder.isEmpty()) {
        options.programFolder = explicitProgramFolder.toStdString();
        return options;
    }
    const ProgramFolders folders = ProgramFolder();
    CopyDefaultSettings(folders);
    options.programFolder = folders.own.toStdString();
    options.fallbackFolder = folders.defaults.toStdString();
    return options;
}

} // namespace fretscape
