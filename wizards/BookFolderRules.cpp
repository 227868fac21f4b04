#include "wizards/BookFolderRules.h"

#include "foundation/QFileUtils.h"
#include "foundation/StringUtils.h"
#include "foundation/WQSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QRegularExpression BookFolderRules::characterRule()
{
    return QRegularExpression(QStringLiteral("^[^*\"/\\\\:<>?|#]*$"));
}

bool BookFolderRules::passesCharacterRule(const QString& text)
{
    return characterRule().match(text).hasMatch();
}

QString BookFolderRules::folderPath(const QString& text)
{
    QString path = text;
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path.trimmed();
}

QString BookFolderRules::checkFolder(const QString& folder, const QString& nonEmptyMessage)
{
    if (folder.isEmpty())
        return tr("Unknown error while setting folder path: %1")
            .arg(StringUtils::shorten(folder, 45, true));
    const QFileInfo target(folder);
    const int separator = folder.lastIndexOf(QLatin1Char('/'));
    // A folder directly under the root has the root as its parent, not an empty path.
    const QFileInfo parent(separator < 0 ? QStringLiteral(".") : folder.left(qMax(separator, 1)));
    if (target.exists()
        && !(target.isDir() && target.isReadable() && QFileUtils::isFolderWritable(folder)))
        return tr("Permissions denied to access %1")
            .arg(StringUtils::shorten(target.absoluteFilePath(), 45, true));
    if (parent.exists() && parent.isAbsolute() && parent.isReadable()
        && QFileUtils::isFolderWritable(parent.absoluteFilePath())) {
        if (target.isDir() && isTaken(folder))
            return nonEmptyMessage;
        if (!passesCharacterRule(target.fileName().section(QLatin1Char('.'), 0, 0)))
            return tr("A character you typed in the path is not supported. Please avoid "
                      "punctuation and other special characters.");
        return QString();
    }
    if (parent.exists())
        return tr("Permissions denied to access %1")
            .arg(StringUtils::shorten(parent.absoluteFilePath(), 45, true));
    return tr("%1 should exist").arg(parent.absoluteFilePath());
}

QString BookFolderRules::defaultFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A new account may have no documents folder: a book proposed in it could not be made.
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString BookFolderRules::proposedFolder(const QString& title)
{
    const QDir root(QFileInfo(defaultFolder()).absoluteFilePath());
    // The folder text is read trimmed: the name is taken as it will be read.
    const QString trimmed = title.trimmed();
    const QString name = trimmed.isEmpty() ? tr("New Book") : trimmed;
    // From the second book on, the default folder and a folder of the same title hold a
    // book already: the proposal moves on to a free name instead of a refused folder.
    QString folder = root.absoluteFilePath(name);
    for (int n = 1; isTaken(folder); ++n)
        folder = root.absoluteFilePath(QStringLiteral("%1-%2").arg(name).arg(n));
    return folder;
}

QString BookFolderRules::proposedFolder(const QString& currentFolder, const QString& title)
{
    const QString root = QFileInfo(defaultFolder()).absoluteFilePath();
    if (!QFileInfo(currentFolder).absoluteFilePath().startsWith(root, Qt::CaseSensitive))
        return QString();
    return proposedFolder(title);
}

bool BookFolderRules::isTaken(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    return !info.isDir()
        || !QDir(path).entryList(QDir::AllEntries | QDir::Drives | QDir::NoDotAndDotDot).isEmpty();
}

void BookFolderRules::rememberFolders(const QString& folder)
{
    Velbin::Settings::WQSettings* settings = Velbin::Settings::WQSettings::getInstance();
    settings->setDefaultPath(Velbin::Settings::WQSettings::LAST_OPEN, QDir(folder).path());
    // The folder itself need not exist yet, so its parent is found by name.
    const QString parent = QDir::cleanPath(folder + QStringLiteral("/.."));
    settings->setDefaultPath(Velbin::Settings::WQSettings::LIBRARY_PATH, QDir(parent).path());
}

QString BookFolderRules::errorListHtml(const QStringList& errors)
{
    if (errors.isEmpty())
        return QString();
    // The errors are plain text, with the folder's name in them.
    QStringList items;
    for (const QString& error : errors)
        items << error.toHtmlEscaped();
    return QStringLiteral("<ul><li>") + items.join(QStringLiteral("</li><li>"))
        + QStringLiteral("</li></ul>");
}
