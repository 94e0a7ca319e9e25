/*
 * Turns the host's alarm events into a lookup of the channels in alarm and passes each accepted
 * change on as a signal. An event enters through OnClientAlarmEvent, is filtered by type, gets a
 * channel key and is added to or removed from one of two maps before the signal goes out. The
 * camera queries read those maps with a key built the same way. The tables at the top steer this
 * by type number, so a new type may need an entry in several of them. The maps have no lock and
 * rely on use from one thread.
 */
#include "StreamPlayWindowAlarmListener.h"

#include <algorithm>
#include <iterator>

#include <VantrelGUIToolkit/Singletons.h>
#include <ViewBroker/ClientAlarmEventPool.h>
#include <ViewBroker/PublicClientController.h>
#include <vantreldesk/ICamera.h>

namespace VantrelPlayWindow {

namespace {

using vantreldesk::Alarm::AlarmType;

// Both ends belong to the range: {2, 3} covers 2 and 3, {6, 6} just 6.
struct TypeRange
{
    int nFirst;
    int nLast;
};

// Every alarm type the listener follows, ascending.
const TypeRange kTrackedTypes[] = {
    {0, 0},           {2, 3},           {6, 6},           {18, 18},         {801, 803},       {901, 901},
    {904, 904},       {1001, 1001},     {1101, 1110},     {1201, 1203},     {100001, 100018}, {100020, 100025},
    {100029, 100042}, {100101, 100104}, {100106, 100113}, {100201, 100202}, {100301, 100303}, {100401, 100407},
    {100409, 100411}, {100501, 100509}, {100700, 100700}, {100801, 100803}, {100901, 100902},
};

// Types whose entries keep no name.
const int kTypeOnlyTypes[] = {18,     100040, 100110, 100503, 100504, 100505, 100506,
                              100700, 100801, 100802, 100803, 100901, 100902};

// Types keyed by the event's linked camera instead of its own channel.
const int kLinkedCameraTypes[] = {0, 802, 803};

// The order in which a camera's named alarms are reported.
const TypeRange kQueryOrder[] = {
    {3, 3},           {2, 2},           {6, 6},           {0, 0},           {801, 803},       {1201, 1203},
    {1101, 1101},     {1001, 1001},     {901, 901},       {904, 904},       {1102, 1102},     {100002, 100003},
    {100005, 100018}, {100020, 100024}, {100041, 100042}, {100025, 100025}, {100029, 100038}, {100201, 100202},
    {100301, 100303}, {100401, 100407}, {100409, 100411}, {100001, 100001}, {100004, 100004}, {100101, 100102},
    {100104, 100104}, {100103, 100103},
};

// The array size is deduced from the argument, so a table can grow without a change here.
template <size_t N>
bool Contains(const int (&arrTypes)[N], int nType)
{
    return std::find(std::begin(arrTypes), std::end(arrTypes), nType) != std::end(arrTypes);
}

} // namespace

CStreamPlayWindowAlarmListener::CStreamPlayWindowAlarmListener() : QObject(nullptr)
{
    // The registered names let these types travel through queued connections, where Qt can look an
    // argument's type up by its name as written in the signature; hence two spellings for the
    // alarm type.
    qRegisterMetaType<vantreldesk::Alarm::AlarmType>("Alarm::AlarmType");
    qRegisterMetaType<vantreldesk::Alarm::AlarmType>("vantreldesk::Alarm::AlarmType");
    qRegisterMetaType<std::string>("std::string");
    qRegisterMetaType<vantreldesk::StrGUID>("vantreldesk::StrGUID");
    RegisterAlarmParamMetaType();
    // An event emitted on this object's thread is handled at once, one from another thread is
    // queued to it, so the slot changes the maps on a single thread.
    connect(VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(),
            &CPublicClientController::SignalClientAlarmEvent, this,
            &CStreamPlayWindowAlarmListener::OnClientAlarmEvent, Qt::AutoConnection);
}

CStreamPlayWindowAlarmListener::~CStreamPlayWindowAlarmListener() = default;

// Scans the ranges one by one. Type 100019, for instance, lies between {100001, 100018} and
// {100020, 100025}, matches nothing and is filtered.
bool CStreamPlayWindowAlarmListener::IsAlarmTypeFiltered(AlarmType enumAlarmType) const
{
    const int nType = static_cast<int>(enumAlarmType);
    for (const TypeRange& range : kTrackedTypes) {
        if (nType >= range.nFirst && nType <= range.nLast) {
            return false;
        }
    }
    return true;
}

bool CStreamPlayWindowAlarmListener::IsSupportAlarmType(const AlarmType& enumAlarmType) const
{
    return !IsAlarmTypeFiltered(enumAlarmType);
}

bool CStreamPlayWindowAlarmListener::IsTypeOnlyAlarm(int nAlarmType)
{
    return Contains(kTypeOnlyTypes, nAlarmType);
}

bool CStreamPlayWindowAlarmListener::IsLinkedCameraAlarm(int nAlarmType)
{
    return Contains(kLinkedCameraTypes, nAlarmType);
}

// pCamera must not be null; the callers test it first. The pair has the same order as a key made
// from an event, so both lead to the same entry.
CStreamPlayWindowAlarmListener::ChannelKey CStreamPlayWindowAlarmListener::CameraKey(
    const vantreldesk::ICamera* pCamera)
{
    return ChannelKey(pCamera->GetChannelGUID(), pCamera->GetPluginID());
}

void CStreamPlayWindowAlarmListener::OnClientAlarmEvent(QObject* pEvent)
{
    const auto* pAlarm = dynamic_cast<const ViewBroker::CClientAlarmEventPool*>(pEvent);
    if (!pAlarm) {
        return;
    }
    if (pAlarm->GetCameraID() == kNoCamera || pAlarm->IsAlarmPulse() || IsAlarmTypeFiltered(pAlarm->GetAlarmType())) {
        return;
    }
    const AlarmType enumAlarmType = pAlarm->GetAlarmType();
    const int nAlarmType = static_cast<int>(enumAlarmType);
    const QString strAlarmName = pAlarm->GetAlarmName();

    // Stays a pair of empty strings when the event names no linked camera or the host finds none
    // for the id.
    ChannelKey keyLinked;
    const unsigned int nLinkCameraId = pAlarm->GetLinkCameraID();
    if (nLinkCameraId != kNoCamera) {
        if (vantreldesk::ICamera* pLinked =
                VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()->GetICameraByID(nLinkCameraId)) {
            keyLinked = CameraKey(pLinked);
        }
    }

    ChannelKey key;
    if (IsLinkedCameraAlarm(nAlarmType)) {
        // Without a linked camera there is no channel to file the alarm under, so it is dropped
        // before a map changes or a signal goes out. Otherwise an event of type 802 from channel
        // A, linked to camera B, is filed under B.
        if (keyLinked.first.empty()) {
            return;
        }
        key = keyLinked;
    } else {
        key = ChannelKey(pAlarm->GetChannelGUID(), pAlarm->GetPluginID());
    }

    const bool bStart = pAlarm->IsAlarmStart();
    if (IsTypeOnlyAlarm(nAlarmType)) {
        auto& mapType = m_mapTypeOnlyAlarms[nAlarmType];
        // Inserting replaces an entry with the same key, so repeated starts leave one entry and a
        // single stop clears it; removing an absent key does nothing.
        if (bStart) {
            mapType.insert(key, enumAlarmType);
        } else {
            mapType.remove(key);
        }
    } else {
        auto& mapType = m_mapNamedAlarms[nAlarmType];
        if (bStart) {
            mapType.insert(key, AlarmParam(enumAlarmType, strAlarmName));
        } else {
            mapType.remove(key);
        }
    }
    // Sent after the map has changed, so a slot that queries the listener sees the new state. The
    // name is passed on even for types whose map keeps none.
    emit SignalUpdateAlarmState(key.first, key.second, enumAlarmType, bStart, strAlarmName);
}

bool CStreamPlayWindowAlarmListener::GetCameraAlarmState(vantreldesk::ICamera* pCamera, QList<QVariant>& lstAlarmParam)
{
    lstAlarmParam.clear();
    // The comparison is unsigned, so an id of -1 equals kNoCamera.
    if (!pCamera || static_cast<unsigned int>(pCamera->GetCameraID()) == kNoCamera) {
        return false;
    }
    const ChannelKey key = CameraKey(pCamera);
    // Follows the report order, not the map's ascending one: with 2, 3 and 801 active the list
    // reads 3, 2, 801. A newly tracked named type has to be entered in kQueryOrder to appear here.
    for (const TypeRange& range : kQueryOrder) {
        for (int nType = range.nFirst; nType <= range.nLast; ++nType) {
            const auto itType = m_mapNamedAlarms.constFind(nType);
            if (itType == m_mapNamedAlarms.constEnd()) {
                continue;
            }
            const auto itEntry = itType->constFind(key);
            if (itEntry != itType->constEnd()) {
                lstAlarmParam.append(QVariant::fromValue(*itEntry));
            }
        }
    }
    return true;
}

bool CStreamPlayWindowAlarmListener::IsCameraAlarmActive(vantreldesk::ICamera* pCamera, AlarmType enumAlarmType)
{
    if (!pCamera || static_cast<unsigned int>(pCamera->GetCameraID()) == kNoCamera ||
        IsAlarmTypeFiltered(enumAlarmType)) {
        return false;
    }
    const ChannelKey key = CameraKey(pCamera);
    const int nType = static_cast<int>(enumAlarmType);
    if (IsTypeOnlyAlarm(nType)) {
        // value() yields an empty map for a type that has had no event, so the answer is false and
        // nothing is inserted.
        return m_mapTypeOnlyAlarms.value(nType).contains(key);
    }
    return m_mapNamedAlarms.value(nType).contains(key);
}

} // namespace VantrelPlayWindow
