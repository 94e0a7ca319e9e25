/*
 * Serves a card reader by holding its GUID and looking the rest up in CSite when asked, so a
 * reader gone from the site yields empty texts. The two linkage calls let StandIn::Script replace
 * the answer and then record the outcome in the journal, whether true or false.
 */
#include "SimCardReader.h"

#include <StandIn/Journal.h>
#include <StandIn/Script.h>

#include "LocalText.h"
#include "sim/Site.h"

namespace sim {

CSimCardReader::CSimCardReader(const QString& strGuid) : m_strGuid(strGuid) {}

// Gives null for a GUID the site does not know; otherwise the new object belongs to the caller.
CSimCardReader* CSimCardReader::Create(const QString& strGuid)
{
    return CSite::Instance().FindReader(strGuid, nullptr) ? new CSimCardReader(strGuid) : nullptr;
}

std::string CSimCardReader::GetCardReaderName() const
{
    SiteReader r;
    return CSite::Instance().FindReader(m_strGuid, &r) ? ToLocal(r.strName) : std::string();
}

std::string CSimCardReader::GetDeviceGUID() const
{
    SiteReader r;
    return CSite::Instance().FindReader(m_strGuid, &r) ? r.strControllerGuid.toStdString() : std::string();
}

bool CSimCardReader::HasEventLinkage() const
{
    static const QString kCall = QStringLiteral("ICardReader::HasEventLinkage");
    const bool bHas = StandIn::Script::Instance().AnswerOr<bool>(kCall, true);
    StandIn::Journal::Instance().Record("Host", kCall, {{"guid", m_strGuid}}, bHas);
    return bHas;
}

// The reader's own camera link; the map link when the reader is on a map.
bool CSimCardReader::GetEventLinkage(vantreldesk::Event::EventType enumEvent, vantreldesk::EventLinkageStruct& struLinkage) const
{
    static const QString kCall = QStringLiteral("ICardReader::GetEventLinkage");
    SiteReader r;
    bool bOk = CSite::Instance().FindReader(m_strGuid, &r);
    // The script has the last word: it can refuse a reader the site knows or accept one it lacks.
    bOk = StandIn::Script::Instance().AnswerOr<bool>(kCall, bOk);
    if (bOk) {
        struLinkage.bEnable = true;
        struLinkage.nCameraID = r.nCameraId;
        // Map id -1 means no map, so 0 counts as a map.
        struLinkage.bMapLink = r.nMapId != -1;
    }
    // After a refusal the link is still as the caller passed it, and those values are what gets
    // recorded.
    StandIn::Journal::Instance().Record("Host", kCall,
        {{"guid", m_strGuid}, {"eventType", static_cast<int>(enumEvent)}, {"cameraId", struLinkage.nCameraID},
         {"mapLink", struLinkage.bMapLink}}, bOk);
    return bOk;
}

} // namespace sim
