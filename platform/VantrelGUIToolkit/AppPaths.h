#pragma once
#include <QString>

class QObject;
class QWidget;

namespace VantrelGUIToolkit {

// Full path of a settings file of the client. Settings live in the client's
// settings folder (by default "<executable folder>/config"); tests point it
// at a temporary folder.
QString GetTargetPathFile(const QString& strFileName);
void SetSettingsFolder(const QString& strFolder);
QString GetSettingsFolder();

// The top-level window that holds the object, null when none.
QWidget* GetParentWindow(QObject* pObject);

} // namespace VantrelGUIToolkit
