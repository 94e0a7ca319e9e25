// The playback library's tags: the site's first tags, the search in given
// files with a name filter, insertion at its index in time order, renaming
// and deleting by index, and that the tags stay with the camera.
#include <QtTest>

#include <mutex>

#include <Replix/SearchLabelFile.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/host/SimCamera.h>

namespace {

class CCodes : public Replix::CSearchObserver
{
public:
    void SearchStateChanged(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lst << param.nCode;
    }
    QList<int> Codes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lst;
    }
private:
    mutable std::mutex m_mutex;
    QList<int> m_lst;
};

constexpr qint64 kBase = 1700000000;   // a record file spans [kBase, kBase + 600)

QStringList Names(const std::vector<Replix::CPlaybackFile*>& vecFiles)
{
    QStringList lst;
    for (const Replix::CPlaybackFile* p : vecFiles) lst << QString::fromStdString(p->GetFileName());
    return lst;
}

} // namespace

class TestLabelSearch : public QObject
{
    Q_OBJECT

    int m_nCamera = 101;

    // Searches the camera's tags in [kBase, kBase + 600) (and a second file
    // when given); the tags found.
    QStringList Search(Replix::CSearchLabelFile& search, const std::string& strName,
                       std::vector<Replix::CPlaybackFile*>* pFound = nullptr)
    {
        sim::CSimCamera camera(m_nCamera);
        Replix::CDVRContinuousFile file(kBase, kBase + 600, "file", 0, 0, false);
        CCodes codes;
        search.RegisterObserver(&codes);
        bool bOk = search.SearchLabelFiles(&camera, {&file}, strName);
        bOk = bOk && QTest::qWaitFor([&] { return codes.Codes().size() == 2; });
        search.SyncUnregisterObserver(&codes);
        if (!bOk || codes.Codes() != QList<int>{0, 3}) return {QStringLiteral("<failed>")};
        std::vector<Replix::CPlaybackFile*> vecFiles;
        search.GetFiles(vecFiles);
        if (pFound) *pFound = vecFiles;
        return Names(vecFiles);
    }

private slots:
    void initTestCase()
    {
        // The tags the device keeps at start: two inside the file, one after it.
        sim::SiteData data = sim::CSiteLoader::DefaultSite();
        for (sim::SiteCamera& camera : data.lstCameras) {
            if (camera.nId == m_nCamera) {
                camera.tags = {{kBase + 500, QStringLiteral("door held")},
                               {kBase + 100, QStringLiteral("door forced")},
                               {kBase + 900, QStringLiteral("outside")}};
            }
        }
        sim::CSite::Instance().Load(data);
    }

    void siteTagsInTheFilesInTimeOrder()
    {
        Replix::CSearchLabelFile search;
        std::vector<Replix::CPlaybackFile*> vecFound;
        QCOMPARE(Search(search, "", &vecFound), (QStringList{"door forced", "door held"}));
        QCOMPARE(vecFound[0]->GetFileKind(), int(Replix::CPlaybackFile::kLabel));
        QCOMPARE(static_cast<qint64>(vecFound[0]->GetFileBegTime()), kBase + 100);
        QCOMPARE(Search(search, "held"), QStringList{"door held"});
        QCOMPARE(Search(search, "nothing like it"), QStringList());
    }

    // Insertion answers the tag's index in the time-ordered list; rename and
    // delete act by index; a new search object of the camera sees the changes.
    void insertRenameDelete()
    {
        Replix::CSearchLabelFile search;
        QCOMPARE(Search(search, ""), (QStringList{"door forced", "door held"}));
        QCOMPARE(search.InsertLabelFile(kBase + 300, -1, "between"), 1u);
        QCOMPARE(search.InsertLabelFile(kBase + 50, -1, "first"), 0u);
        QCOMPARE(search.InsertLabelFile(kBase + 590, -1, ""), 4u);   // a quick tag gets a name of its time
        std::vector<Replix::CPlaybackFile*> vecFiles;
        QVERIFY(search.GetFiles(vecFiles));
        QCOMPARE(Names(vecFiles).mid(0, 4), (QStringList{"first", "door forced", "between", "door held"}));
        QVERIFY(!Names(vecFiles).at(4).isEmpty());

        QVERIFY(search.ModifyLabelFile(2, "renamed"));
        QVERIFY(search.DeleteLabelFiles(0));
        QVERIFY(!search.DeleteLabelFiles(4));            // out of range
        QVERIFY(!search.ModifyLabelFile(99, "x"));

        Replix::CSearchLabelFile other;
        const QStringList lstAgain = Search(other, "");
        QCOMPARE(lstAgain.mid(0, 3), (QStringList{"door forced", "renamed", "door held"}));
        QCOMPARE(lstAgain.size(), 4);
        QCOMPARE(StandIn::Journal::Instance().Last(QStringLiteral("CSearchLabelFile::InsertLabelFile")).vResult.toUInt(), 4u);
    }

    void refusals()
    {
        Replix::CSearchLabelFile search;
        // No camera searched and no playback's stream handle: nowhere to tag.
        QCOMPARE(search.InsertLabelFile(kBase, -1, "x"), Replix::CSearchLabelFile::kInvalidIndex);
        QVERIFY(!search.SearchLabelFiles(nullptr, {}, ""));
        StandIn::Script::Instance().SetAnswer(QStringLiteral("CSearchLabelFile::InsertLabelFile"), false, 1);
        Search(search, "");
        QCOMPARE(search.InsertLabelFile(kBase, -1, "x"), Replix::CSearchLabelFile::kInvalidIndex);
    }
};

QTEST_MAIN(TestLabelSearch)
#include "tst_LabelSearch.moc"
