/*
 * Forwards modal dialog calls to the StandIn script for answers and to its journal for records,
 * under the toolkit's name.
 */
#include "ModalScript.h"

#include <QWidget>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>

namespace VantrelGUIToolkit {

bool CModalScript::TakeAnswer(const QString& strCall, QVariant* pAnswer)
{
    return StandIn::Script::Instance().TakeAnswer(strCall, pAnswer);
}

void CModalScript::Record(const QString& strCall, QVariantMap mapArgs, const QWidget* pParent, const QVariant& vResult)
{
    // Changes only the by-value copy; an argument already named "parent" is overwritten.
    mapArgs.insert(QStringLiteral("parent"), pParent ? QString::fromLatin1(pParent->metaObject()->className()) : QString());
    StandIn::Journal::Instance().Record(QStringLiteral("VantrelGUIToolkit"), strCall, mapArgs, vResult);
}

} // namespace VantrelGUIToolkit
