#pragma once
// Texts of the simulated site for tests of a local code page other than
// UTF-8: the host hands every name to the module in the local code page, so
// names that only that code page can carry show whether the module decodes
// them (and encodes its own texts) through the toolkit.
//
//   QVERIFY(m_host.SetLocalCodePage("GB18030"));
//   sim::SiteData site = sim::CSite::Instance().Data();
//   TestSupport::ChineseNames(site);
//   sim::CSite::Instance().Load(site);
#include <QString>

#include <sim/Site.h>

namespace TestSupport {

// The default site with its names in Chinese, for a local code page other
// than UTF-8: the main building controller and its first reader, and the
// holders of cards 10000001 and 10000004 (an ID card).
inline void ChineseNames(sim::SiteData& site)
{
    for (sim::SiteController& c : site.lstControllers) {
        if (c.strGuid == QLatin1String("7C1E0A52-0001-4B8F-9D11-0000000000A1")) c.strName = QString::fromUtf8("主楼控制器");
    }
    for (sim::SiteReader& r : site.lstReaders) {
        if (r.strGuid == QLatin1String("MB-RDR-01")) r.strName = QString::fromUtf8("正门读卡器");
    }
    for (sim::SitePerson& p : site.lstPeople) {
        if (p.strCardNo == QLatin1String("10000001")) {
            p.strName = QString::fromUtf8("张伟");
            p.strOrganization = QString::fromUtf8("研发部");
            p.strCardIdentifier = QString::fromUtf8("员工卡");
        } else if (p.strCardNo == QLatin1String("10000004")) {
            p.strName = QString::fromUtf8("王芳");
            p.strIdCardAddress = QString::fromUtf8("港城海港街13号");
        }
    }
}

} // namespace TestSupport
