#pragma once
// What every part of the playback library tells the host and its journal:
// its name, a failure as the host's last library error, a pointer as text.
#include <QString>

#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/PublicClientController.h>

namespace Replix { namespace detail {

inline QString LibraryName()
{
    return QStringLiteral("Replix");
}

// The failure that the host's GetErrorInfo gives after a refused call.
inline void ReportError(int nCode, const QString& strReason)
{
    CObjectSingleton<CPublicClientController>::Instance()->SetLastLibraryError(LibraryName(), nCode, strReason);
}

// A pointer as the journal writes it; empty for null.
inline QString Pointer(const void* p)
{
    return p ? QStringLiteral("0x%1").arg(reinterpret_cast<quintptr>(p), 0, 16) : QString();
}

}} // namespace Replix::detail
