// The presets tab of the PTZ panel: the table from the device's names, the
// host's names or default names; its bounds (a range past the 300 records,
// a range of 0); Modify's record and command, a multibyte name cut in the
// record only; failures and refusals that leave records, table and names as
// they were; Remove (asked, done, failed) reaching the camera's other panel;
// a cloud camera's Add; calling a preset; the fisheye view's own presets.
#include <cstring>
#include <functional>
#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <Featurix/EventAbility.h>
#include <Featurix/PTZAbility.h>
#include <VantrelGUIToolkit/RegExpValidator.h>
#include <VantrelGUIToolkit/ToolTip.h>
#include <vantreldesk/IPTZState.h>

#include "ModalAnswer.h"
#include "PtzPanelFixture.h"
#include "SimHost.h"
#include "ui/PTZ/InputPresetInfoDlg.h"

using PtzTest::CPanel;

namespace {

const QString kNameExists = QStringLiteral("This preset name already exist.");
const QString kEventCall = QStringLiteral("CInformationMgr::ShowInfoAtRightBottomANDAddEvent");

QString Cell(const CPanel& panel, int iRow, int iColumn)
{
    return panel.Ui()->m_pTreeViewPreset->CellText(iRow, iColumn);
}

int Rows(const CPanel& panel)
{
    return panel.Ui()->m_pTreeViewPreset->rowCount();
}

void SelectRow(const CPanel& panel, int iRow)
{
    panel.Ui()->m_pTreeViewPreset->setCurrentCell(iRow, 1);
}

vantreldesk::IPTZState* PtzState(int nCameraId = 101)
{
    return PtzTest::Camera(nCameraId)->GetPTZState();
}

QString StoredName(int nPreset)
{
    return QString::fromStdString(PtzState()->GetPresetName(nPreset));
}

void StoreName(int nPreset, const QString& strName)
{
    PtzState()->SetPresetName(nPreset, strName.toStdString());
}

// The texts of the host's notices of one kind since nMark.
QStringList NoticesSince(qint64 nMark, const QString& strCall)
{
    QStringList lstOut;
    for (const StandIn::JournalEntry& entry : PtzTest::EntriesSince(nMark, strCall)) {
        lstOut << entry.mapArgs.value("text").toString();
    }
    return lstOut;
}

// The record counts of the device name reads since nMark.
QList<int> NameReadsSince(qint64 nMark)
{
    QList<int> lstOut;
    for (const StandIn::JournalEntry& entry : PtzTest::EntriesSince(nMark, PtzTest::kStreamPrefix + "GetPresetName")) {
        lstOut << entry.mapArgs.value("count").toInt();
    }
    return lstOut;
}

// A device record as the device hands it: number, name bytes (no zero added).
tagWKL_PRESET_NAME DeviceRecord(int nPreset, const QByteArray& baName)
{
    tagWKL_PRESET_NAME record;
    std::memset(&record, 0, sizeof(record));
    record.dwSize = sizeof(record);
    record.wPresetNum = static_cast<uint16_t>(nPreset);
    std::memcpy(record.szPresetName, baName.constData(), static_cast<size_t>(baName.size()));
    return record;
}

// Answers the preset-name dialog with a name and its confirm button; the
// dialog's title and whether it was still open after the confirmation.
struct NameAnswer
{
    explicit NameAnswer(const QString& strName)
        : answer([this, strName](QDialog* pDialog) {
              auto* pDlg = qobject_cast<CInputPresetInfoDlg*>(pDialog);
              QVERIFY(pDlg);
              strTitle = pDlg->windowTitle();
              if (auto* pEdit = pDlg->findChild<QLineEdit*>(QStringLiteral("m_pEditName"))) {
                  strShown = pEdit->text();
                  auto* pValidator = qobject_cast<const VantrelGUIToolkit::CRegExpValidator*>(pEdit->validator());
                  nNameBytes = pValidator ? pValidator->GetMaxBytes() : -1;
              }
              pDlg->SetNameText(strName);
              pDlg->GetConfirmBtn()->click();
              bStayedOpen = pDlg->isVisible();
          })
    {
    }
    QString strTitle;
    QString strShown;      // the name field's text as the dialog came
    int nNameBytes = 0;    // the name field's byte limit
    bool bStayedOpen = false;
    TestSupport::CModalAnswer answer;
};

// The abilities of camera 101 put into the capability cache, so that a panel
// using the cache takes this preset ability as the device's.
void CachePresetAbility(const Featurix::Preset& preset)
{
    vantreldesk::ICamera* pCamera = PtzTest::Camera(101);
    const std::string strA = pCamera->GetDeviceIdentityA();
    const std::string strB = pCamera->GetDeviceIdentityB();
    const int nChannel = pCamera->GetChannelNo();
    Featurix::EventAbility::SaveTrackAbility(Featurix::Track(), strA, strB, nChannel);
    Featurix::PTZAbility::SavePresetAbility(preset, strA, strB, nChannel);
    Featurix::PTZAbility::SavePatrolAbility(Featurix::Patrol(), strA, strB, nChannel);
    Featurix::PTZAbility::SavePatternAbility(Featurix::Pattern(), strA, strB, nChannel);
    Featurix::PTZAbility::SaveRemoveWiperStatusAbility(Featurix::OptElement<std::string>(), strA, strB, nChannel);
}

QByteArray RecordBytes(const CPanel& panel)
{
    return QByteArray(reinterpret_cast<const char*>(panel->GetPresetRecords()),
                      int(sizeof(tagWKL_PRESET_NAME)) * CPTZControlWnd::kPresetRecordCount);
}

// Camera 101 a dome without presets: the device keeps the names of its
// presets 1 to 8, or (host names) the ability gives no preset range and no
// name length; fnMore changes the entry further.
void LoadTestDome(bool bDeviceNames, const std::function<void(sim::SitePtz&)>& fnMore = {})
{
    PtzTest::LoadDome(101, [bDeviceNames, fnMore](sim::SitePtz& ptz) {
        ptz.nPresetMax = bDeviceNames ? 8 : 0;
        ptz.bPresetNameFromDevice = bDeviceNames;
        ptz.lstPresets.clear();
        if (fnMore) {
            fnMore(ptz);
        }
    });
}

void DeviceNamesDome()
{
    LoadTestDome(true);
}

} // namespace

class tst_PTZPresets : public QObject
{
    Q_OBJECT
    TestSupport::CSimHost m_host;

private slots:
    void initTestCase() { m_host.InitTestCase(); }
    void cleanupTestCase() { m_host.CleanupTestCase(); }
    void init()
    {
        m_host.Init();
        VantrelGUIToolkit::CToolTip::Clear();
    }
    void cleanup() { m_host.Cleanup(); }

    void refreshFromDeviceNames();
    void refreshFromHostNamesAndDefaults();
    void unbindShowsDefaultNames();
    void failedReadAfterRebindShowsNoOldNames();
    void bounds_data();
    void bounds();
    void modify_data();
    void modify();
    void modifyRefusesDuplicateName();
    void modifyFailureChangesNothing_data();
    void modifyFailureChangesNothing();
    void remove_data();
    void remove();
    void cloudAddTakesTheDevicesNumber();
    void cloudModifySendsNothing();
    void callPresetStopsRunningActions();
    void refusedRightSendsNothing_data();
    void refusedRightSendsNothing();
    void fisheyePresets();
    void moveDialogBeside_data();
    void moveDialogBeside();
};

void tst_PTZPresets::refreshFromDeviceNames()
{
    DeviceNamesDome();
    // Record 2's name fills its 32 bytes with no zero, the field after it is
    // not part of the name; record 3 the device left empty.
    tagWKL_PRESET_NAME records[3] = {DeviceRecord(1, "Lobby"), DeviceRecord(2, QByteArray(32, 'x')),
                                     DeviceRecord(0, QByteArray())};
    records[1].byRes[0] = 'Y';
    StandIn::Script::Instance().SetAnswer(PtzTest::kStreamPrefix + "GetPresetName",
                                          QByteArray(reinterpret_cast<const char*>(records), sizeof(records)), 1);
    StoreName(3, QStringLiteral("Host name"));   // the device's names win

    const qint64 nMark = PtzTest::Mark();
    CPanel panel(101);
    QCOMPARE(NameReadsSince(nMark), QList<int>{8});
    QVERIFY(panel->IsPresetNameFromDevice());
    QCOMPARE(Rows(panel), 8);
    QCOMPARE(Cell(panel, 0, 1), QStringLiteral("Lobby"));
    QCOMPARE(Cell(panel, 1, 1), QString(32, QLatin1Char('x')));
    QCOMPARE(Cell(panel, 2, 1), QString());
    QCOMPARE(Cell(panel, 7, 0), QStringLiteral("08"));
}

void tst_PTZPresets::refreshFromHostNamesAndDefaults()
{
    LoadTestDome(false);
    StoreName(3, QStringLiteral("Gate"));
    const qint64 nMark = PtzTest::Mark();
    CPanel panel(101);
    QVERIFY(!panel->IsPresetNameFromDevice());
    QVERIFY(NameReadsSince(nMark).isEmpty());
    QCOMPARE(Rows(panel), 255);
    QCOMPARE(Cell(panel, 2, 0), QStringLiteral("03"));
    QCOMPARE(Cell(panel, 2, 1), QStringLiteral("Gate"));
    QCOMPARE(Cell(panel, 6, 0), QStringLiteral("07"));
    QCOMPARE(Cell(panel, 6, 1), QStringLiteral("Preset 7"));
    QCOMPARE(Cell(panel, 99, 0), QStringLiteral("100"));
    QCOMPARE(Cell(panel, 99, 1), QStringLiteral("Preset 100"));
    QCOMPARE(panel->GetPresetDisplayName(3, true), QStringLiteral("Preset 3"));
    QCOMPARE(panel->GetPresetDisplayName(3, false), QStringLiteral("Gate"));
}

void tst_PTZPresets::unbindShowsDefaultNames()
{
    LoadTestDome(false);
    StoreName(3, QStringLiteral("Gate"));
    CPanel panel(101);
    SelectRow(panel, 5);
    panel->SetCamera(nullptr, std::string());
    QCOMPARE(Rows(panel), 255);
    QCOMPARE(Cell(panel, 2, 1), QStringLiteral("Preset 3"));
    QCOMPARE(panel.Ui()->m_pTreeViewPreset->currentRow(), 0);
    QCOMPARE(StoredName(3), QStringLiteral("Gate"));   // the host keeps it
}

// Dome A's names read, then the panel rebound to dome B whose name read
// fails: B's rows are empty, none shows a name of A.
void tst_PTZPresets::failedReadAfterRebindShowsNoOldNames()
{
    sim::SiteData site = sim::CSiteLoader::DefaultSite();
    sim::SitePtz ptz;
    ptz.bPtz = true;
    ptz.nPresetMax = 8;
    ptz.bPresetNameFromDevice = true;
    ptz.lstPresets = {{1, QStringLiteral("Lobby")}, {2, QStringLiteral("Gate")}};
    for (sim::SiteCamera& camera : site.lstCameras) {
        if (camera.nId == 101 || camera.nId == 102) {
            camera.ptz = ptz;
        }
    }
    sim::CSite::Instance().Load(site);

    CPanel panel(101);
    QCOMPARE(Cell(panel, 0, 1), QStringLiteral("Lobby"));
    QCOMPARE(Cell(panel, 1, 1), QStringLiteral("Gate"));

    PtzTest::FailLivora(QStringLiteral("GetPresetName"));
    const qint64 nMark = PtzTest::Mark();
    panel->SetCamera(PtzTest::Camera(102), std::string());
    QCOMPARE(NameReadsSince(nMark), QList<int>{8});
    QVERIFY(panel->IsPresetNameFromDevice());
    QCOMPARE(Rows(panel), 8);
    for (int iRow = 0; iRow < Rows(panel); ++iRow) {
        QCOMPARE(Cell(panel, iRow, 1), QString());
    }
    const tagWKL_PRESET_NAME* pRecords = panel->GetPresetRecords();
    QCOMPARE(pRecords[0].dwSize, uint32_t(sizeof(tagWKL_PRESET_NAME)));
    QCOMPARE(pRecords[0].wPresetNum, uint16_t(0));
}

// A preset range from the ability: the table and the device read never pass
// the 300 records; a range of 0 gives no rows and reads nothing. A refresh
// of a preset that has no row changes nothing.
void tst_PTZPresets::bounds_data()
{
    QTest::addColumn<int>("nRangeMax");
    QTest::addColumn<bool>("bNameLength");
    QTest::addColumn<int>("nRows");
    QTest::addColumn<QList<int>>("lstReads");

    QTest::newRow("400, device names") << 400 << true << 300 << QList<int>{300};
    QTest::newRow("400, host names") << 400 << false << 300 << QList<int>();
    QTest::newRow("0, device names") << 0 << true << 0 << QList<int>();
    QTest::newRow("-5, device names") << -5 << true << 0 << QList<int>();
}

void tst_PTZPresets::bounds()
{
    QFETCH(int, nRangeMax);
    QFETCH(bool, bNameLength);
    QFETCH(int, nRows);
    QFETCH(QList<int>, lstReads);

    LoadTestDome(false, [](sim::SitePtz& ptz) { ptz.nPresetMax = 300; });
    Featurix::Preset preset;
    preset.bPresent = true;
    preset.bPresetNumRange = true;
    preset.nPresetNumMin = 1;
    preset.nPresetNumMax = nRangeMax;
    preset.bNameLength = bNameLength;
    preset.nNameLengthMax = 32;
    CachePresetAbility(preset);

    const qint64 nMark = PtzTest::Mark();
    CPanel panel(101, std::string(), false, false, true);
    QCOMPARE(NameReadsSince(nMark), lstReads);
    QCOMPARE(Rows(panel), nRows);
    QCOMPARE(panel->GetPresetCount(), std::max(0, std::min(nRangeMax, 300)));

    // Refreshes of presets with and without a row.
    for (int nPreset : {0, 300, 301, 400, 65536}) {
        CPTZControlWndRegistry::Instance().NotifyCameraWindows(panel.Wnd(), CPTZControlWnd::SYNC_PRESET, nPreset);
    }
    QCOMPARE(Rows(panel), nRows);
    panel->SetCamera(nullptr, std::string());   // default names in the rows there are
    QCOMPARE(Rows(panel), nRows);
}

// Modify: the dialog's title and text, what goes to the device, the record
// kept, the name in the table and the host's store, the other panel.
void tst_PTZPresets::modify_data()
{
    QTest::addColumn<bool>("bDeviceNames");
    QTest::addColumn<QString>("strName");
    QTest::addColumn<QByteArray>("baRecordName");   // the 32-byte field sent (device names)

    const QString strLong = QStringLiteral("a") + QString(20, QChar(0x00E9));   // 41 bytes in UTF-8
    QByteArray baCut = QByteArray("a") + QString(15, QChar(0x00E9)).toUtf8();    // 31 bytes, then a zero
    baCut.append(32 - baCut.size(), '\0');
    QByteArray baDock("Dock");
    baDock.append(28, '\0');

    QTest::newRow("host names") << false << "Dock" << QByteArray();
    QTest::newRow("device names") << true << "Dock" << baDock;
    QTest::newRow("device names, multibyte name cut") << true << strLong << baCut;
}

void tst_PTZPresets::modify()
{
    QFETCH(bool, bDeviceNames);
    QFETCH(QString, strName);
    QFETCH(QByteArray, baRecordName);

    LoadTestDome(bDeviceNames);
    CPanel panel(101);
    CPanel other(101);
    SelectRow(panel, 4);
    const QByteArray baRecordsBefore = RecordBytes(panel);
    const QString strRowBefore = Cell(panel, 4, 1);
    const qint64 nMark = PtzTest::Mark();

    NameAnswer name(strName);
    panel.Ui()->m_pBtnPresetEdit->click();
    QCOMPARE(name.answer.Shown(), 1);
    QCOMPARE(name.strTitle, QStringLiteral("Add Preset"));   // nothing stored yet
    QCOMPARE(name.strShown, strRowBefore);
    QCOMPARE(name.nNameBytes, bDeviceNames ? 32 : 64);         // the device's name length
    QVERIFY(!name.bStayedOpen);
    QCOMPARE(PtzTest::RightChecksSince(nMark), 1);

    const QStringList lstCommands = PtzTest::CommandsSince(nMark);
    if (bDeviceNames) {
        QCOMPARE(PtzTest::CallNamesSince(nMark).first(), QStringLiteral("SetPresetName"));
        const tagWKL_PRESET_NAME& record = panel->GetPresetRecords()[4];
        QCOMPARE(record.dwSize, 104u);
        QCOMPARE(int(record.wPresetNum), 5);
        QCOMPARE(int(record.wReserved), 0);
        QCOMPARE(QByteArray(record.szPresetName, 32), baRecordName);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(record.byRes), 64), QByteArray(64, '\0'));
        // Every other record as it was.
        QByteArray baAfter = RecordBytes(panel);
        baAfter.replace(4 * 104, 104, baRecordsBefore.mid(4 * 104, 104));
        QCOMPARE(baAfter, baRecordsBefore);
    } else {
        QCOMPARE(lstCommands.first(), QStringLiteral("Preset(cameraId=101, command=8, preset=5)"));
    }
    QVERIFY(lstCommands.filter("command=9,").isEmpty());
    QCOMPARE(Cell(panel, 4, 1), strName);   // the whole name
    QCOMPARE(StoredName(5), strName);
    // The other panel of the camera shows the name, or in the device-name
    // mode holds the device's record of it.
    if (bDeviceNames) {
        QCOMPARE(QByteArray(other->GetPresetRecords()[4].szPresetName, 32), baRecordName);
    } else {
        QCOMPARE(Cell(other, 4, 1), strName);
    }

    // Named now: the dialog modifies, and the unchanged name is no duplicate.
    NameAnswer again(strName);
    panel.Ui()->m_pBtnPresetEdit->click();
    QCOMPARE(again.strTitle, QStringLiteral("Modify Preset"));
    QVERIFY(!again.bStayedOpen);
}

void tst_PTZPresets::modifyRefusesDuplicateName()
{
    LoadTestDome(false);
    StoreName(2, QStringLiteral("Dock"));
    CPanel panel(101);
    SelectRow(panel, 4);
    const qint64 nMark = PtzTest::Mark();

    NameAnswer name(QStringLiteral("Dock"));
    panel.Ui()->m_pBtnPresetEdit->click();
    QVERIFY(name.bStayedOpen);
    QCOMPARE(VantrelGUIToolkit::CToolTip::LastText(), kNameExists);
    QVERIFY(PtzTest::CommandsSince(nMark).isEmpty());
    QCOMPARE(Cell(panel, 4, 1), QStringLiteral("Preset 5"));

    // Letter case makes another name.
    NameAnswer other(QStringLiteral("dock"));
    panel.Ui()->m_pBtnPresetEdit->click();
    QVERIFY(!other.bStayedOpen);
    QCOMPARE(Cell(panel, 4, 1), QStringLiteral("dock"));
}

void tst_PTZPresets::modifyFailureChangesNothing_data()
{
    QTest::addColumn<bool>("bDeviceNames");
    QTest::addColumn<QString>("strFailed");
    QTest::addColumn<QString>("strOperation");
    QTest::newRow("name write") << true << "SetPresetName" << "set preset failed.";
    QTest::newRow("preset set") << false << "Preset" << "controls PTZ failed.";
}

void tst_PTZPresets::modifyFailureChangesNothing()
{
    QFETCH(bool, bDeviceNames);
    QFETCH(QString, strFailed);
    QFETCH(QString, strOperation);

    LoadTestDome(bDeviceNames);
    StoreName(5, QStringLiteral("Old"));
    CPanel panel(101);
    SelectRow(panel, 4);
    const QString strRowBefore = Cell(panel, 4, 1);
    const QByteArray baRecordsBefore = RecordBytes(panel);
    PtzTest::FailLivora(strFailed);
    const qint64 nMark = PtzTest::Mark();

    NameAnswer name(QStringLiteral("New"));
    panel.Ui()->m_pBtnPresetEdit->click();
    QVERIFY(!name.bStayedOpen);
    const QStringList lstBoxes = PtzTest::LastErrorBoxesSince(nMark);
    QCOMPARE(lstBoxes.size(), 1);
    QVERIFY2(lstBoxes.first().endsWith(QStringLiteral("|") + strOperation), qPrintable(lstBoxes.first()));
    QCOMPARE(Cell(panel, 4, 1), strRowBefore);
    QCOMPARE(StoredName(5), QStringLiteral("Old"));
    QCOMPARE(RecordBytes(panel), baRecordsBefore);
}

// Remove: asked first; done: the default name, no stored name, the other
// panel refreshed; failed: the old name in the failure notice, all kept.
void tst_PTZPresets::remove_data()
{
    QTest::addColumn<int>("nAnswer");
    QTest::addColumn<bool>("bDeviceFails");
    QTest::addColumn<QString>("strNameAfter");
    QTest::addColumn<QStringList>("lstCommands");
    QTest::addColumn<bool>("bDeviceNames");

    const QStringList lstClear{"Preset(cameraId=101, command=9, preset=5)"};
    QTest::newRow("not confirmed") << 0 << false << "Dock" << QStringList() << false;
    QTest::newRow("done") << 1 << false << "Preset 5" << lstClear << false;
    QTest::newRow("device fails") << 1 << true << "Dock" << lstClear << false;
    QTest::newRow("done, device names") << 1 << false << "Preset 5" << lstClear << true;
}

void tst_PTZPresets::remove()
{
    QFETCH(int, nAnswer);
    QFETCH(bool, bDeviceFails);
    QFETCH(QString, strNameAfter);
    QFETCH(QStringList, lstCommands);
    QFETCH(bool, bDeviceNames);

    LoadTestDome(bDeviceNames);
    if (bDeviceNames) {
        tagWKL_PRESET_NAME records[5] = {DeviceRecord(1, ""), DeviceRecord(2, ""), DeviceRecord(3, ""),
                                         DeviceRecord(4, ""), DeviceRecord(5, "Dock")};
        StandIn::Script::Instance().SetAnswer(PtzTest::kStreamPrefix + "GetPresetName",
                                              QByteArray(reinterpret_cast<const char*>(records), sizeof(records)), 2);
    }
    StoreName(5, QStringLiteral("Dock"));
    CPanel panel(101);
    CPanel other(101);
    SelectRow(panel, 4);
    PtzTest::AnswerQuestion(nAnswer);
    if (bDeviceFails) {
        PtzTest::FailLivora("Preset");
    }
    const qint64 nMark = PtzTest::Mark();

    panel.Ui()->m_pBtnPresetRemove->click();
    QCOMPARE(PtzTest::EntriesSince(nMark, PtzTest::kQuestionCall).size(), 1);
    QStringList lstSent = PtzTest::CommandsSince(nMark);
    if (bDeviceNames) {
        // Both panels read the device's names again after the removal.
        QCOMPARE(NameReadsSince(nMark), (QList<int>{8, 8}));
        lstSent = lstSent.filter(QStringLiteral("Preset("));
    } else {
        QCOMPARE(Cell(other, 4, 1), strNameAfter);
    }
    QCOMPARE(lstSent, lstCommands);
    QCOMPARE(Cell(panel, 4, 1), strNameAfter);
    QCOMPARE(StoredName(5), strNameAfter == QLatin1String("Dock") ? strNameAfter : QString());
    const bool bDone = nAnswer == 1 && !bDeviceFails;
    QCOMPARE(NoticesSince(nMark, PtzTest::kNoticeCall),
             bDone ? QStringList{"Delete preset success."} : QStringList());
    QCOMPARE(NoticesSince(nMark, kEventCall),
             bDeviceFails ? QStringList{"Delete preset failed: Dock"} : QStringList());
}

void tst_PTZPresets::cloudAddTakesTheDevicesNumber()
{
    LoadTestDome(false, [](sim::SitePtz& ptz) {
        ptz.nDeviceKind = vantreldesk::ICamera::kDeviceKindCloud;
        for (int n = 1; n <= 11; ++n) {
            sim::SitePtzPreset preset;
            preset.nNumber = n;
            ptz.lstPresets << preset;
        }
    });
    StoreName(3, QStringLiteral("Dock"));
    CPanel panel(101);
    QVERIFY(panel->IsCloudCamera());
    QVERIFY(!panel.Ui()->m_pBtnPresetAdd->isHidden());
    QCOMPARE(Rows(panel), 300);

    // A name in the table already: refused, nothing sent.
    qint64 nMark = PtzTest::Mark();
    NameAnswer taken(QStringLiteral("Dock"));
    panel.Ui()->m_pBtnPresetAdd->click();
    QVERIFY(taken.bStayedOpen);
    QCOMPARE(VantrelGUIToolkit::CToolTip::LastText(), kNameExists);
    QVERIFY(PtzTest::CommandsSince(nMark).isEmpty());

    nMark = PtzTest::Mark();
    NameAnswer name(QStringLiteral("Yard"));
    panel.Ui()->m_pBtnPresetAdd->click();
    QCOMPARE(name.strTitle, QStringLiteral("Add Preset"));
    QVERIFY(!name.bStayedOpen);
    QCOMPARE(PtzTest::CallNamesSince(nMark), QStringList{"PresetTeluno"});
    QCOMPARE(PtzTest::EntriesSince(nMark, PtzTest::kStreamPrefix).last().mapArgs.value("answeredPreset").toInt(), 12);
    QCOMPARE(Cell(panel, 11, 1), QStringLiteral("Yard"));
    QCOMPARE(StoredName(12), QStringLiteral("Yard"));
    QCOMPARE(NoticesSince(nMark, kEventCall), QStringList{"Index12 Add success."});
}

void tst_PTZPresets::cloudModifySendsNothing()
{
    LoadTestDome(false, [](sim::SitePtz& ptz) { ptz.nDeviceKind = vantreldesk::ICamera::kDeviceKindCloud; });
    CPanel panel(101);
    SelectRow(panel, 7);
    const qint64 nMark = PtzTest::Mark();
    NameAnswer name(QStringLiteral("Yard"));
    panel.Ui()->m_pBtnPresetEdit->click();
    QCOMPARE(name.strTitle, QStringLiteral("Modify Preset"));
    QVERIFY(PtzTest::CommandsSince(nMark).isEmpty());
    QCOMPARE(Cell(panel, 7, 1), QStringLiteral("Yard"));
    QCOMPARE(StoredName(8), QStringLiteral("Yard"));
}

void tst_PTZPresets::callPresetStopsRunningActions()
{
    LoadTestDome(false);
    CPanel panel(101);
    PtzState()->SetAutoScanState(true);
    PtzState()->SetPatternRunState(true);
    PtzState()->SetPatrolRunState(true);
    SelectRow(panel, 2);
    qint64 nMark = PtzTest::Mark();

    // The running patrol (route 1) is stopped before the preset is called.
    panel.Ui()->m_pBtnPresetRun->click();
    QCOMPARE(PtzTest::CommandsSince(nMark),
             (QStringList{"Cruise(cameraId=101, command=38, point=0, route=1, value=0)",
                          "Preset(cameraId=101, command=39, preset=3)"}));
    QCOMPARE(PtzTest::RightChecksSince(nMark), 1);
    QVERIFY(!PtzState()->GetAutoScanState());
    QVERIFY(!PtzState()->GetPatternRunState());
    QVERIFY(!PtzState()->GetPatrolRunState());
    QVERIFY(panel.Ui()->m_pBtnPatrolRun->isEnabled());
    QVERIFY(!panel.Ui()->m_pBtnPatrolStop->isEnabled());

    // A double click calls the row clicked.
    nMark = PtzTest::Mark();
    const QModelIndex miRow = panel.Ui()->m_pTreeViewPreset->model()->index(9, 1);
    emit panel.Ui()->m_pTreeViewPreset->doubleClicked(miRow);
    QCOMPARE(PtzTest::CommandsSince(nMark), QStringList{"Preset(cameraId=101, command=39, preset=10)"});
}

// The operator without the PTZ right: each action asks once and sends
// nothing; the table and the host's names stay.
void tst_PTZPresets::refusedRightSendsNothing_data()
{
    QTest::addColumn<QString>("strAction");
    QTest::newRow("call") << "call";
    QTest::newRow("double click") << "double click";
    QTest::newRow("modify") << "modify";
    QTest::newRow("remove") << "remove";
    QTest::newRow("cloud add") << "add";
}

void tst_PTZPresets::refusedRightSendsNothing()
{
    QFETCH(QString, strAction);
    const bool bCloud = strAction == QLatin1String("add");
    LoadTestDome(false, [bCloud](sim::SitePtz& ptz) {
        ptz.nDeviceKind = bCloud ? vantreldesk::ICamera::kDeviceKindCloud : 0;
    });
    StoreName(5, QStringLiteral("Dock"));
    CPanel panel(101);
    PtzState()->SetAutoScanState(true);
    SelectRow(panel, 4);
    PtzTest::RefusePtzRight();
    const qint64 nMark = PtzTest::Mark();

    std::unique_ptr<NameAnswer> pName;
    if (strAction == QLatin1String("call")) {
        panel.Ui()->m_pBtnPresetRun->click();
    } else if (strAction == QLatin1String("double click")) {
        emit panel.Ui()->m_pTreeViewPreset->doubleClicked(panel.Ui()->m_pTreeViewPreset->model()->index(4, 1));
    } else if (strAction == QLatin1String("modify")) {
        pName.reset(new NameAnswer(QStringLiteral("Yard")));
        panel.Ui()->m_pBtnPresetEdit->click();
    } else if (strAction == QLatin1String("remove")) {
        PtzTest::AnswerQuestion(1);
        panel.Ui()->m_pBtnPresetRemove->click();
    } else {
        pName.reset(new NameAnswer(QStringLiteral("Yard")));
        panel.Ui()->m_pBtnPresetAdd->click();
    }
    if (pName) {
        QCOMPARE(pName->answer.Shown(), 1);
        QVERIFY(!pName->bStayedOpen);
    }
    QCOMPARE(PtzTest::RightChecksSince(nMark), 1);
    QVERIFY(PtzTest::CommandsSince(nMark).isEmpty());
    QVERIFY(PtzState()->GetAutoScanState());   // nothing stopped either
    QCOMPARE(Cell(panel, 4, 1), QStringLiteral("Dock"));
    QCOMPARE(StoredName(5), QStringLiteral("Dock"));
    QVERIFY(StoredName(12).isEmpty());
}

// A fisheye view: its presets read into the table, a preset handed back
// replaces the entry of its id or is appended, a removal drops row and entry.
void tst_PTZPresets::fisheyePresets()
{
    LoadTestDome(false);
    CPanel panel(101, std::string(), false, true);
    QCOMPARE(Rows(panel), 0);

    Livora::FishEyePresetInfo info;
    info.nPresetId = 4;
    panel->AddFishEyePreset(info);
    info.fPan = 0.5f;
    panel->AddFishEyePreset(info);   // the same id: replaced
    info.nPresetId = 0;
    panel->AddFishEyePreset(info);
    QCOMPARE(Rows(panel), 2);
    QCOMPARE(Cell(panel, 0, 0), QStringLiteral("05"));
    QCOMPARE(Cell(panel, 0, 1), QStringLiteral("Preset 5"));
    QCOMPARE(Cell(panel, 1, 0), QStringLiteral("01"));
    QCOMPARE(int(panel->GetFishEyePresets().size()), 2);
    QCOMPARE(panel->GetFishEyePresets()[0].fPan, 0.5f);

    // Read again from the view: ordered by id.
    panel->UpdatePresetTable();
    QCOMPARE(Cell(panel, 0, 0), QStringLiteral("01"));
    QCOMPARE(Cell(panel, 1, 0), QStringLiteral("05"));

    // Modify hands the chosen number out of the panel.
    QSignalSpy spySet(panel.Wnd(), &CPTZControlWnd::SignalSetPreset);
    TestSupport::CModalAnswer choose([](QDialog* pDialog) {
        auto* pDlg = qobject_cast<CInputPresetInfoDlg*>(pDialog);
        QVERIFY(pDlg);
        pDlg->GetConfirmBtn()->click();   // the first item, no name asked
    });
    panel.Ui()->m_pBtnPresetEdit->click();
    QCOMPARE(spySet.count(), 1);
    QCOMPARE(spySet.at(0).at(0).toInt(), 0);

    SelectRow(panel, 0);
    PtzTest::AnswerQuestion(1);
    const qint64 nMark = PtzTest::Mark();
    panel.Ui()->m_pBtnPresetRemove->click();
    QCOMPARE(PtzTest::CallNamesSince(nMark, PtzTest::kFishEyePrefix), QStringList{"RemovePreset"});
    QCOMPARE(Rows(panel), 1);
    QCOMPARE(Cell(panel, 0, 0), QStringLiteral("05"));
    QCOMPARE(panel->GetFishEyePresets()[0].nPresetId, 4);
}

// A dialog goes beside the panel, right of it when the screen has room for
// the dialog and the gap, else left of it; top edges level.
void tst_PTZPresets::moveDialogBeside_data()
{
    QTest::addColumn<int>("nRoomRight");   // screen pixels right of the panel
    QTest::addColumn<bool>("bRight");
    QTest::newRow("room") << 400 << true;
    QTest::newRow("no room") << 200 << false;
}

void tst_PTZPresets::moveDialogBeside()
{
    QFETCH(int, nRoomRight);
    QFETCH(bool, bRight);
    const QRect rcScreen = QGuiApplication::primaryScreen()->geometry();
    QWidget anchor;
    anchor.resize(215, 300);
    anchor.move(rcScreen.right() + 1 - nRoomRight - anchor.width(), rcScreen.top() + 40);
    anchor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&anchor));
    QWidget dialog;
    dialog.resize(324, 160);
    const QPoint ptAnchor = anchor.mapToGlobal(QPoint(0, 0));
    CPTZControlWnd::MoveDialogBeside(&anchor, &dialog);
    QCOMPARE(dialog.pos(), bRight ? QPoint(ptAnchor.x() + 215 + 2, ptAnchor.y()) : QPoint(ptAnchor.x() - 2 - 324, ptAnchor.y()));
    CPTZControlWnd::MoveDialogBeside(nullptr, &dialog);   // nothing
    CPTZControlWnd::MoveDialogBeside(&anchor, nullptr);
}

QTEST_MAIN(tst_PTZPresets)
#include "tst_PTZPresets.moc"
