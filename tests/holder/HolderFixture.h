#pragma once
// Shared set-up of the holder view tests: the default site behind the
// simulated device manager, the pictures the site serves, and the log lines
// of errors.
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStringList>

#include <Corvane/Log.h>
#include <HostResources.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <sim/PictureAddress.h>
#include <sim/PictureFactory.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/AcquireLedger.h>
#include <sim/host/SimDeviceManager.h>

#include "common/PluginContext.h"

namespace HolderFixture {

const QString kMainGuid = QStringLiteral("7C1E0A52-0001-4B8F-9D11-0000000000A1");
const QString kReader = QStringLiteral("MB-RDR-01");
const QString kPersonel = QStringLiteral(":/VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/");
const qint64 kSwipeTime = 1700000000;

inline QString Capture(quint32 nAlarmId)
{
    return sim::CPictureAddress::Capture(kReader, nAlarmId, kSwipeTime);
}

inline QImage Decoded(const QImage& image)
{
    QImage decoded;
    decoded.loadFromData(sim::CPictureFactory::ToJpeg(image));
    return decoded;
}

// The picture the controller serves for a capture address, as the views decode it.
inline QImage CaptureImage(quint32 nAlarmId)
{
    sim::SiteReader reader;
    sim::CSite::Instance().FindReader(kReader, &reader);
    return Decoded(sim::CPictureFactory::CaptureImage(reader, nAlarmId, kSwipeTime));
}

// The registered photo of the holder of a card, as the views decode it.
inline QImage PhotoImage(const QString& strCardNo)
{
    sim::SitePerson person;
    sim::CSite::Instance().FindPersonByCard(strCardNo, &person);
    return Decoded(sim::CPictureFactory::PhotoImage(person));
}

inline QImage Placeholder(const char* szFile)
{
    return QPixmap(kPersonel + QLatin1String(szFile)).toImage();
}

inline QImage Shown(const QLabel* pLabel)
{
    return pLabel->pixmap(Qt::ReturnByValue).toImage();
}

// The label shows the picture stretched to the label's size.
inline bool ShowsStretched(const QLabel* pLabel, const QImage& source)
{
    const QImage shown = Shown(pLabel);
    return shown.size() == pLabel->size()
        && shown == QPixmap::fromImage(source).scaled(pLabel->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation).toImage();
}

class CFixture
{
public:
    void InitTestCase()
    {
        InitHostResources();
        Corvane::details::CLog::SetCaptureSink([this](const Corvane::LogLine& line) {
            if (line.nLevel == 3) m_lstErrors << QString::fromStdString(line.strMessage);
        });
    }
    void CleanupTestCase()
    {
        Corvane::details::CLog::SetCaptureSink(nullptr);
        StatusMonitorPlugin::CPluginContext::Instance()->SetDeviceManager(nullptr);
    }
    void Init()
    {
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
        StatusMonitorPlugin::CPluginContext::Instance()->SetDeviceManager(&m_manager);
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
        sim::CAcquireLedger::Instance().Reset();
        m_lstErrors.clear();
    }
    // Every device object a view took went back to the manager.
    QString Imbalance() const { return sim::CAcquireLedger::Instance().Imbalance(); }

    QStringList m_lstErrors;

private:
    sim::CSimDeviceManager m_manager;
};

} // namespace HolderFixture
