// The demo host's side of the door page's card log, with the built plug-in
// loaded in the test's process as the host loads it: the host answers a
// request for its event management frame (also the card log's "Video Link")
// with one notice each, and --card-video's operator has the card log follow
// the swipes with its video tab, which plays the camera of the swipe's
// reader from 45 s before the swipe to 15 s after it.
#include <QAbstractButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include <Corvane/FileUtil.h>
#include <StandIn/Journal.h>
#include <ViewBroker/InformationMgr.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/swipes/SimSwipeEmitter.h>

#include "CardLogOperator.h"
#include "DemoHost.h"
#include "HostEventManagement.h"
#include "HostResources.h"
#include "TestEnv.h"

namespace {

const QString kNotice = QStringLiteral("CInformationMgr::ShowInformationAtScreenRightBottom");

int NoticesOf(const QString& strText)
{
    int nCount = 0;
    for (const StandIn::JournalEntry& entry : StandIn::Journal::Instance().Entries(kNotice)) {
        if (entry.mapArgs.value(QStringLiteral("text")).toString() == strText) {
            ++nCount;
        }
    }
    return nCount;
}

// The record searches of a camera, as (from, to).
QList<QPair<qint64, qint64>> SearchesOf(int nCameraId)
{
    QList<QPair<qint64, qint64>> lst;
    for (const StandIn::JournalEntry& entry :
         StandIn::Journal::Instance().Entries(QStringLiteral("CSearchFileCamera::SearchRecordFiles"))) {
        if (entry.mapArgs.value(QStringLiteral("cameraId")).toInt() == nCameraId) {
            lst.append(qMakePair(entry.mapArgs.value(QStringLiteral("from")).toLongLong(),
                                 entry.mapArgs.value(QStringLiteral("to")).toLongLong()));
        }
    }
    return lst;
}

} // namespace

class tst_DemoCardLog : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_pExeDir;
    std::unique_ptr<CDemoHost> m_pHost;
    std::unique_ptr<QWidget> m_pWindow;

    QWidget* Page() const { return m_pHost->GetPageWidget(); }

    // The page's own widget of a name (the details window has namesakes).
    template <typename T>
    T* PageChild(const char* szName) const
    {
        for (T* p : Page()->findChildren<T*>(QLatin1String(szName))) {
            if (p->window() == Page()->window()) {
                return p;
            }
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        InitHostResources();
        // The host's database check writes into the executable's folder.
        m_pExeDir.reset(new QTemporaryDir);
        Corvane::FileUtil::SetCurExeDirForTesting(m_pExeDir->path().toStdString());
    }

    void init()
    {
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
        StandIn::Journal::Instance().Clear();
        m_pHost.reset(new CDemoHost);
        QString strError;
        QVERIFY2(m_pHost->Load(TestEnv::PluginPath(), &strError), qPrintable(strError));
        QVERIFY2(m_pHost->Start(&strError), qPrintable(strError));
        m_pWindow.reset(new QWidget);
        (new QVBoxLayout(m_pWindow.get()))->addWidget(Page());
        m_pWindow->resize(1440, 900);
        m_pWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_pWindow.get()));
    }

    void cleanup()
    {
        // The plug-in deletes its page while the page is in the window, as
        // the demo host releases it: a video that played stops on the way.
        m_pHost.reset();
        m_pWindow.reset();
        QCoreApplication::processEvents();
    }

    void eachRequestGivesOneNotice()
    {
        CPublicClientController* pController = CObjectSingleton<CPublicClientController>::Instance();
        emit pController->SignalShowEventManagementFrame();
        QCOMPARE(NoticesOf(CHostEventManagement::NoticeText()), 1);
        emit pController->SignalShowEventManagementFrame();
        QCOMPARE(NoticesOf(CHostEventManagement::NoticeText()), 2);
        QCOMPARE(CUiSingleton<ViewBroker::CInformationMgr>::Instance()->GetShownNotices().constLast(),
                 CHostEventManagement::NoticeText());
    }

    void videoLinkReachesTheHost()
    {
        QAbstractButton* pVideoLink = PageChild<QAbstractButton>("m_pBtnVideoLink");
        QVERIFY(pVideoLink);
        pVideoLink->click();
        QCOMPARE(NoticesOf(CHostEventManagement::NoticeText()), 1);
        // Gone with the plug-in: a request after the shutdown has no answer.
        cleanup();
        emit CObjectSingleton<CPublicClientController>::Instance()->SignalShowEventManagementFrame();
        QCOMPARE(NoticesOf(CHostEventManagement::NoticeText()), 1);
    }

    void cardVideoPlaysTheSwipesCamera()
    {
        QString strError;
        QVERIFY2(CCardLogOperator::OpenVideoTab(Page(), &strError), qPrintable(strError));
        QTabWidget* pTabs = CCardLogOperator::FindTabWidget(Page());
        QCOMPARE(pTabs->currentWidget()->objectName(), QLatin1String(CCardLogOperator::kVideoTabName));
        QVERIFY(PageChild<QAbstractButton>(CCardLogOperator::kAutoSelectName)->isChecked());

        // Ten minutes ago, so the camera recorded the whole span.
        const qint64 tSwipe = QDateTime::currentSecsSinceEpoch() - 600;
        sim::CSimSwipeEmitter emitter;
        sim::SimSwipe swipe;
        swipe.strReaderGuid = QStringLiteral("MB-RDR-01");   // linked to camera 101
        swipe.strCardNo = QStringLiteral("10000001");
        swipe.tSwipe = tSwipe;
        QVERIFY(emitter.Swipe(swipe) != sim::CSimSwipeEmitter::kNoAlarm);
        QTRY_VERIFY_WITH_TIMEOUT(SearchesOf(101).contains(qMakePair(tSwipe - 45, tSwipe + 15)), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            [tSwipe]() {
                for (const StandIn::JournalEntry& entry :
                     StandIn::Journal::Instance().Entries(QStringLiteral("CBasePlayback::StartSequencePlayback"))) {
                    if (entry.mapArgs.value(QStringLiteral("start")).toLongLong() == tSwipe - 45) return true;
                }
                return false;
            }(),
            10000);
    }

    void cardVideoNeedsACardLog()
    {
        QWidget empty;
        QString strError;
        QVERIFY(!CCardLogOperator::OpenVideoTab(&empty, &strError));
        QVERIFY(strError.contains(QLatin1String(CCardLogOperator::kTabWidgetName)));
        QVERIFY(!CCardLogOperator::OpenVideoTab(nullptr, &strError));
    }
};

QTEST_MAIN(tst_DemoCardLog)
#include "tst_DemoCardLog.moc"
