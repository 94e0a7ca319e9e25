/*
 * Provides the common base of the draw delegates and the plain function that leads a library draw
 * call back to the delegate whose address it carries.
 */
#include "controller/playback/AbstractDrawDelegate.h"

#include <QMetaType>

namespace VantrelPlayWindow {

CAbstractDrawDelegate::CAbstractDrawDelegate(QObject* pParent)
    : QObject(pParent)
{
    qRegisterMetaType<QVector<Avcore::Sharp>>("QVector<Avcore::Sharp>");
}

CAbstractDrawDelegate::~CAbstractDrawDelegate() = default;

void PlaybackDrawCallback(long nPort, HDC hDC, long nUser)
{
    if (nUser == 0) {
        return;
    }
    // The delegate must stay alive as long as its address is registered.
    reinterpret_cast<CAbstractDrawDelegate*>(nUser)->Draw(nPort, hDC, nUser);
}

} // namespace VantrelPlayWindow
