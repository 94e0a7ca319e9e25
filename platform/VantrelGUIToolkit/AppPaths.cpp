/*
 * Builds the paths of settings files from a folder that can be replaced at run time, and finds the
 * window around an object.
 */
#include "AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QWidget>

namespace VantrelGUIToolkit {

namespace {
// Guards s_strFolder, which any thread may read or set.
QMutex s_mutex;
QString s_strFolder;
}

void SetSettingsFolder(const QString& strFolder)
{
    QMutexLocker lock(&s_mutex);
    s_strFolder = strFolder;
}

QString GetSettingsFolder()
{
    QMutexLocker lock(&s_mutex);
    if (!s_strFolder.isEmpty()) {
        return s_strFolder;
    }
    return QCoreApplication::applicationDirPath() + QStringLiteral("/config");
}

QString GetTargetPathFile(const QString& strFileName)
{
    const QString strFolder = GetSettingsFolder();
    // Created first, so that the caller can write the file at once.
    QDir().mkpath(strFolder);
    return QDir(strFolder).filePath(strFileName);
}

QWidget* GetParentWindow(QObject* pObject)
{
    // Starts at the object itself, so a widget yields its own window.
    for (QObject* p = pObject; p; p = p->parent()) {
        if (p->isWidgetType()) {
            return static_cast<QWidget*>(p)->window();
        }
    }
    return nullptr;
}

} // namespace VantrelGUIToolkit
