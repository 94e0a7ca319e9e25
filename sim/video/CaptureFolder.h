#pragma once
// Where the simulated client puts what an operator captures: the host
// configuration's capture folder, which is the site's "captureFolder" when
// the site names one and otherwise "captures/" beside the executable (the
// demo's own folder; tests redirect the executable folder). Snapshots go to
// snapshot/, clips to clip/, recordings to record/ under it. Every stand-in
// that writes a capture asks here, so all of them agree.
#include <QString>
#include <QStringList>

namespace sim { namespace video {

class CCaptureFolder
{
public:
    // The capture folder, absolute and cleaned, without a trailing '/'.
    static QString Path();
    static QString SnapshotFolder();     // Path() + "/snapshot"
    static QString ClipFolder();         // Path() + "/clip"
    static QString RecordFolder();       // Path() + "/record"

    // strBase + strSuffix when no file or folder of that name exists, else
    // strBase + "-2" + strSuffix, "-3", ... the first free one. The names
    // are not reserved: a caller that needs the name writes it at once.
    static QString UniquePath(const QString& strBase, const QString& strSuffix);
    // The same for files written together under one name (a clip and its
    // picture): the first of strBase, strBase-2, ... for which no name
    // strBase<n> + suffix exists for any of the suffixes; returns the base.
    static QString UniqueBase(const QString& strBase, const QStringList& lstSuffixes);
};

}} // namespace sim::video
