/*
 * Owns the three simulated managers and lends them out as plain interface pointers, which are
 * valid only while this object lives.
 */
#include "HostServices.h"

#include <sim/host/SimConfigManager.h>
#include <sim/host/SimDeviceManager.h>
#include <sim/host/SimGroupManager.h>

CHostServices::CHostServices()
    : m_pDeviceManager(new sim::CSimDeviceManager())
    , m_pGroupManager(new sim::CSimGroupManager())
    , m_pConfigManager(new sim::CSimConfigManager())
{
}

// Defined here because deleting the managers needs their complete types.
CHostServices::~CHostServices() = default;

vantreldesk::IAbstractMorvDeviceManager* CHostServices::GetDeviceManager() const { return m_pDeviceManager.get(); }
vantreldesk::IAbstractGroupManager* CHostServices::GetGroupManager() const { return m_pGroupManager.get(); }
vantreldesk::IAbstractConfigManager* CHostServices::GetConfigManager() const { return m_pConfigManager.get(); }
