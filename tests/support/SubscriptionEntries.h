#pragma once
// Subscription entries (major, minor, subscribed) as the tests of the local
// database and of the subscription dialog write and read them.
#include <vector>

#include <QMetaType>
#include <QString>
#include <QStringList>

#include "EventSubdescription.h"

typedef std::vector<StatusMonitorPlugin::EventSubdescription> Entries;
Q_DECLARE_METATYPE(Entries)

namespace TestSupport {

// "major/minor/flag" of each entry, in order, joined by blanks.
inline QString Describe(const Entries& entries)
{
    QStringList parts;
    for (const StatusMonitorPlugin::EventSubdescription& e : entries) {
        parts << QString("%1/%2/%3").arg(e.major).arg(e.minor).arg(e.subscribed ? 1 : 0);
    }
    return parts.join(' ');
}

} // namespace TestSupport
