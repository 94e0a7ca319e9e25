// The demo's tag search for a playback pane: the instant controller gets a
// tag search controller, and each record search that found files is followed
// by a search of those files' tags for the same camera; a tag inserted then
// takes its place in the list the tag search holds. A record search that
// found nothing searches no tags; either side may go first.
#include <memory>
#include <vector>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <HostResources.h>
#include <Replix/PlaybackFile.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/AppPaths.h>
#include <ViewBroker/PublicClientController.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <vantreldesk/ICamera.h>

#include "PaneLabelSearch.h"
#include "controller/playback/InstantPlaybackController.h"
#include "controller/playback/SearchLabelFileController.h"

using VantrelPlayWindow::CInstantPlaybackController;
using VantrelPlayWindow::CSearchLabelFileController;

namespace {

const int kEntrance = 101;   // tagged "Delivery at the entrance" 1800 s ago

vantreldesk::ICamera* Camera(int nId)
{
    return CObjectSingleton<CPublicClientController>::Instance()->CameraObject(nId);
}

QStringList TagNames(CSearchLabelFileController& labels)
{
    std::vector<Replix::CPlaybackFile*> vecTags;
    labels.GetFiles(vecTags);
    QStringList lst;
    for (const Replix::CPlaybackFile* p : vecTags) {
        lst << QString::fromStdString(p->GetFileName());
    }
    return lst;
}

} // namespace

class tst_PaneLabelSearch : public QObject
{
    Q_OBJECT
    QTemporaryDir m_settings;
    std::unique_ptr<QWidget> m_pWindow;

private slots:
    void initTestCase()
    {
        InitHostResources();
        VantrelGUIToolkit::SetSettingsFolder(m_settings.path());
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
    }
    void init()
    {
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
        m_pWindow.reset(new QWidget);
        m_pWindow->resize(352, 288);
        m_pWindow->show();
    }
    void cleanup() { m_pWindow.reset(); }

    void searchesTheFoundFilesTagsAfterEachRecordSearch()
    {
        CInstantPlaybackController controller(nullptr, nullptr);
        CPaneLabelSearch labelSearch(&controller);
        CSearchLabelFileController* pLabels = labelSearch.LabelSearch();
        QCOMPARE(controller.GetSearchLabelFileController(), pLabels);
        QSignalSpy tagsFound(pLabels, &CSearchLabelFileController::SignalSearchFileSucc);

        const time_t tmTag = QDateTime::currentSecsSinceEpoch() - 1800;
        QVERIFY(controller.StartInstantPlayback(m_pWindow.get(), Camera(kEntrance), tmTag - 60, tmTag + 60,
                                                tmTag - 60));
        QVERIFY(tagsFound.wait(8000));
        QCOMPARE(labelSearch.SearchCount(), 1);
        std::vector<Replix::CPlaybackFile*> vecRecords;
        QVERIFY(controller.GetFiles(vecRecords));
        const StandIn::JournalEntry search = StandIn::Journal::Instance().Last("CSearchLabelFile::SearchLabelFiles");
        QCOMPARE(search.mapArgs.value("cameraId").toInt(), kEntrance);
        QCOMPARE(search.mapArgs.value("files").toInt(), static_cast<int>(vecRecords.size()));
        QCOMPARE(search.mapArgs.value("name").toString(), QString());
        QCOMPARE(TagNames(*pLabels), QStringList({"Delivery at the entrance"}));

        // A quick tag after the site's one goes in behind it, at once.
        QVERIFY(QTest::qWaitFor([&]() { return controller.IsInstantPlaybacking(); }, 8000));
        QCOMPARE(pLabels->InsertLabelFile(tmTag + 30, controller.GetStreamHandle(), std::string()), 1u);
        QCOMPARE(TagNames(*pLabels).size(), 2);

        // The next record search is followed by its own tag search.
        QVERIFY(controller.StartInstantPlayback(m_pWindow.get(), Camera(kEntrance), tmTag - 7200, tmTag - 7000,
                                                tmTag - 7200));
        QVERIFY(tagsFound.wait(8000));
        QCOMPARE(labelSearch.SearchCount(), 2);
        QCOMPARE(TagNames(*pLabels), QStringList());
    }

    void noFilesNoTagSearch()
    {
        CInstantPlaybackController controller(nullptr, nullptr);
        CPaneLabelSearch labelSearch(&controller);
        QSignalSpy recordsFound(&controller, &CInstantPlaybackController::SignalSearchFileSucc);
        QSignalSpy failed(&controller, &CInstantPlaybackController::SignalSearchCameraFileFailed);
        // The site records a month back: nothing two months ago.
        const time_t tmOld = QDateTime::currentSecsSinceEpoch() - 60 * 86400;
        controller.StartInstantPlayback(m_pWindow.get(), Camera(kEntrance), tmOld, tmOld + 60, tmOld);
        QVERIFY(QTest::qWaitFor([&]() { return !recordsFound.isEmpty() || !failed.isEmpty(); }, 8000));
        QTest::qWait(100);
        QCOMPARE(labelSearch.SearchCount(), 0);
        QCOMPARE(StandIn::Journal::Instance().Count("CSearchLabelFile::SearchLabelFiles"), 0);
    }

    void eitherSideMayGoFirst()
    {
        {
            CInstantPlaybackController controller(nullptr, nullptr);
            {
                CPaneLabelSearch labelSearch(&controller);
            }
            QVERIFY(controller.GetSearchLabelFileController() == nullptr);
        }
        auto* pController = new CInstantPlaybackController(nullptr, nullptr);
        CPaneLabelSearch labelSearch(pController);
        delete pController;
        CPaneLabelSearch none(nullptr);
        QVERIFY(none.LabelSearch() != nullptr);
    }
};

QTEST_MAIN(tst_PaneLabelSearch)
#include "tst_PaneLabelSearch.moc"
