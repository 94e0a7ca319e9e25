#pragma once
// The toolkit's modal dialogs answer from the stand-in script when a test
// (or the demo's action script) has given them a next answer: the dialog is
// then never shown, so nothing waits for an operator. Every run, scripted
// or shown, is journalled under the dialog's call name with what it showed.
#include <QString>
#include <QVariant>
#include <QVariantMap>

class QWidget;

namespace VantrelGUIToolkit {

class CModalScript
{
public:
    // True with the answer when one is scripted for strCall (taken once).
    static bool TakeAnswer(const QString& strCall, QVariant* pAnswer);
    // Journals the run: the arguments, the parent's class and the result.
    static void Record(const QString& strCall, QVariantMap mapArgs, const QWidget* pParent, const QVariant& vResult);
};

} // namespace VantrelGUIToolkit
