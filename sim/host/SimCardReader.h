/*
 * Declares a reader that stores nothing but its GUID, so its name, device and links are looked up
 * at each call.
 */
#pragma once
#include <QString>

#include <vantreldesk/ICardReader.h>

namespace sim {

// A card reader of the simulated host.
class CSimCardReader : public vantreldesk::ICardReader
{
public:
    explicit CSimCardReader(const QString& strGuid);
    // Use this rather than the constructor, which does not check that the site has the GUID.
    static CSimCardReader* Create(const QString& strGuid);

    std::string GetCardReaderGUID() const override { return m_strGuid.toStdString(); }
    std::string GetCardReaderName() const override;
    std::string GetDeviceGUID() const override;
    bool HasEventLinkage() const override;
    bool GetEventLinkage(vantreldesk::Event::EventType enumEvent, vantreldesk::EventLinkageStruct& struLinkage) const override;

private:
    QString m_strGuid;
};

} // namespace sim
