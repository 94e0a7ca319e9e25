/*
 * Answers questions about a door by looking its id up in the site on each call; the object itself
 * holds only the id. If the door has left the site since the object was made, the getters give
 * empty strings and number 0 instead of old data. The two linkage calls also accept a scripted
 * answer and write a journal entry, which the plain getters do not.
 */
#include "SimDoor.h"

#include <StandIn/Journal.h>
#include <StandIn/Script.h>

#include "LocalText.h"
#include "sim/Site.h"

namespace sim {

CSimDoor::CSimDoor(int nDoorId) : m_nDoorId(nDoorId) {}

CSimDoor* CSimDoor::Create(int nDoorId)
{
    return CSite::Instance().FindDoor(nDoorId, nullptr) ? new CSimDoor(nDoorId) : nullptr;
}

std::string CSimDoor::GetDoorGUID() const
{
    SiteDoor d;
    return CSite::Instance().FindDoor(m_nDoorId, &d) ? d.strGuid.toStdString() : std::string();
}

std::string CSimDoor::GetDeviceGUID() const
{
    SiteDoor d;
    return CSite::Instance().FindDoor(m_nDoorId, &d) ? d.strControllerGuid.toStdString() : std::string();
}

std::string CSimDoor::GetDoorName() const
{
    SiteDoor d;
    return CSite::Instance().FindDoor(m_nDoorId, &d) ? ToLocal(d.strName) : std::string();
}

std::string CSimDoor::GetDoorLabel() const
{
    SiteDoor d;
    return CSite::Instance().FindDoor(m_nDoorId, &d) ? ToLocal(d.strLabel) : std::string();
}

int CSimDoor::GetDoorNo() const
{
    SiteDoor d;
    return CSite::Instance().FindDoor(m_nDoorId, &d) ? d.nNumber : 0;
}

bool CSimDoor::HasEventLinkage() const
{
    static const QString kCall = QStringLiteral("IDoor::HasEventLinkage");
    // The site is not asked: without a script the answer is true for any id, even for a door that
    // has no reader.
    const bool bHas = StandIn::Script::Instance().AnswerOr<bool>(kCall, true);
    StandIn::Journal::Instance().Record("Host", kCall, {{"doorId", m_nDoorId}}, bHas);
    return bHas;
}

// A door links to the camera of its card reader; the map link follows the
// reader's place on a map.
bool CSimDoor::GetEventLinkage(vantreldesk::Event::EventType enumEvent, vantreldesk::EventLinkageStruct& struLinkage) const
{
    static const QString kCall = QStringLiteral("IDoor::GetEventLinkage");
    SiteDoor d;
    bool bOk = CSite::Instance().FindDoor(m_nDoorId, &d);
    // The scripted answer replaces the site's in both directions. On false, struLinkage stays as
    // the caller passed it, and the journal entry below shows those values.
    bOk = StandIn::Script::Instance().AnswerOr<bool>(kCall, bOk);
    if (bOk) {
        SiteReader r;
        struLinkage.bEnable = true;
        // A door without a known reader still succeeds with the linkage enabled; camera id and map
        // link then keep the caller's values.
        if (!d.strReaderGuid.isEmpty() && CSite::Instance().FindReader(d.strReaderGuid, &r)) {
            struLinkage.nCameraID = r.nCameraId;
            // Only -1 means that the reader is on no map, so map id 0 counts as placed.
            struLinkage.bMapLink = r.nMapId != -1;
        }
    }
    StandIn::Journal::Instance().Record("Host", kCall,
        {{"doorId", m_nDoorId}, {"eventType", static_cast<int>(enumEvent)}, {"cameraId", struLinkage.nCameraID},
         {"mapLink", struLinkage.bMapLink}}, bOk);
    return bOk;
}

} // namespace sim
