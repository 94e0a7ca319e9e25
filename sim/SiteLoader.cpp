/*
 * Turns a JSON description of a site into a SiteData and refuses it with a message naming the
 * place of the first problem. LoadFromFile and DefaultSite fetch the bytes and hand them to
 * LoadFromJson, which walks the sections in a fixed order: controllers with their doors, readers
 * and alarm inputs, then groups, cameras, people, timeline and camera alarms. One Reader checks
 * the values and holds the first error, and that error stops the loops that follow. The order
 * matters because later sections look up ids and GUIDs collected by earlier ones. The result is
 * built in a local SiteData and copied to the caller only when no error was recorded.
 */
#include "SiteLoader.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSet>

namespace sim {

namespace {

// What a value of the wrong type is, for the message that refuses it.
QString Describe(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::String: {
        QString strText = v.toString();
        // Keeps a long text from swamping the message: 41 characters come out as the first 40
        // followed by three dots, while exactly 40 are shown whole.
        if (strText.size() > 40) {
            strText = strText.left(40) + QStringLiteral("...");
        }
        return QStringLiteral("the string \"%1\"").arg(strText);
    }
    // The shortest form that reads back as the same number is used, so 0.1 is shown as 0.1 and not
    // with a tail of rounding digits.
    case QJsonValue::Double: return QStringLiteral("the number %1").arg(QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest));
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array: return QStringLiteral("a list");
    case QJsonValue::Object: return QStringLiteral("an object");
    case QJsonValue::Null: return QStringLiteral("null");
    // Leaves the switch for the "nothing" below; this is what looking up an absent key yields.
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("nothing");
}

// The thermometry block holds 21 rules; a rule's outline points fit in
// its part of the block.
constexpr int kMaxThermalRules = 21;
constexpr int kMaxThermalPoints = 16;

// Typed access to JSON values with one sticky error. The getters take an output that already holds
// its default: an optional key that is absent or null leaves it alone and counts as success, while
// a value of the wrong type or range records an error. Because the first error is kept, callers
// may run a whole block of getters without looking at the results and test strError once
// afterwards.
class Reader
{
public:
    // Empty means that nothing has failed so far, so this text is also the flag the loops and
    // blocks test. It is not cleared between sections.
    QString strError;

    // Returns false in every case, so a check can end with "return Fail(...)". Later failures do
    // not replace the first message, which matters because callers go on reading after an error. A
    // message reads like: cameras[0]: "id" is missing.
    bool Fail(const QString& strWhere, const QString& strWhat)
    {
        if (strError.isEmpty()) {
            strError = strWhere + QStringLiteral(": ") + strWhat;
        }
        return false;
    }

    // Required means present and not null; an empty text still passes. Callers that can't accept
    // an empty one test for it themselves, as LoadFromJson does for GUIDs.
    bool String(const QJsonObject& o, const char* szKey, const QString& strWhere, QString* pOut, bool bRequired)
    {
        const QJsonValue v = o.value(QLatin1String(szKey));
        if (v.isUndefined() || v.isNull()) {
            if (bRequired) {
                return Fail(strWhere, QStringLiteral("\"%1\" is missing").arg(QLatin1String(szKey)));
            }
            return true;
        }
        if (!v.isString()) {
            return Fail(strWhere, QStringLiteral("\"%1\" must be a text, not %2").arg(QLatin1String(szKey), Describe(v)));
        }
        *pOut = v.toString();
        return true;
    }

    // Handles absence here and leaves type and range to WholeNumber. The limits are inclusive, and
    // without limits the full range of an int is accepted.
    bool Int(const QJsonObject& o, const char* szKey, const QString& strWhere, int* pOut, bool bRequired,
             int nMin = INT_MIN, int nMax = INT_MAX)
    {
        const QJsonValue v = o.value(QLatin1String(szKey));
        if (v.isUndefined() || v.isNull()) {
            if (bRequired) {
                return Fail(strWhere, QStringLiteral("\"%1\" is missing").arg(QLatin1String(szKey)));
            }
            return true;
        }
        // The quoted key with a trailing space becomes the start of the message, giving for
        // example: "fps" is out of range (1..120).
        const QString strKey = QStringLiteral("\"%1\"").arg(QLatin1String(szKey));
        return WholeNumber(v, strWhere, strKey + QLatin1Char(' '), pOut, nMin, nMax);
    }

    // A whole number in nMin..nMax; strWhat names the value in the message
    // ("\"id\" " for a key, "" when strWhere names the value itself).
    bool WholeNumber(const QJsonValue& v, const QString& strWhere, const QString& strWhat, int* pOut,
                     int nMin = INT_MIN, int nMax = INT_MAX)
    {
        const double d = v.toDouble();
        if (!v.isDouble() || std::floor(d) != d) {
            return Fail(strWhere, QStringLiteral("%1must be a whole number, not %2").arg(strWhat, Describe(v)));
        }
        // Compared as doubles: a huge number must not be cast to an int first.
        if (d < nMin || d > nMax) {
            return Fail(strWhere, QStringLiteral("%1is out of range (%2..%3)").arg(strWhat).arg(nMin).arg(nMax));
        }
        *pOut = static_cast<int>(d);
        return true;
    }

    // There is no required form: an absent key keeps the default in pOut. The numbers 0 and 1 are
    // not taken for false and true.
    bool Bool(const QJsonObject& o, const char* szKey, const QString& strWhere, bool* pOut)
    {
        const QJsonValue v = o.value(QLatin1String(szKey));
        if (v.isUndefined() || v.isNull()) {
            return true;
        }
        if (!v.isBool()) {
            return Fail(strWhere, QStringLiteral("\"%1\" must be true or false, not %2").arg(QLatin1String(szKey), Describe(v)));
        }
        *pOut = v.toBool();
        return true;
    }

    // A transcoder id: a whole number 0..0xFFFFFFFF, or -1 for none (0xFFFFFFFF).
    bool Transcoder(const QJsonObject& o, const QString& strWhere, quint32* pOut)
    {
        const QJsonValue v = o.value(QLatin1String("transcoderId"));
        if (v.isUndefined() || v.isNull()) {
            return true;
        }
        const double d = v.toDouble();
        // Type, wholeness and limits are settled before the conversion, since a double that does
        // not fit must not be cast to quint32. The value -1 is mapped by hand for the same reason.
        // It gives 0xFFFFFFFF, the same result as writing 4294967295, so both spellings mean none.
        if (!v.isDouble() || std::floor(d) != d || d < -1 || d > 4294967295.0) {
            return Fail(strWhere, QStringLiteral("\"transcoderId\" must be -1 or a whole number 0..4294967295, not %1").arg(Describe(v)));
        }
        *pOut = d < 0 ? 0xFFFFFFFFu : static_cast<quint32>(d);
        return true;
    }

    // Rights by code: an object such as {"1": false, "7": true}.
    bool Rights(const QJsonObject& o, const QString& strWhere, QMap<int, bool>* pOut, const char* szKey = "rights")
    {
        const QString strKey = QLatin1String(szKey);
        const QJsonValue v = o.value(strKey);
        if (v.isUndefined() || v.isNull()) {
            return true;
        }
        if (!v.isObject()) {
            return Fail(strWhere, QStringLiteral("\"%1\" must be an object of right codes, not %2").arg(strKey, Describe(v)));
        }
        const QJsonObject rights = v.toObject();
        for (auto it = rights.begin(); it != rights.end(); ++it) {
            bool bOk = false;
            // JSON keys are texts, so the code is parsed as a decimal number: "7" gives 7, while
            // "x" or "-1" is refused. Codes go into the map on top of what it already holds, and
            // codes that are not listed stay out of it, so a reader of the map can tell "not
            // given" from "false".
            const int nCode = it.key().toInt(&bOk);
            if (!bOk || nCode < 0) {
                return Fail(strWhere + QLatin1Char('.') + strKey, QStringLiteral("\"%1\" is no right code").arg(it.key()));
            }
            if (!it.value().isBool()) {
                return Fail(strWhere + QLatin1Char('.') + strKey, QStringLiteral("right %1 must be true or false, not %2").arg(nCode).arg(Describe(it.value())));
            }
            pOut->insert(nCode, it.value().toBool());
        }
        return true;
    }

    // A stretch that recurs must end before it starts again.
    bool Recurring(const QString& strWhere, int nRepeatMs, int nDurationMs)
    {
        // A repeat of 0 means the stretch happens once, so there is nothing to compare. Equal
        // values are refused too: a stretch of 1000 repeating after 1000 would start again at the
        // instant it ends, while 1001 passes. The two values only have to share a unit; RecordRule
        // passes seconds.
        if (nRepeatMs != 0 && nRepeatMs <= nDurationMs) {
            return Fail(strWhere, QStringLiteral("\"every\" must be longer than \"for\""));
        }
        return true;
    }

    // Unlike the other getters this one overwrites pOut when the key is absent. Callers use one
    // array variable for several keys in turn and would otherwise walk the previous list again. On
    // a wrong type pOut keeps its old contents, so a caller that reuses the variable must test
    // strError before looping.
    bool Array(const QJsonObject& o, const char* szKey, const QString& strWhere, QJsonArray* pOut)
    {
        const QJsonValue v = o.value(QLatin1String(szKey));
        if (v.isUndefined() || v.isNull()) {
            *pOut = QJsonArray();
            return true;
        }
        if (!v.isArray()) {
            return Fail(strWhere, QStringLiteral("\"%1\" must be a list, not %2").arg(QLatin1String(szKey), Describe(v)));
        }
        *pOut = v.toArray();
        return true;
    }

    // Takes a value and not a key, so it also serves list elements. Absent and null count as
    // failures here; OptionalObject filters them out first where they are allowed.
    bool Object(const QJsonValue& v, const QString& strWhere, QJsonObject* pOut)
    {
        if (!v.isObject()) {
            return Fail(strWhere, QStringLiteral("must be an object, not %1").arg(Describe(v)));
        }
        *pOut = v.toObject();
        return true;
    }

    // A number in dMin..dMax.
    bool Number(const QJsonObject& o, const char* szKey, const QString& strWhere, float* pOut, double dMin, double dMax)
    {
        const QJsonValue v = o.value(QLatin1String(szKey));
        if (v.isUndefined() || v.isNull()) {
            return true;
        }
        if (!v.isDouble()) {
            return Fail(strWhere, QStringLiteral("\"%1\" must be a number, not %2").arg(QLatin1String(szKey), Describe(v)));
        }
        // The limits are inclusive and are compared in double precision, before the value is
        // narrowed to float.
        if (v.toDouble() < dMin || v.toDouble() > dMax) {
            return Fail(strWhere, QStringLiteral("\"%1\" is out of range (%2..%3)").arg(QLatin1String(szKey)).arg(dMin).arg(dMax));
        }
        *pOut = static_cast<float>(v.toDouble());
        return true;
    }

    // An optional object under szKey; false (no failure) when it is absent.
    bool OptionalObject(const QJsonObject& o, const char* szKey, const QString& strWhere, QJsonObject* pOut)
    {
        // A false result covers two cases, an absent object and one of the wrong type. A caller
        // that has to tell them apart looks at strError, which is set only in the second case.
        const QJsonValue v = o.value(QLatin1String(szKey));
        if (v.isUndefined() || v.isNull()) {
            return false;
        }
        return Object(v, strWhere + QLatin1Char('.') + QLatin1String(szKey), pOut);
    }

    // Texts are appended to whatever pOut already holds. A wrong element stops the reading with
    // the earlier texts left in place, which is harmless because the recorded error makes the
    // whole load fail.
    bool StringList(const QJsonObject& o, const char* szKey, const QString& strWhere, QStringList* pOut)
    {
        QJsonArray arr;
        if (!Array(o, szKey, strWhere, &arr)) {
            return false;
        }
        for (int i = 0; i < arr.size(); ++i) {
            if (!arr.at(i).isString()) {
                return Fail(strWhere + QStringLiteral(".%1[%2]").arg(QLatin1String(szKey)).arg(i),
                            QStringLiteral("must be a text, not %1").arg(Describe(arr.at(i))));
            }
            pOut->append(arr.at(i).toString());
        }
        return true;
    }

    // The kind is settled first because it decides which other keys are read. A continuous rule
    // takes "fileMinutes" and is done. Event and gap rules take the timing keys instead, and for
    // them "for" is required.
    bool RecordRule(const QJsonObject& o, const QString& strWhere, SiteRecordRule* pRule)
    {
        QString strKind;
        String(o, "kind", strWhere, &strKind, true);
        if (!strError.isEmpty()) return false;
        if (strKind == QLatin1String("continuous")) {
            pRule->kind = SiteRecordRule::Kind::Continuous;
        } else if (strKind == QLatin1String("event")) {
            pRule->kind = SiteRecordRule::Kind::Event;
        } else if (strKind == QLatin1String("gap")) {
            pRule->kind = SiteRecordRule::Kind::Gap;
        } else {
            return Fail(strWhere, QStringLiteral("\"kind\" must be \"continuous\", \"event\" or \"gap\", not \"%1\"").arg(strKind));
        }
        Int(o, "fileKind", strWhere, &pRule->fileKind, false, 1, 8);
        Int(o, "recordType", strWhere, &pRule->recordType, false, 0, 255);
        Bool(o, "atm", strWhere, &pRule->atm);
        if (pRule->kind == SiteRecordRule::Kind::Continuous) {
            Int(o, "fileMinutes", strWhere, &pRule->fileMinutes, false, 1, 1440);
            return strError.isEmpty();
        }
        Int(o, "every", strWhere, &pRule->everySeconds, false, 0);
        Int(o, "at", strWhere, &pRule->atSeconds, false, 0);
        Int(o, "ago", strWhere, &pRule->agoSeconds, false, 0);
        // The longest stretch is 366 days, that is 31622400 seconds. Keeping the limit in seconds
        // matches "every", "at" and "ago".
        Int(o, "for", strWhere, &pRule->seconds, true, 1, 366 * 86400);
        if (!strError.isEmpty()) return false;
        // For a recurring rule "at" is an offset inside the period: with "every" 3600 it may be 0
        // to 3599. Without "every" there is no period and the offset is not limited.
        if (pRule->everySeconds != 0 && pRule->atSeconds >= pRule->everySeconds) {
            return Fail(strWhere, QStringLiteral("\"at\" must be less than \"every\""));
        }
        return Recurring(strWhere, pRule->everySeconds, pRule->seconds);
    }

    bool Recording(const QJsonObject& o, const QString& strWhere, SiteRecording* pRec)
    {
        Int(o, "daysBack", strWhere, &pRec->daysBack, false, 0, 3660);
        Bool(o, "swipeSegments", strWhere, &pRec->swipeSegments);
        Int(o, "swipeScale", strWhere, &pRec->swipeScale, false, 1, 100000);
        Int(o, "swipeBefore", strWhere, &pRec->swipeBefore, false, 0, 3600);
        Int(o, "swipeAfter", strWhere, &pRec->swipeAfter, false, 0, 3600);
        Int(o, "swipeRecordType", strWhere, &pRec->swipeRecordType, false, 0, 255);
        // Adds the values as they stand after reading, defaults included, so giving only one of
        // them can still pass. The rule holds even when "swipeSegments" is false. With both
        // limited to 3600 the values from the file add up to at most 7200, so the sum can't
        // overflow.
        if (pRec->swipeBefore + pRec->swipeAfter < 1 && strError.isEmpty()) {
            return Fail(strWhere, QStringLiteral("a swipe segment must last at least a second"));
        }
        QJsonArray rules;
        Array(o, "rules", strWhere, &rules);
        for (int k = 0; k < rules.size() && strError.isEmpty(); ++k) {
            const QString strRuleWhere = strWhere + QStringLiteral(".rules[%1]").arg(k);
            QJsonObject orule;
            SiteRecordRule rule;
            // Both calls return false only after recording an error, so leaving the loop is
            // enough; the return below turns the error into false. The rule is appended only when
            // complete.
            if (!Object(rules.at(k), strRuleWhere, &orule) || !RecordRule(orule, strRuleWhere, &rule)) break;
            pRec->rules.append(rule);
        }
        return strError.isEmpty();
    }

    // A flat run of getters with one test at the end. Values already set in pCaps survive when
    // their key is absent; CameraPlayback relies on this for eagleEye.
    bool PlaybackCaps(const QJsonObject& o, const QString& strWhere, SitePlaybackCaps* pCaps)
    {
        Int(o, "cameraKind", strWhere, &pCaps->cameraKind, false);
        Int(o, "playbackLimit", strWhere, &pCaps->playbackLimit, false);
        Bool(o, "tag", strWhere, &pCaps->tag);
        Bool(o, "convert", strWhere, &pCaps->convert);
        StringList(o, "convertResolutions", strWhere, &pCaps->convertResolutions);
        Bool(o, "smartSearch", strWhere, &pCaps->smartSearch);
        Bool(o, "featureSearch1", strWhere, &pCaps->featureSearch1);
        Bool(o, "featureSearch2", strWhere, &pCaps->featureSearch2);
        Bool(o, "fisheyeRecord", strWhere, &pCaps->fisheyeRecord);
        Bool(o, "pos", strWhere, &pCaps->pos);
        Bool(o, "eagleEye", strWhere, &pCaps->eagleEye);
        Int(o, "fisheyeType", strWhere, &pCaps->fisheyeType, false, 0, 2);
        Int(o, "fisheyeMount", strWhere, &pCaps->fisheyeMount, false, -1, 255);
        String(o, "linkedDevice", strWhere, &pCaps->linkedDeviceGuid, false);
        return strError.isEmpty();
    }

    // The two key texts are taken as given and are not compared with each other or with
    // "encrypted" here.
    bool StreamKey(const QJsonObject& o, const QString& strWhere, SiteStreamKey* pKey)
    {
        Bool(o, "encrypted", strWhere, &pKey->encrypted);
        String(o, "stored", strWhere, &pKey->storedKey, false);
        String(o, "expected", strWhere, &pKey->expectedKey, false);
        Bool(o, "checkInfo", strWhere, &pKey->checkInfo);
        return strError.isEmpty();
    }

    // "utc": seconds since 1970 or a text yyyy-MM-ddThh:mm:ss (UTC); or
    // "ago": seconds before nNow.
    bool Tag(const QJsonObject& o, const QString& strWhere, qint64 nNow, SiteTag* pTag)
    {
        String(o, "name", strWhere, &pTag->name, true);
        const QJsonValue vUtc = o.value(QLatin1String("utc"));
        // Only the presence of "ago" is asked, so "ago": null counts as given and is then refused
        // by the required Int below. A null "utc" counts as absent.
        const bool bAgo = o.contains(QLatin1String("ago"));
        if (!strError.isEmpty()) return false;
        // Exactly one of the two must be there. Both given compares true with true and neither
        // given compares false with false, so the two wrong cases meet in this one test.
        if (bAgo == (!vUtc.isUndefined() && !vUtc.isNull())) {
            return Fail(strWhere, QStringLiteral("a tag needs either \"utc\" or \"ago\""));
        }
        if (bAgo) {
            int nAgo = 0;
            if (!Int(o, "ago", strWhere, &nAgo, true, 0)) return false;
            // The subtraction is done in 64 bits. With nNow at 1000000 and "ago" at 60 the tag
            // lands on 999940.
            pTag->utc = nNow - nAgo;
            return true;
        }
        if (vUtc.isString()) {
            QDateTime t = QDateTime::fromString(vUtc.toString(), Qt::ISODate);
            if (!t.isValid()) {
                return Fail(strWhere, QStringLiteral("\"utc\" must be a time yyyy-MM-ddThh:mm:ss, not %1").arg(Describe(vUtc)));
            }
            // A text without a zone is parsed as local time. Changing the time spec keeps the
            // clock reading and declares it UTC, so 1970-01-01T00:01:00 gives 60 on any machine.
            // This must come before the conversion to seconds, or the host's time zone would shift
            // the tag.
            t.setTimeSpec(Qt::UTC);
            pTag->utc = t.toSecsSinceEpoch();
            return true;
        }
        const double d = vUtc.toDouble();
        // The limits are tested while the value is still a double, so the cast to qint64 below
        // can't overflow.
        if (!vUtc.isDouble() || std::floor(d) != d || d < 0 || d > 253402300799.0) {
            return Fail(strWhere, QStringLiteral("\"utc\" must be whole seconds since 1970 or a time text, not %1").arg(Describe(vUtc)));
        }
        pTag->utc = static_cast<qint64>(d);
        return true;
    }

    bool ThermalRule(const QJsonObject& o, const QString& strWhere, SiteThermalRule* pRule)
    {
        QString strType;
        String(o, "type", strWhere, &strType, true);
        if (!strError.isEmpty()) return false;
        if (strType == QLatin1String("area")) {
            pRule->type = SiteThermalRule::kArea;
        } else if (strType == QLatin1String("line")) {
            pRule->type = SiteThermalRule::kLine;
        } else if (strType == QLatin1String("point")) {
            pRule->type = SiteThermalRule::kPoint;
        } else {
            return Fail(strWhere, QStringLiteral("\"type\" must be \"area\", \"line\" or \"point\", not \"%1\"").arg(strType));
        }
        Number(o, "min", strWhere, &pRule->fMin, -273.15, 10000.0);
        Number(o, "max", strWhere, &pRule->fMax, -273.15, 10000.0);
        Number(o, "avg", strWhere, &pRule->fAvg, -273.15, 10000.0);
        Number(o, "diff", strWhere, &pRule->fDiff, -10000.0, 10000.0);
        QJsonArray points;
        Array(o, "points", strWhere, &points);
        if (!strError.isEmpty()) return false;
        // The fewest points that make up the shape: 1 for a point, 2 for a line, 3 for an area.
        // The upper limit is the same for all three. As an absent "points" is read as an empty
        // list, this check also makes the key required.
        const int nNeeded = pRule->type == SiteThermalRule::kPoint ? 1 : pRule->type == SiteThermalRule::kLine ? 2 : 3;
        if (points.size() < nNeeded || points.size() > kMaxThermalPoints) {
            return Fail(strWhere, QStringLiteral("a rule of type \"%1\" needs %2 to %3 points").arg(strType).arg(nNeeded).arg(kMaxThermalPoints));
        }
        for (int j = 0; j < points.size(); ++j) {
            // An element that is no list turns into an empty array and fails the size test below,
            // so it needs no check of its own. The edges 0 and 1 are valid coordinates.
            const QJsonArray pt = points.at(j).toArray();
            if (pt.size() != 2 || !pt.at(0).isDouble() || !pt.at(1).isDouble() || pt.at(0).toDouble() < 0
                || pt.at(0).toDouble() > 1 || pt.at(1).toDouble() < 0 || pt.at(1).toDouble() > 1) {
                return Fail(strWhere + QStringLiteral(".points[%1]").arg(j), QStringLiteral("must be [x, y], fractions 0..1 of the picture"));
            }
            pRule->points.append(QPointF(pt.at(0).toDouble(), pt.at(1).toDouble()));
        }
        return true;
    }

    // What the camera's device offers the live pane's tools: panoramic view,
    // zero-channel zoom, the alarm-host outputs, tracking and manual
    // thermometry.
    bool CameraLiveTools(const QJsonObject& o, const QString& strWhere, SiteCamera* pCam)
    {
        Bool(o, "panoramicSupport", strWhere, &pCam->bPanoramicSupport);
        Bool(o, "manualThermometry", strWhere, &pCam->bManualThermometry);
        QJsonObject sub;
        // strError is tested first so that a block is entered only while nothing has failed. The
        // object under test is shared by the three blocks below; OptionalObject fills it anew
        // whenever it returns true.
        if (strError.isEmpty() && OptionalObject(o, "zoom", strWhere, &sub)) {
            const QString strSub = strWhere + QStringLiteral(".zoom");
            // Int writes an int while the flags are single bytes, so they go through locals. These
            // start from the camera's current values, so an absent key keeps its default, and the
            // limit of 255 makes the casts back lossless.
            int nFlagA = pCam->zoom.byFlagA;
            int nFlagB = pCam->zoom.byFlagB;
            Number(sub, "x", strSub, &pCam->zoom.fX, 0.0, 1.0);
            Number(sub, "y", strSub, &pCam->zoom.fY, 0.0, 1.0);
            Int(sub, "flagA", strSub, &nFlagA, false, 0, 255);
            Int(sub, "flagB", strSub, &nFlagB, false, 0, 255);
            pCam->zoom.byFlagA = static_cast<quint8>(nFlagA);
            pCam->zoom.byFlagB = static_cast<quint8>(nFlagB);
        }
        if (strError.isEmpty() && OptionalObject(o, "alarmHost", strWhere, &sub)) {
            const QString strSub = strWhere + QStringLiteral(".alarmHost");
            Bool(sub, "elecLock", strSub, &pCam->alarmHost.bElecLock);
            Bool(sub, "siren", strSub, &pCam->alarmHost.bSiren);
            Int(sub, "elecLockState", strSub, &pCam->alarmHost.nElecLockState, false, 0, 255);
            Int(sub, "sirenState", strSub, &pCam->alarmHost.nSirenState, false, 0, 255);
        }
        if (strError.isEmpty() && OptionalObject(o, "tracking", strWhere, &sub)) {
            const QString strSub = strWhere + QStringLiteral(".tracking");
            Bool(sub, "supported", strSub, &pCam->tracking.bSupported);
            Int(sub, "abilityError", strSub, &pCam->tracking.nAbilityError, false, 0);
            Bool(sub, "enabled", strSub, &pCam->tracking.bEnabled);
        }
        QJsonArray field;
        // The key is tested before Array because an absent list would come back empty and be
        // refused for its size, whereas an absent field should leave the default rectangle. A null
        // does get that far and is refused.
        if (strError.isEmpty() && o.contains(QLatin1String("thermometryField")) && Array(o, "thermometryField", strWhere, &field)) {
            const QString strSub = strWhere + QStringLiteral(".thermometryField");
            double d[4] = {0, 0, 0, 0};
            bool bOk = field.size() == 4;
            // Stops at the first element that is no number in 0..1. The elements behind it stay 0,
            // but bOk already decides the outcome.
            for (int i = 0; bOk && i < 4; ++i) {
                bOk = field.at(i).isDouble() && field.at(i).toDouble() >= 0.0 && field.at(i).toDouble() <= 1.0;
                d[i] = field.at(i).toDouble();
            }
            // Besides its own limits, the rectangle has to end inside the picture. [0.25, 0.25,
            // 0.5, 0.5] passes, while [0.5, 0, 0.6, 1] reaches 1.1 across and is refused.
            if (!bOk || d[0] + d[2] > 1.0 || d[1] + d[3] > 1.0) {
                return Fail(strSub, QStringLiteral("must be [x, y, width, height] in fractions of the picture"));
            }
            pCam->rcThermometryField = QRectF(d[0], d[1], d[2], d[3]);
        }
        return strError.isEmpty();
    }

    // A range [low, high] of whole numbers, each in nMin..nMax; bOrdered: low
    // must not exceed high. False (no failure) when the key is absent.
    bool Range(const QJsonObject& o, const char* szKey, const QString& strWhere, int* pLow, int* pHigh, int nMin,
               int nMax, bool bOrdered)
    {
        const QJsonValue v = o.value(QLatin1String(szKey));
        if (v.isUndefined() || v.isNull()) {
            return false;
        }
        const QString strSub = strWhere + QLatin1Char('.') + QLatin1String(szKey);
        const QJsonArray arr = v.toArray();
        if (!v.isArray() || arr.size() != 2) {
            return Fail(strWhere, QStringLiteral("\"%1\" must be a list [low, high], not %2").arg(QLatin1String(szKey), Describe(v)));
        }
        // Both ends are read into locals first, so pLow and pHigh change together or not at all. A
        // caller's defaults are not left half replaced.
        int nLow = 0;
        int nHigh = 0;
        // The place already names the element, such as .dwellRange[0], so the name part of the
        // message is left empty.
        if (!WholeNumber(arr.at(0), strSub + QStringLiteral("[0]"), QString(), &nLow, nMin, nMax)
            || !WholeNumber(arr.at(1), strSub + QStringLiteral("[1]"), QString(), &nHigh, nMin, nMax)) {
            return false;
        }
        if (bOrdered && nLow > nHigh) {
            return Fail(strSub, QStringLiteral("the low end %1 is above the high end %2").arg(nLow).arg(nHigh));
        }
        *pLow = nLow;
        *pHigh = nHigh;
        return true;
    }

    // Whether szKey is given (not absent, not null).
    static bool Given(const QJsonObject& o, const char* szKey)
    {
        const QJsonValue v = o.value(QLatin1String(szKey));
        return !v.isUndefined() && !v.isNull();
    }

    // The camera's PTZ entry: a "ptz" object makes the camera a dome unless
    // its "dome" is false. Without "deviceKind" a camera of a cloud device
    // (kind 4) is a camera of the cloud service (100).
    bool CameraPtz(const QJsonObject& o, const QString& strWhere, SiteCamera* pCam)
    {
        constexpr int kCloudDeviceKind = 4;
        constexpr int kCloudServiceKind = 100;
        SitePtz& ptz = pCam->ptz;
        QJsonObject sub;
        // Without a "ptz" object the dome flag and the other PTZ values keep their defaults; only
        // the device kind is still derived. strError separates this case from an object of the
        // wrong type. The camera's nKind must have been read before this call, as the derivation
        // depends on it.
        if (!OptionalObject(o, "ptz", strWhere, &sub)) {
            if (!strError.isEmpty()) return false;
            if (pCam->nKind == kCloudDeviceKind) ptz.nDeviceKind = kCloudServiceKind;
            return true;
        }
        const QString strSub = strWhere + QStringLiteral(".ptz");
        // The presence of the object makes the camera a dome; "dome" is read afterwards so that an
        // explicit false can undo it. The other keys are read either way.
        ptz.bPtz = true;
        Bool(sub, "dome", strSub, &ptz.bPtz);
        Int(sub, "abilityError", strSub, &ptz.nAbilityError, false, 0);
        Int(sub, "presetMax", strSub, &ptz.nPresetMax, false, 0, 65535);
        // The flag records whether the key was given at all, separately from its value, because a
        // given 0 and an absent key would otherwise look alike. The same pattern is used for
        // "excludedPresets" and "patrolPointMax": an empty exclusion list sets its flag and leaves
        // the list empty.
        ptz.bPresetNameFromDevice = Given(sub, "presetNameLength");
        Int(sub, "presetNameLength", strSub, &ptz.nPresetNameLength, false, 0, 255);
        ptz.bExcludedPresets = Given(sub, "excludedPresets");
        QJsonArray arr;
        Array(sub, "excludedPresets", strSub, &arr);
        for (int k = 0; k < arr.size() && strError.isEmpty(); ++k) {
            int nPreset = 0;
            if (WholeNumber(arr.at(k), strSub + QStringLiteral(".excludedPresets[%1]").arg(k), QString(), &nPreset, 1, 65535)) {
                ptz.lstExcludedPresets.append(nPreset);
            }
        }
        Int(sub, "patrolRoutes", strSub, &ptz.nPatrolRoutes, false, 0, 65535);
        Int(sub, "patrolRouteMin", strSub, &ptz.nPatrolRouteMin, false, 0, 65535);
        ptz.bPatrolPointMax = Given(sub, "patrolPointMax");
        Int(sub, "patrolPointMax", strSub, &ptz.nPatrolPointMax, false, 0, 65535);
        if (!strError.isEmpty()) return false;
        // Range returns true only for a complete, valid pair, so the flag can take its result
        // directly. On absence the flag is false and the bounds keep their defaults. The strError
        // test that follows catches the other reason for false, a bad pair.
        ptz.bDwellRange = Range(sub, "dwellRange", strSub, &ptz.nDwellMin, &ptz.nDwellMax, 0, 65535, true);
        Int(sub, "dwellDefault", strSub, &ptz.nDwellDefault, false, 1, 65535);
        if (!strError.isEmpty()) return false;
        ptz.bSpeedRange = Range(sub, "speedRange", strSub, &ptz.nSpeedMin, &ptz.nSpeedMax, 0, 65535, true);
        Int(sub, "speedDefault", strSub, &ptz.nSpeedDefault, false, 1, 65535);
        if (!strError.isEmpty()) return false;
        // A device may report a lower bound above the upper one: kept as given.
        Range(sub, "patternRange", strSub, &ptz.nPatternMin, &ptz.nPatternMax, 0, INT_MAX, false);
        StringList(sub, "patternOperations", strSub, &ptz.lstPatternOperations);
        Bool(sub, "3d", strSub, &ptz.b3DPtz);
        Bool(sub, "3dChannel", strSub, &ptz.b3DPtzChannel);
        Bool(sub, "regionalExposure", strSub, &ptz.bRegionalExposure);
        Bool(sub, "regionalFocus", strSub, &ptz.bRegionalFocus);
        Bool(sub, "synchronizeFov", strSub, &ptz.bSynchronizeFOV);
        Bool(sub, "manualFaceSnap", strSub, &ptz.bManualFaceSnap);
        Int(sub, "deicingAnswer", strSub, &ptz.nDeicingAnswer, false, 0);
        StringList(sub, "wiperStatus", strSub, &ptz.lstWiperStatus);
        // Set before "deviceKind" is read, so that an explicit value wins. A camera of kind 4 gets
        // 100 when the key is absent and 7 when the key says 7; other kinds keep the default when
        // it is absent.
        if (pCam->nKind == kCloudDeviceKind) ptz.nDeviceKind = kCloudServiceKind;
        Int(sub, "deviceKind", strSub, &ptz.nDeviceKind, false, 0);
        Int(sub, "typeCode", strSub, &ptz.nTypeCode, false, 0);
        if (!strError.isEmpty()) return false;

        // The presets the dome holds at start, numbered within its range.
        const int nPresetMax = ptz.nPresetMax > 0 ? ptz.nPresetMax : 255;
        // Reuses the array that held the excluded presets. Array empties it when "presets" is
        // absent; otherwise the exclusions would be read as presets.
        Array(sub, "presets", strSub, &arr);
        QSet<int> setNumbers;
        for (int k = 0; k < arr.size() && strError.isEmpty(); ++k) {
            const QString strPresetWhere = strSub + QStringLiteral(".presets[%1]").arg(k);
            QJsonObject op;
            if (!Object(arr.at(k), strPresetWhere, &op)) break;
            SitePtzPreset preset;
            // Number writes floats, so the position goes through locals. A preset without these
            // keys sits at pan 0, tilt 0 and zoom 1.
            float fPan = 0.0f;
            float fTilt = 0.0f;
            float fZoom = 1.0f;
            // The upper limit is "presetMax" when that is above 0 and 255 otherwise. With
            // "presetMax" at 300, preset 300 is accepted and 301 refused.
            Int(op, "number", strPresetWhere, &preset.nNumber, true, 1, nPresetMax);
            String(op, "name", strPresetWhere, &preset.strName, false);
            Number(op, "pan", strPresetWhere, &fPan, -1.0, 1.0);
            Number(op, "tilt", strPresetWhere, &fTilt, -1.0, 1.0);
            Number(op, "zoom", strPresetWhere, &fZoom, 1.0, 32.0);
            // Stops before the duplicate test, since after a failed read the number is merely its
            // default.
            if (!strError.isEmpty()) break;
            if (setNumbers.contains(preset.nNumber)) {
                Fail(strPresetWhere, QStringLiteral("preset %1 is given twice").arg(preset.nNumber));
                break;
            }
            setNumbers.insert(preset.nNumber);
            preset.dPan = fPan;
            preset.dTilt = fTilt;
            preset.dZoom = fZoom;
            ptz.lstPresets.append(preset);
        }
        return strError.isEmpty();
    }

    // What a camera carries for playback; nNow resolves tags given by "ago".
    bool CameraPlayback(const QJsonObject& o, const QString& strWhere, qint64 nNow, SiteCamera* pCam)
    {
        QJsonObject sub;
        if (OptionalObject(o, "recording", strWhere, &sub)) Recording(sub, strWhere + QStringLiteral(".recording"), &pCam->recording);
        if (!strError.isEmpty()) return false;
        // Copies the camera's eagle flag as the default for playback. It must stand before
        // PlaybackCaps, which then overrides it only if "eagleEye" is given, and after the caller
        // has read "eagle". It takes effect even when there is no "playback" object.
        pCam->playback.eagleEye = pCam->bEagle;
        if (OptionalObject(o, "playback", strWhere, &sub)) PlaybackCaps(sub, strWhere + QStringLiteral(".playback"), &pCam->playback);
        if (!strError.isEmpty()) return false;
        if (OptionalObject(o, "streamKey", strWhere, &sub)) StreamKey(sub, strWhere + QStringLiteral(".streamKey"), &pCam->streamKey);
        if (!strError.isEmpty()) return false;
        QJsonArray arr;
        Array(o, "tags", strWhere, &arr);
        for (int k = 0; k < arr.size() && strError.isEmpty(); ++k) {
            const QString strTagWhere = strWhere + QStringLiteral(".tags[%1]").arg(k);
            SiteTag tag;
            // One object variable serves all elements; Object replaces its contents on success,
            // and a failure ends the loop before it is used again.
            if (!Object(arr.at(k), strTagWhere, &sub) || !Tag(sub, strTagWhere, nNow, &tag)) break;
            pCam->tags.append(tag);
        }
        Array(o, "thermalRules", strWhere, &arr);
        // The error test is needed because a "thermalRules" of the wrong type leaves the tags in
        // the array, and their number must not be judged here. Exactly 21 rules are accepted.
        if (arr.size() > kMaxThermalRules && strError.isEmpty()) {
            return Fail(strWhere, QStringLiteral("a camera has at most %1 thermometry rules").arg(kMaxThermalRules));
        }
        for (int k = 0; k < arr.size() && strError.isEmpty(); ++k) {
            const QString strRuleWhere = strWhere + QStringLiteral(".thermalRules[%1]").arg(k);
            SiteThermalRule rule;
            if (!Object(arr.at(k), strRuleWhere, &sub) || !ThermalRule(sub, strRuleWhere, &rule)) break;
            pCam->thermalRules.append(rule);
        }
        Bool(o, "offline", strWhere, &pCam->offline);
        Int(o, "offlineModule", strWhere, &pCam->offlineErrorModule, false);
        Int(o, "offlineCode", strWhere, &pCam->offlineErrorCode, false);
        return strError.isEmpty();
    }
};

} // namespace

// Returns true and fills pData when the whole document passes; on failure pData is left untouched.
// pError may be null and is written only on failure. After the syntax checks, errors are collected
// in one Reader and reported in a single place at the end, so the sections in between don't return
// early.
bool CSiteLoader::LoadFromJson(const QByteArray& json, SiteData* pData, QString* pError)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (pError) {
            *pError = QStringLiteral("site file is not valid JSON at offset %1: %2")
                          .arg(parseError.offset).arg(parseError.errorString());
        }
        return false;
    }
    if (!doc.isObject()) {
        if (pError) {
            *pError = QStringLiteral("site file must hold one JSON object");
        }
        return false;
    }

    // One Reader serves all sections, so the error reported is the first in reading order, which
    // is the order of the code here and not that of the keys in the file.
    Reader r;
    SiteData data;
    const QJsonObject root = doc.object();
    r.String(root, "name", QStringLiteral("site"), &data.strName, false);
    r.String(root, "captureFolder", QStringLiteral("site"), &data.strCaptureFolder, false);

    // Presence alone opens this block, so "operator": null goes to Object and is refused; leave
    // the key out to keep the defaults. After a failure the code runs on, but the section loops
    // below don't start because they test strError.
    if (root.contains(QLatin1String("operator"))) {
        QJsonObject o;
        if (r.Object(root.value(QLatin1String("operator")), QStringLiteral("operator"), &o)) {
            r.String(o, "name", QStringLiteral("operator"), &data.op.strName, false);
            r.Bool(o, "acsOperRight", QStringLiteral("operator"), &data.op.bAcsOperRight);
            r.Rights(o, QStringLiteral("operator"), &data.op.mapCameraRights, "cameraRights");
        }
    }

    // One set for controllers, doors, readers, alarm inputs and cameras, so a door can't share a
    // GUID with a camera either.
    QSet<QString> setGuids;
    // Tests and registers in one step, so it may be called just once for an object; a second call
    // would report the object's own GUID as a duplicate.
    auto uniqueGuid = [&](const QString& strGuid, const QString& strWhere) {
        if (strGuid.isEmpty()) {
            return r.Fail(strWhere, QStringLiteral("\"guid\" must not be empty"));
        }
        if (setGuids.contains(strGuid)) {
            return r.Fail(strWhere, QStringLiteral("GUID %1 is used twice").arg(strGuid));
        }
        setGuids.insert(strGuid);
        return true;
    };

    QJsonArray arr;
    r.Array(root, "controllers", QStringLiteral("site"), &arr);
    int nNextLogin = 1;
    // Collects door ids across all controllers. Groups and the linked doors of cameras are checked
    // against it later, which is why controllers are read first.
    QSet<int> setDoorIds;
    for (int i = 0; i < arr.size() && r.strError.isEmpty(); ++i) {
        const QString strWhere = QStringLiteral("controllers[%1]").arg(i);
        QJsonObject o;
        if (!r.Object(arr.at(i), strWhere, &o)) break;
        SiteController c;
        // Preset to the default, so an absent "kind" passes the comparison below as "access".
        QString strKind = QStringLiteral("access");
        r.String(o, "guid", strWhere, &c.strGuid, true);
        r.String(o, "name", strWhere, &c.strName, true);
        r.String(o, "kind", strWhere, &strKind, false);
        r.Int(o, "gateMode", strWhere, &c.nGateMode, false, 0, 255);
        r.String(o, "address", strWhere, &c.strAddress, false);
        r.Bool(o, "online", strWhere, &c.bOnline);
        // Login ids are not read from the file: they are handed out as 1, 2, 3 in the order the
        // controllers are listed, so reordering the list changes them.
        c.nLoginId = nNextLogin++;
        // Only "elevator" writes the kind. For "access" the default of SiteController stands.
        if (strKind == QLatin1String("elevator")) {
            c.kind = ControllerKind::Elevator;
        } else if (strKind != QLatin1String("access")) {
            r.Fail(strWhere, QStringLiteral("\"kind\" must be \"access\" or \"elevator\", not \"%1\"").arg(strKind));
        }
        QJsonArray caps;
        r.Array(o, "capabilities", strWhere, &caps);
        for (int k = 0; k < caps.size(); ++k) {
            const QJsonValue v = caps.at(k);
            if (!v.isString()) {
                r.Fail(strWhere + QStringLiteral(".capabilities[%1]").arg(k), QStringLiteral("must be a text, not %1").arg(Describe(v)));
                break;
            }
            c.lstCapabilities.append(v.toString());
        }
        // The controller's GUID is checked before its doors and alarm inputs are read, because
        // they copy it as their link back to the controller.
        if (!r.strError.isEmpty() || !uniqueGuid(c.strGuid, strWhere)) break;

        QJsonArray doors;
        r.Array(o, "doors", strWhere, &doors);
        // Declared inside the loop, so door numbers need to be unique on their own controller
        // only: two controllers may both have a door 1. Door ids, in contrast, are unique across
        // the site.
        QSet<int> setNumbers;
        for (int d = 0; d < doors.size() && r.strError.isEmpty(); ++d) {
            const QString strDoorWhere = strWhere + QStringLiteral(".doors[%1]").arg(d);
            QJsonObject od;
            if (!r.Object(doors.at(d), strDoorWhere, &od)) break;
            SiteDoor door;
            door.strControllerGuid = c.strGuid;
            r.Int(od, "id", strDoorWhere, &door.nId, true, 0);
            r.String(od, "guid", strDoorWhere, &door.strGuid, true);
            r.Int(od, "number", strDoorWhere, &door.nNumber, true, 1, 256);
            r.String(od, "name", strDoorWhere, &door.strName, true);
            r.String(od, "label", strDoorWhere, &door.strLabel, false);
            r.Int(od, "lockState", strDoorWhere, &door.nLockState, false, 0, 255);
            r.Int(od, "doorState", strDoorWhere, &door.nDoorState, false, 0, 255);
            if (!r.strError.isEmpty()) break;
            // The checks come before the inserts below, so the id and number are entered only once
            // the door has passed them.
            if (setDoorIds.contains(door.nId)) { r.Fail(strDoorWhere, QStringLiteral("door id %1 is used twice").arg(door.nId)); break; }
            if (setNumbers.contains(door.nNumber)) { r.Fail(strDoorWhere, QStringLiteral("door number %1 is used twice on its controller").arg(door.nNumber)); break; }
            if (!uniqueGuid(door.strGuid, strDoorWhere)) break;
            setDoorIds.insert(door.nId);
            setNumbers.insert(door.nNumber);
            // A door without a label, or with an empty one, is labelled by its number: door 3
            // becomes "Door3".
            if (door.strLabel.isEmpty()) {
                door.strLabel = QStringLiteral("Door%1").arg(door.nNumber);
            }
            QJsonValue vReader = od.value(QLatin1String("reader"));
            // An absent or null reader means a door without one. Any other value that is no object
            // is refused in the second branch and not silently dropped.
            if (vReader.isObject()) {
                const QJsonObject orr = vReader.toObject();
                SiteReader reader;
                reader.strControllerGuid = c.strGuid;
                reader.nDoorId = door.nId;
                const QString strReaderWhere = strDoorWhere + QStringLiteral(".reader");
                r.String(orr, "guid", strReaderWhere, &reader.strGuid, true);
                r.String(orr, "name", strReaderWhere, &reader.strName, false);
                // The camera can't be looked up yet because cameras are read later. The loop after
                // the cameras section makes up for it, with -1 standing for no camera.
                r.Int(orr, "camera", strReaderWhere, &reader.nCameraId, false, -1);
                r.Int(orr, "map", strReaderWhere, &reader.nMapId, false, -1);
                if (!r.strError.isEmpty() || !uniqueGuid(reader.strGuid, strReaderWhere)) break;
                if (reader.strName.isEmpty()) {
                    reader.strName = door.strName + QStringLiteral(" Reader");
                }
                // The link runs both ways: the door holds the reader's GUID and the reader holds
                // the door's id. It has to be set before the door is appended, since the list
                // stores a copy.
                door.strReaderGuid = reader.strGuid;
                data.lstReaders.append(reader);
            } else if (!vReader.isUndefined() && !vReader.isNull()) {
                r.Fail(strDoorWhere, QStringLiteral("\"reader\" must be an object, not %1").arg(Describe(vReader)));
                break;
            }
            data.lstDoors.append(door);
        }

        QJsonArray inputs;
        r.Array(o, "alarmInputs", strWhere, &inputs);
        for (int a = 0; a < inputs.size() && r.strError.isEmpty(); ++a) {
            const QString strInputWhere = strWhere + QStringLiteral(".alarmInputs[%1]").arg(a);
            QJsonObject oa;
            if (!r.Object(inputs.at(a), strInputWhere, &oa)) break;
            SiteAlarmInput input;
            input.strControllerGuid = c.strGuid;
            // The file gives the kind as 16 or 17, and it is kept only as the flag bEx: 17 sets
            // it, while 16 or an absent key clears it.
            int nKind = 16;
            r.Int(oa, "id", strInputWhere, &input.nId, false, -1);
            r.String(oa, "guid", strInputWhere, &input.strGuid, true);
            r.String(oa, "name", strInputWhere, &input.strName, false);
            r.Int(oa, "camera", strInputWhere, &input.nCameraId, false, -1);
            r.Bool(oa, "mapLink", strInputWhere, &input.bMapLink);
            r.Int(oa, "kind", strInputWhere, &nKind, false, 16, 17);
            if (!r.strError.isEmpty() || !uniqueGuid(input.strGuid, strInputWhere)) break;
            // An id of -1 means none and may occur any number of times. Other ids are compared
            // with the inputs read so far from all controllers, as they share one list.
            const bool bIdUsed = input.nId != -1 && std::any_of(data.lstAlarmInputs.cbegin(), data.lstAlarmInputs.cend(),
                [&input](const SiteAlarmInput& other) { return other.nId == input.nId; });
            if (bIdUsed) { r.Fail(strInputWhere, QStringLiteral("alarm input id %1 is used twice").arg(input.nId)); break; }
            input.bEx = nKind == 17;
            // The default name counts from 1 by position in this controller's list, so the first
            // input of two controllers can both be "Alarm Input 1". Names need not be unique.
            if (input.strName.isEmpty()) {
                input.strName = QStringLiteral("Alarm Input %1").arg(a + 1);
            }
            data.lstAlarmInputs.append(input);
        }
        data.lstControllers.append(c);
    }

    r.Array(root, "groups", QStringLiteral("site"), &arr);
    // Group ids form a set of their own, so a group and a door may have the same number.
    QSet<int> setGroupIds;
    for (int i = 0; i < arr.size() && r.strError.isEmpty(); ++i) {
        const QString strWhere = QStringLiteral("groups[%1]").arg(i);
        QJsonObject o;
        if (!r.Object(arr.at(i), strWhere, &o)) break;
        SiteGroup g;
        r.Int(o, "id", strWhere, &g.nId, true, 0);
        r.String(o, "name", strWhere, &g.strName, true);
        QJsonArray doors;
        r.Array(o, "doors", strWhere, &doors);
        for (int d = 0; d < doors.size(); ++d) {
            const QString strDoorWhere = strWhere + QStringLiteral(".doors[%1]").arg(d);
            int nDoorId = -1;
            // No limits are passed, so a negative number is not caught here; it fails the lookup
            // below because door ids start at 0. The break leaves just the inner loop, and the
            // strError test after it ends the outer one.
            if (!r.WholeNumber(doors.at(d), strDoorWhere, QString(), &nDoorId)) break;
            if (!setDoorIds.contains(nDoorId)) {
                r.Fail(strDoorWhere, QStringLiteral("door %1 is not a door of the site").arg(nDoorId));
                break;
            }
            g.lstDoorIds.append(nDoorId);
        }
        if (!r.strError.isEmpty()) break;
        if (setGroupIds.contains(g.nId)) { r.Fail(strWhere, QStringLiteral("group id %1 is used twice").arg(g.nId)); break; }
        setGroupIds.insert(g.nId);
        data.lstGroups.append(g);
    }

    r.Array(root, "cameras", QStringLiteral("site"), &arr);
    QSet<int> setCameraIds;
    // Taken once before the loop, so that all such tags of one load count back from the same
    // instant.
    const qint64 nNow = QDateTime::currentSecsSinceEpoch();   // for tags given by "ago"
    for (int i = 0; i < arr.size() && r.strError.isEmpty(); ++i) {
        const QString strWhere = QStringLiteral("cameras[%1]").arg(i);
        QJsonObject o;
        if (!r.Object(arr.at(i), strWhere, &o)) break;
        SiteCamera cam;
        r.Int(o, "id", strWhere, &cam.nId, true, 0);
        r.String(o, "guid", strWhere, &cam.strGuid, true);
        r.String(o, "name", strWhere, &cam.strName, true);
        r.Int(o, "channel", strWhere, &cam.nChannel, false, 1, 4096);
        r.Bool(o, "online", strWhere, &cam.bOnline);
        r.String(o, "device", strWhere, &cam.strDeviceGuid, false);
        r.Int(o, "width", strWhere, &cam.nWidth, false, 16, 8192);
        r.Int(o, "height", strWhere, &cam.nHeight, false, 16, 8192);
        r.Int(o, "fps", strWhere, &cam.nFps, false, 1, 120);
        // Absent: the door of the camera's reader; -1: no linked door.
        bool bLinkedDoorGiven = o.contains(QLatin1String("linkedDoor")) && !o.value(QLatin1String("linkedDoor")).isNull();
        r.Int(o, "linkedDoor", strWhere, &cam.nLinkedDoorId, false, -1);
        r.String(o, "channelGuid", strWhere, &cam.strChannelGuid, false);
        r.String(o, "pluginId", strWhere, &cam.strPluginId, false);
        r.Int(o, "deviceType", strWhere, &cam.nDeviceType, false);
        r.Int(o, "deviceCategory", strWhere, &cam.nDeviceCategory, false);
        // Has to be read before CameraPtz runs, which derives the PTZ device kind from it.
        r.Int(o, "kind", strWhere, &cam.nKind, false);
        r.Int(o, "ipTalk", strWhere, &cam.nIpTalk, false);
        r.Bool(o, "talkSupport", strWhere, &cam.bTalkSupport);
        r.Int(o, "talkChannels", strWhere, &cam.nTalkChannelCount, false, 0, 64);
        r.Bool(o, "zeroChannel", strWhere, &cam.bZeroChannel);
        r.Bool(o, "eagle", strWhere, &cam.bEagle);
        r.Transcoder(o, strWhere, &cam.nTranscoderId);
        r.Rights(o, strWhere, &cam.mapRights);
        QJsonArray outages;
        r.Array(o, "outages", strWhere, &outages);
        for (int k = 0; k < outages.size() && r.strError.isEmpty(); ++k) {
            const QString strOutageWhere = strWhere + QStringLiteral(".outages[%1]").arg(k);
            QJsonObject oo;
            if (!r.Object(outages.at(k), strOutageWhere, &oo)) break;
            SiteOutage outage;
            r.Int(oo, "at", strOutageWhere, &outage.nOffsetMs, true, 0);
            r.Int(oo, "every", strOutageWhere, &outage.nRepeatMs, false, 0);
            r.Int(oo, "for", strOutageWhere, &outage.nDurationMs, true, 1);
            r.Int(oo, "module", strOutageWhere, &outage.nErrorModule, false);
            r.Int(oo, "code", strOutageWhere, &outage.nErrorCode, false);
            // Compared only after a clean read, as a failed value would leave a default in the
            // comparison. The result can be ignored because Recurring records its own error.
            if (r.strError.isEmpty()) r.Recurring(strOutageWhere, outage.nRepeatMs, outage.nDurationMs);
            cam.lstOutages.append(outage);
        }
        // The three larger blocks run after the plain keys because they use some of them:
        // CameraPtz needs the kind and CameraPlayback the eagle flag. Each is skipped once an
        // error is recorded.
        if (r.strError.isEmpty()) r.CameraLiveTools(o, strWhere, &cam);
        if (r.strError.isEmpty()) r.CameraPtz(o, strWhere, &cam);
        if (r.strError.isEmpty()) r.CameraPlayback(o, strWhere, nNow, &cam);
        if (!r.strError.isEmpty() || !uniqueGuid(cam.strGuid, strWhere)) break;
        // Falls back to the camera's own GUID. A channel GUID is not entered in setGuids, so this
        // does not count as a duplicate.
        if (cam.strChannelGuid.isEmpty()) {
            cam.strChannelGuid = cam.strGuid;
        }
        // Takes the first reader, in file order, that names this camera: if the reader on door 12
        // has "camera": 5, camera 5 is linked to door 12. With no such reader the result is -1.
        // This works because all readers were collected with the controllers.
        if (!bLinkedDoorGiven) {
            const auto it = std::find_if(data.lstReaders.cbegin(), data.lstReaders.cend(),
                [&cam](const SiteReader& reader) { return reader.nCameraId == cam.nId; });
            cam.nLinkedDoorId = it == data.lstReaders.cend() ? -1 : it->nDoorId;
        } else if (cam.nLinkedDoorId != -1 && !setDoorIds.contains(cam.nLinkedDoorId)) {
            r.Fail(strWhere, QStringLiteral("linked door %1 is not a door of the site").arg(cam.nLinkedDoorId));
            break;
        }
        if (setCameraIds.contains(cam.nId)) { r.Fail(strWhere, QStringLiteral("camera id %1 is used twice").arg(cam.nId)); break; }
        setCameraIds.insert(cam.nId);
        data.lstCameras.append(cam);
    }
    // Settles the camera references that could not be checked while the controllers were read.
    // Negative ids mean no camera and are skipped.
    for (const SiteReader& reader : data.lstReaders) {
        if (reader.nCameraId >= 0 && !setCameraIds.contains(reader.nCameraId) && r.strError.isEmpty()) {
            r.Fail(QStringLiteral("reader %1").arg(reader.strGuid), QStringLiteral("camera %1 is not a camera of the site").arg(reader.nCameraId));
        }
    }
    // The same late check for alarm inputs, which are also read before the cameras.
    for (const SiteAlarmInput& input : data.lstAlarmInputs) {
        if (input.nCameraId >= 0 && !setCameraIds.contains(input.nCameraId) && r.strError.isEmpty()) {
            r.Fail(QStringLiteral("alarm input %1").arg(input.strGuid), QStringLiteral("camera %1 is not a camera of the site").arg(input.nCameraId));
        }
    }
    for (const SiteCamera& cam : data.lstCameras) {
        // An empty device GUID means the camera belongs to no controller. Any other must match a
        // controller's GUID exactly; the GUID of a door or reader will not do.
        if (!cam.strDeviceGuid.isEmpty() && r.strError.isEmpty()) {
            const bool bKnown = std::any_of(data.lstControllers.cbegin(), data.lstControllers.cend(),
                [&cam](const SiteController& c) { return c.strGuid == cam.strDeviceGuid; });
            if (!bKnown) {
                r.Fail(QStringLiteral("camera %1").arg(cam.nId), QStringLiteral("device %1 is not a controller of the site").arg(cam.strDeviceGuid));
            }
        }
    }

    r.Array(root, "people", QStringLiteral("site"), &arr);
    QSet<QString> setCards;
    QSet<int> setPersonIds;
    for (int i = 0; i < arr.size() && r.strError.isEmpty(); ++i) {
        const QString strWhere = QStringLiteral("people[%1]").arg(i);
        QJsonObject o;
        if (!r.Object(arr.at(i), strWhere, &o)) break;
        SitePerson p;
        // The default id is the position counted from 1, and an explicit "id" replaces it. Both
        // share one number range: if the first person has "id": 2 and the second gives none, the
        // second also gets 2 and the file is refused.
        p.nId = i + 1;
        r.Int(o, "id", strWhere, &p.nId, false, 0);
        r.String(o, "name", strWhere, &p.strName, true);
        r.String(o, "card", strWhere, &p.strCardNo, true);
        r.String(o, "organization", strWhere, &p.strOrganization, false);
        r.String(o, "employeeNo", strWhere, &p.strEmployeeNo, false);
        r.String(o, "photoColor", strWhere, &p.strPhotoColor, false);
        r.String(o, "idCard", strWhere, &p.strIdCardNo, false);
        r.String(o, "idCardAddress", strWhere, &p.strIdCardAddress, false);
        r.String(o, "gender", strWhere, &p.strGender, false);
        r.String(o, "nation", strWhere, &p.strNation, false);
        r.String(o, "birth", strWhere, &p.strBirth, false);
        r.String(o, "cardIdentifier", strWhere, &p.strCardIdentifier, false);
        r.String(o, "idCardAuthority", strWhere, &p.strIdCardAuthority, false);
        r.String(o, "idCardValidFrom", strWhere, &p.strIdCardValidFrom, false);
        r.String(o, "idCardValidTo", strWhere, &p.strIdCardValidTo, false);
        r.String(o, "phone", strWhere, &p.strPhone, false);
        r.String(o, "email", strWhere, &p.strEmail, false);
        r.String(o, "address", strWhere, &p.strAddress, false);
        if (!r.strError.isEmpty()) break;
        // An empty card number is a value like any other here, so at most one person can have one.
        if (setCards.contains(p.strCardNo)) { r.Fail(strWhere, QStringLiteral("card %1 is used twice").arg(p.strCardNo)); break; }
        if (setPersonIds.contains(p.nId)) { r.Fail(strWhere, QStringLiteral("person id %1 is used twice").arg(p.nId)); break; }
        setCards.insert(p.strCardNo);
        setPersonIds.insert(p.nId);
        data.lstPeople.append(p);
    }

    r.Array(root, "timeline", QStringLiteral("site"), &arr);
    QSet<QString> setReaders;
    // Gathers the GUIDs once, so that checking each event is a lookup and not a walk through the
    // readers.
    for (const SiteReader& reader : data.lstReaders) setReaders.insert(reader.strGuid);
    for (int i = 0; i < arr.size() && r.strError.isEmpty(); ++i) {
        const QString strWhere = QStringLiteral("timeline[%1]").arg(i);
        QJsonObject o;
        if (!r.Object(arr.at(i), strWhere, &o)) break;
        SiteTimelineEvent e;
        r.Int(o, "at", strWhere, &e.nOffsetMs, true, 0);
        r.Int(o, "every", strWhere, &e.nRepeatMs, false, 0);
        r.String(o, "reader", strWhere, &e.strReaderGuid, true);
        // The card is not compared with the cards of the people section, so an event may present a
        // card that nobody on the site holds. The reader, in contrast, must exist.
        r.String(o, "card", strWhere, &e.strCardNo, false);
        r.Bool(o, "idCard", strWhere, &e.bIdCard);
        // A number text such as "0x30902"; absent, null or "" for the default code.
        const QJsonValue vCode = o.value(QLatin1String("eventCode"));
        if (!vCode.isUndefined() && !vCode.isNull() && vCode != QJsonValue(QString())) {
            // Base 0 lets the prefix choose the number system: "0x30902" is read as hexadecimal
            // and gives 198914, while "198914" gives the same in decimal. A leading zero means
            // octal, so "010" is 8. A bare JSON number is refused, as the code must be a text.
            bool bOk = false;
            // A value that is no text reads as "", which is no number either.
            const int nCode = vCode.toString().toInt(&bOk, 0);
            if (!bOk) { r.Fail(strWhere, QStringLiteral("\"eventCode\" must be a number text such as \"0x30902\", not %1").arg(Describe(vCode))); break; }
            e.nEventCode = nCode;
        }
        if (!r.strError.isEmpty()) break;
        if (!setReaders.contains(e.strReaderGuid)) { r.Fail(strWhere, QStringLiteral("reader %1 is not a reader of the site").arg(e.strReaderGuid)); break; }
        // A repeat of 0 means the event happens once and is allowed; otherwise 100 is the shortest
        // period, so 99 is refused.
        if (e.nRepeatMs != 0 && e.nRepeatMs < 100) { r.Fail(strWhere, QStringLiteral("\"every\" must be at least 100 ms")); break; }
        data.lstTimeline.append(e);
    }

    r.Array(root, "cameraAlarms", QStringLiteral("site"), &arr);
    // Uses the camera ids gathered above, so this section can't be moved in front of the cameras.
    for (int i = 0; i < arr.size() && r.strError.isEmpty(); ++i) {
        const QString strWhere = QStringLiteral("cameraAlarms[%1]").arg(i);
        QJsonObject o;
        if (!r.Object(arr.at(i), strWhere, &o)) break;
        SiteCameraAlarm alarm;
        r.Int(o, "camera", strWhere, &alarm.nCameraId, true, 0);
        r.Int(o, "type", strWhere, &alarm.nAlarmType, false, 0);
        r.String(o, "name", strWhere, &alarm.strName, false);
        r.Int(o, "at", strWhere, &alarm.nOffsetMs, true, 0);
        r.Int(o, "every", strWhere, &alarm.nRepeatMs, false, 0);
        r.Int(o, "for", strWhere, &alarm.nDurationMs, true, 1);
        // Recurring is reached only after a clean read. An alarm with "every" 10000 and "for"
        // 10000 is refused, while "for" 9999 passes.
        if (!r.strError.isEmpty() || !r.Recurring(strWhere, alarm.nRepeatMs, alarm.nDurationMs)) break;
        if (!setCameraIds.contains(alarm.nCameraId)) { r.Fail(strWhere, QStringLiteral("camera %1 is not a camera of the site").arg(alarm.nCameraId)); break; }
        data.lstCameraAlarms.append(alarm);
    }

    // The single exit for errors recorded by the sections above. It stands before the copy to
    // pData, so a caller keeps its old site when a new one is refused.
    if (!r.strError.isEmpty()) {
        if (pError) {
            *pError = r.strError;
        }
        return false;
    }
    *pData = data;
    return true;
}

// Reads the whole file and passes it to LoadFromJson, so the rules for pData and a null pError are
// the same. Errors name the path as well, since the messages from LoadFromJson speak only of
// places inside the document.
bool CSiteLoader::LoadFromFile(const QString& strPath, SiteData* pData, QString* pError)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (pError) {
            *pError = QStringLiteral("cannot read site file %1: %2").arg(strPath, file.errorString());
        }
        return false;
    }
    // A site file is small; refuse anything absurd rather than read it.
    if (file.size() > 16 * 1024 * 1024) {
        if (pError) {
            *pError = QStringLiteral("site file %1 is larger than 16 MB").arg(strPath);
        }
        return false;
    }
    // A local text receives the message even when the caller passed no pError, and lets the path
    // be put in front of it, as in: site.json: cameras[0]: "id" is missing.
    QString strError;
    if (!LoadFromJson(file.readAll(), pData, &strError)) {
        if (pError) {
            *pError = strPath + QStringLiteral(": ") + strError;
        }
        return false;
    }
    return true;
}

// Loads the site compiled into the program as a Qt resource. It has no way to report failure to
// the caller: a resource that can't be opened or does not pass ends the process, so a returned
// site has passed the same checks as one from a file. Any stricter rule in LoadFromJson must
// therefore be met by the embedded JSON too.
SiteData CSiteLoader::DefaultSite()
{
    QFile file(QStringLiteral(":/sim/default-site.json"));
    SiteData data;
    QString strError;
    // The open is tried first and a failure skips the parsing. In that case strError is still
    // empty, so a fatal message that ends after the colon points to the resource itself and not to
    // its contents.
    if (!file.open(QIODevice::ReadOnly) || !LoadFromJson(file.readAll(), &data, &strError)) {
        qFatal("embedded default site is broken: %s", qPrintable(strError));
    }
    return data;
}

} // namespace sim
