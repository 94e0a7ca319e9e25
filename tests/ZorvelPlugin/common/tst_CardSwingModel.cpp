// The card-swipe model's own columns and roles: the card number on every
// column, the holder's texts, the sentinel card numbers, the ID-card texts,
// split picture addresses, and the local code page of its host texts. What it
// shares with the access alarm model is tested for both in
// tests/ZorvelPlugin/common/tst_AccessTableRows.cpp.
#include "common/CardSwingModel.h"

#include <QSignalSpy>
#include <QTextCodec>
#include <QtTest>

#include <HostResources.h>
#include <MarkingTranslator.h>
#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <VantrelGUIToolkit/TextCodec.h>

#include "TreeModelCells.h"

using StatusMonitorPlugin::CardSwingStruct;
using StatusMonitorPlugin::CCardSwingModel;

namespace {

// Builds a swipe without ID-card data; the event time follows from the id, so id 5 gives
// 1700000005. The ID-card flag keeps its default, which withoutIDCard() expects to read back as 0.
CardSwingStruct Swipe(int nAlarmId, const std::string& strCardNo = "10000001")
{
    CardSwingStruct s;
    s.nAlarmId = nAlarmId;
    s.strCardNo = strCardNo;
    s.strPersonName = "Alice Moreau";
    s.strDepartment = "Engineering";
    s.tEventTime = 1700000000 + nAlarmId;
    s.strPosition = "Main Building Controller:Main Entrance Reader";
    s.strDirection = "Enter";
    s.strEventText = QStringLiteral("Legal Card Authenticated");
    s.strDeviceGUID = "7C1E0A52-0001-4B8F-9D11-0000000000A1";
    s.strCardReaderGUID = "MB-RDR-01";
    s.strCardText = "Staff card";
    return s;
}

// Adds ID-card data to a swipe. There is no separate field for the ID number: IDNumberRole is
// expected to give the card number, hence the 18 digits here. nIDTermOfValidity keeps its default,
// with which the validity text shows the end date.
CardSwingStruct IDSwipe(int nAlarmId)
{
    CardSwingStruct s = Swipe(nAlarmId, "220102198506152345");
    s.nIDCardInfoExist = 1;
    s.nIDSex = 1;
    s.nIDNation = 3;
    s.strIDName = "Dmitri Orlov";
    s.strIDBirth = "19730413";
    s.strIDAddress = "13 Harbour Street, Port City";
    s.strIDIssuingAuthority = "Port City Public Security Bureau";
    s.strIDStartDate = "20180615";
    s.strIDEndDate = "20380615";
    return s;
}

using TreeModelCells::HasRole;
using TreeModelCells::Role;

} // namespace

// The _data slots fill the tables, and the function of the same name runs once per row with
// cleanup() after each. A test function therefore builds its own model and shares no rows with the
// next.
class tst_CardSwingModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void itemAddedAtTheTop();
    void roles_data();
    void roles();
    void withoutIDCard();
    void sentinelCardNumbers_data();
    void sentinelCardNumbers();
    void validityText_data();
    void validityText();
    void updatePicture_data();
    void updatePicture();
    void updatePictureEveryRowOfTheAlarm();
    void updatePictureIgnored_data();
    void updatePictureIgnored();
    void splitPictureAddress_data();
    void splitPictureAddress();
    void localCodePage_data();
    void localCodePage();

private:
    // Two marks tell the translation contexts apart: "[Q]" for texts looked up under QObject and
    // "[M]" for the model's own. A text moved to the other context would still be translated but
    // fail the comparison.
    TestSupport::CMarkingTranslator m_translator{{"QObject", "[Q]"}, {"StatusMonitorPlugin::CCardSwingModel", "[M]"}};
};

void tst_CardSwingModel::initTestCase()
{
    InitHostResources();
    QVERIFY(m_translator.Install());
}

void tst_CardSwingModel::cleanup()
{
    // The local codec is global state that localCodePage() replaces. Left in place, it would
    // decode the texts of later tests as well.
    VantrelGUIToolkit::SetLocalCodec(nullptr);
    StandIn::Script::Instance().Clear();
    StandIn::Journal::Instance().Clear();
}

// Each added swipe is announced as row 0.
void tst_CardSwingModel::itemAddedAtTheTop()
{
    CCardSwingModel model;
    QSignalSpy spyAdded(&model, &CCardSwingModel::SignalItemAdded);
    // The ids run from 0 to 1001, so the last one added, 1001, must be the one found at row 0
    // below.
    for (int i = 0; i < 1002; ++i)
        model.AddCardRecord(Swipe(i));
    QCOMPARE(spyAdded.count(), 1002);
    // The first signal argument is the row. The count has to be checked before this line, because
    // all_of is also true for an empty list.
    QVERIFY(std::all_of(spyAdded.begin(), spyAdded.end(), [](const QList<QVariant>& a) { return a.at(0).toInt() == 0; }));
    QCOMPARE(model.index(0, 0).data(CCardSwingModel::AlarmIdRole).toInt(), 1001);
}

void tst_CardSwingModel::roles_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    // The card number is expected under CardNoRole in each column, so a click on a cell can find
    // the card without knowing the column. The column number in the row name keeps the names
    // distinct.
    for (int c = 0; c < CCardSwingModel::ColumnCount; ++c)
        QTest::addRow("card no, column %d", c) << c << int(CCardSwingModel::CardNoRole) << QVariant("220102198506152345");
    const int D = Qt::DisplayRole;
    QTest::newRow("card no text") << 0 << D << QVariant("220102198506152345");
    QTest::newRow("name") << 1 << D << QVariant("Alice Moreau");
    QTest::newRow("department") << 2 << D << QVariant("Engineering");
    QTest::newRow("card identifier") << 3 << D << QVariant("Staff card");
    QTest::newRow("direction") << 6 << D << QVariant("Enter");
    QTest::newRow("ID flag") << 1 << int(CCardSwingModel::IDCardExistRole) << QVariant(1);
    QTest::newRow("ID name") << 1 << int(CCardSwingModel::IDNameRole) << QVariant("Dmitri Orlov");
    // Comes from strCardNo, as the ID-card fields hold no number of their own.
    QTest::newRow("ID number") << 1 << int(CCardSwingModel::IDNumberRole) << QVariant("220102198506152345");
    QTest::newRow("ID sex") << 1 << int(CCardSwingModel::IDSexRole) << QVariant(1);
    QTest::newRow("ID nation") << 1 << int(CCardSwingModel::IDNationRole) << QVariant(3);
    QTest::newRow("ID birth") << 1 << int(CCardSwingModel::IDBirthRole) << QVariant("19730413");
    QTest::newRow("ID address") << 1 << int(CCardSwingModel::IDAddressRole) << QVariant("13 Harbour Street, Port City");
    QTest::newRow("ID authority") << 1 << int(CCardSwingModel::IDAuthorityRole) << QVariant("Port City Public Security Bureau");
    // Joined from the two dates 20180615 and 20380615, with dots put after the year and the month.
    QTest::newRow("ID validity") << 1 << int(CCardSwingModel::IDValidityRole) << QVariant("2018.06.15-2038.06.15");
    QTest::newRow("reader GUID") << 8 << int(CCardSwingModel::CardReaderGUIDRole) << QVariant("MB-RDR-01");
    // Roles a fresh row does not carry.
    QTest::newRow("no picture tool tip") << 8 << 468 << QVariant();
    // roles() links camera 101 to this row, and the icon is still absent, so a linked camera alone
    // does not bring it.
    QTest::newRow("no live video icon") << 8 << 437 << QVariant();
    QTest::newRow("no picture icon") << 8 << 438 << QVariant();
    QTest::newRow("ID roles only on column 1") << 0 << int(CCardSwingModel::IDNameRole) << QVariant();
}

// The ID-card swipe is added last and so lies at row 0, above a swipe without ID-card data. If new
// rows went to the bottom, the ID rows of the table would fail.
void tst_CardSwingModel::roles()
{
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    CCardSwingModel model;
    CardSwingStruct s = IDSwipe(7);
    s.nLinkCameraId = 101;
    model.AddCardRecord(Swipe(6));
    model.AddCardRecord(s);
    TreeModelCells::CompareCell(Role(model, 0, column, role), expected);
}

// Without ID-card data the flag role is still there with the value 0, while the ID text roles are
// missing and not just empty.
void tst_CardSwingModel::withoutIDCard()
{
    CCardSwingModel model;
    model.AddCardRecord(Swipe(1));
    QCOMPARE(Role(model, 0, 1, CCardSwingModel::IDCardExistRole), QVariant(0));
    // Walks the role numbers, so it relies on the roles from IDNameRole to IDValidityRole being
    // consecutive. A role inserted between them is checked too. The message names the role that
    // failed.
    for (int nRole = CCardSwingModel::IDNameRole; nRole <= CCardSwingModel::IDValidityRole; ++nRole)
        QVERIFY2(!HasRole(model, 0, 1, nRole), qPrintable(QString::number(nRole)));
}

// A sentinel matches as a whole number. With one digit more or one digit less, the text is shown
// as it stands, which rules out a comparison by prefix.
void tst_CardSwingModel::sentinelCardNumbers_data()
{
    QTest::addColumn<QString>("cardNo");
    QTest::addColumn<QString>("text");
    QTest::newRow("super password") << "85658119686196616065" << "[Q]Super Password";
    QTest::newRow("duress code") << "51925265141224807766" << "[Q]Duress Code";
    QTest::newRow("super password and one more digit") << "856581196861966160651" << "856581196861966160651";
    QTest::newRow("duress code less one digit") << "5192526514122480776" << "5192526514122480776";
    QTest::newRow("plain card") << "10000001" << "10000001";
}

// The sentinel numbers are translated in the QObject context; role 1258 keeps the number.
void tst_CardSwingModel::sentinelCardNumbers()
{
    QFETCH(QString, cardNo);
    QFETCH(QString, text);
    CCardSwingModel model;
    // An ID-card swipe is needed here, since IDNumberRole is missing on a row without ID-card
    // data.
    CardSwingStruct s = IDSwipe(1);
    s.strCardNo = cardNo.toStdString();
    model.AddCardRecord(s);
    QCOMPARE(Role(model, 0, 0, Qt::DisplayRole).toString(), text);
    QCOMPARE(Role(model, 0, 1, CCardSwingModel::IDNumberRole).toString(), text);
    // The raw number has to survive the translation, because the shown text of a sentinel can no
    // longer identify the card.
    for (int c = 0; c < CCardSwingModel::ColumnCount; ++c)
        QCOMPARE(Role(model, 0, c, CCardSwingModel::CardNoRole).toString(), cardNo);
}

// Dates are cut by position: four digits for the year, then two for the month and the rest for the
// day. A non-zero nIDTermOfValidity puts the translated "long time" in place of the end date.
void tst_CardSwingModel::validityText_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("noEnd");
    QTest::addColumn<QString>("text");
    QTest::newRow("from and to") << "20180615" << "20380615" << 0 << "2018.06.15-2038.06.15";
    QTest::newRow("no end") << "20180615" << "20380615" << 1 << "2018.06.15-[M]long time";
    // The flag counts as set for values other than 1 too, and the end date is not consulted, so it
    // may be empty.
    QTest::newRow("no end, any flag value") << "20180615" << "" << 5 << "2018.06.15-[M]long time";
    QTest::newRow("empty dates") << "" << "" << 0 << "-";
    // A dot appears only where more digits follow: "2018" stays as it is and "203806" becomes
    // "2038.06".
    QTest::newRow("short dates are not padded") << "2018" << "203806" << 0 << "2018-2038.06";
}

void tst_CardSwingModel::validityText()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, noEnd);
    QFETCH(QString, text);
    CCardSwingModel model;
    CardSwingStruct s = IDSwipe(1);
    s.strIDStartDate = from.toStdString();
    s.strIDEndDate = to.toStdString();
    s.nIDTermOfValidity = noEnd;
    model.AddCardRecord(s);
    QCOMPARE(Role(model, 0, 1, CCardSwingModel::IDValidityRole).toString(), text);
}

// The address is split at "##" and its first two parts are kept. An invalid QVariant in the second
// column means that no photo address is stored, which differs from an empty one.
void tst_CardSwingModel::updatePicture_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QVariant>("first");
    QTest::addColumn<QVariant>("second");
    QTest::newRow("two parts") << "http://pic/cap.jpg##http://pic/id.jpg" << QVariant("http://pic/cap.jpg") << QVariant("http://pic/id.jpg");
    // The third part, "c", is dropped.
    QTest::newRow("three parts") << "a##b##c" << QVariant("a") << QVariant("b");
    QTest::newRow("one part") << "http://pic/cap.jpg" << QVariant("http://pic/cap.jpg") << QVariant();
    // The first part is empty but still counts as a part, so the photo address stays second and
    // does not move up.
    QTest::newRow("leading ##") << "##http://pic/id.jpg" << QVariant("") << QVariant("http://pic/id.jpg");
    QTest::newRow("single #") << "a#b" << QVariant("a#b") << QVariant();
}

void tst_CardSwingModel::updatePicture()
{
    QFETCH(QString, url);
    QFETCH(QVariant, first);
    QFETCH(QVariant, second);
    CCardSwingModel model;
    // Id 5 is added first and is pushed down to row 1 by id 6, so an update that simply took the
    // top row would fail.
    model.AddCardRecord(Swipe(5));
    model.AddCardRecord(Swipe(6));
    QSignalSpy spyChanged(&model, &QAbstractItemModel::dataChanged);
    QModelIndex idx;
    model.UpdatePicture(5, "7C1E0A52-0001", url, idx);

    // The caller gets the operation cell of the updated row, column 8, through the last argument.
    QCOMPARE(idx, model.index(1, 8));
    QVERIFY(!spyChanged.isEmpty());
    QCOMPARE(Role(model, 1, 8, CCardSwingModel::PictureAttachedRole), QVariant(1));
    QCOMPARE(Role(model, 1, 8, 468).toString(), QStringLiteral("[M]Preview Picture"));
    // The picture data is stored twice, on the name cell and on the operation cell, and both
    // copies must agree.
    for (int c : {1, 8}) {
        QCOMPARE(Role(model, 1, c, CCardSwingModel::PictureGUIDRole).toString(), QStringLiteral("7C1E0A52-0001"));
        QCOMPARE(Role(model, 1, c, CCardSwingModel::PictureUrlRole).toString(), first.toString());
        // An empty and a missing photo address both read as "" through toString(), so validity is
        // compared separately.
        QCOMPARE(Role(model, 1, c, CCardSwingModel::IDPhotoUrlRole).isValid(), second.isValid());
        QCOMPARE(Role(model, 1, c, CCardSwingModel::IDPhotoUrlRole).toString(), second.toString());
    }
    // The other row is untouched.
    QCOMPARE(Role(model, 0, 8, CCardSwingModel::PictureAttachedRole), QVariant(0));
    QVERIFY(!HasRole(model, 0, 8, CCardSwingModel::PictureUrlRole));
}

// Every row of the alarm id is updated; the index names the last one.
void tst_CardSwingModel::updatePictureEveryRowOfTheAlarm()
{
    CCardSwingModel model;
    // Newer rows come on top, so the two rows of id 5 end up at 0 and 2 with id 6 between them.
    // The index below therefore names the oldest match, row 2.
    model.AddCardRecord(Swipe(5));
    model.AddCardRecord(Swipe(6));
    model.AddCardRecord(Swipe(5));
    QModelIndex idx;
    model.UpdatePicture(5, "G", QStringLiteral("x##y"), idx);
    QCOMPARE(idx, model.index(2, 8));
    QCOMPARE(Role(model, 0, 8, CCardSwingModel::PictureAttachedRole), QVariant(1));
    QCOMPARE(Role(model, 1, 8, CCardSwingModel::PictureAttachedRole), QVariant(0));
    QCOMPARE(Role(model, 2, 8, CCardSwingModel::PictureAttachedRole), QVariant(1));

    // A later address without "##" replaces the first part and keeps the second.
    model.UpdatePicture(5, "G2", QStringLiteral("z"), idx);
    // "z" has one part, so the photo address "y" from the call before stays, while the GUID is
    // replaced. The values are read from columns 8 and 1, so both copies are covered.
    QCOMPARE(Role(model, 0, 8, CCardSwingModel::PictureUrlRole).toString(), QStringLiteral("z"));
    QCOMPARE(Role(model, 0, 1, CCardSwingModel::IDPhotoUrlRole).toString(), QStringLiteral("y"));
    QCOMPARE(Role(model, 0, 1, CCardSwingModel::PictureGUIDRole).toString(), QStringLiteral("G2"));
}

// Each row breaks one condition and leaves the other arguments usable, so a single missing check
// makes exactly its own row fail.
void tst_CardSwingModel::updatePictureIgnored_data()
{
    QTest::addColumn<int>("alarmId");
    QTest::addColumn<QString>("guid");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("empty");
    QTest::newRow("no row of the alarm") << 42 << "G" << "a##b" << false;
    QTest::newRow("empty address") << 5 << "G" << "" << false;
    QTest::newRow("empty GUID") << 5 << "" << "a##b" << false;
    QTest::newRow("alarm id -1") << -1 << "G" << "a##b" << false;
    QTest::newRow("no rows") << 5 << "G" << "a##b" << true;
}

void tst_CardSwingModel::updatePictureIgnored()
{
    QFETCH(int, alarmId);
    QFETCH(QString, guid);
    QFETCH(QString, url);
    QFETCH(bool, empty);
    CCardSwingModel model;
    if (!empty) {
        CardSwingStruct s = Swipe(5);
        model.AddCardRecord(s);
        // A row with id -1 does exist. Without it the "alarm id -1" case would pass simply because
        // nothing matched, and would not show that the id itself is refused.
        s.nAlarmId = -1;
        model.AddCardRecord(s);
    }
    QSignalSpy spyChanged(&model, &QAbstractItemModel::dataChanged);
    QModelIndex idx = QModelIndex();
    model.UpdatePicture(alarmId, guid.toStdString(), url, idx);
    // The index started out invalid and must stay so; a caller can tell from it that nothing was
    // updated.
    QVERIFY(!idx.isValid());
    QCOMPARE(spyChanged.count(), 0);
}

// The result is true once a "##" is found, even if the parts are empty. Without one it is false
// and both parts stay empty: the whole address is not handed back as the first part.
void tst_CardSwingModel::splitPictureAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("empty") << "" << false << "" << "";
    QTest::newRow("one part") << "abc" << false << "" << "";
    QTest::newRow("two parts") << "a##b" << true << "a" << "b";
    // Splits into "", "" and "b", of which the first two are returned and "b" is lost.
    QTest::newRow("empty parts kept") << "####b" << true << "" << "";
    QTest::newRow("trailing ##") << "a##" << true << "a" << "";
    // The separator is taken from the left: the first two # divide the text and the third stays at
    // the head of the second part.
    QTest::newRow("odd number of #") << "a###b" << true << "a" << "#b";
}

void tst_CardSwingModel::splitPictureAddress()
{
    QFETCH(QString, url);
    QFETCH(bool, ok);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QString gotFirst, gotSecond;
    QCOMPARE(CCardSwingModel::SplitPictureAddress(url, gotFirst, gotSecond), ok);
    QCOMPARE(gotFirst, first);
    QCOMPARE(gotSecond, second);
}

// Each name can be written in its codec, and its bytes there differ from UTF-8. Decoding with the
// wrong code page would thus give another text.
void tst_CardSwingModel::localCodePage_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QString>("name");
    QTest::newRow("GB18030") << QByteArray("GB18030") << QString::fromUtf8("张伟 研发部");
    QTest::newRow("ISO-8859-5") << QByteArray("ISO-8859-5") << QString::fromUtf8("Борис Отдел");
}

// The holder's and the ID card's texts are decoded with the local code page; the reader GUID as UTF-8.
void tst_CardSwingModel::localCodePage()
{
    QFETCH(QByteArray, codec);
    QFETCH(QString, name);
    QTextCodec* pCodec = QTextCodec::codecForName(codec);
    // codecForName() returns null for a codec that this Qt build does not have; the test stops
    // here before the pointer is used.
    QVERIFY(pCodec);
    VantrelGUIToolkit::SetLocalCodec(pCodec);
    // Encodes a text to the bytes that the record would hold under this code page.
    auto local = [&](const QString& s) { return pCodec->fromUnicode(s).toStdString(); };

    // Holds letters outside ASCII, because plain ASCII would read the same in UTF-8 and in the
    // local code page and prove nothing.
    const QString guid = QString::fromUtf8("Ü-READER-ё");
    CardSwingStruct s = IDSwipe(1);
    // The suffixes differ from field to field, so a text that lands in the wrong column or role is
    // noticed.
    s.strPersonName = local(name);
    s.strDepartment = local(name + "-D");
    s.strCardText = local(name + "-C");
    s.strDirection = local(name + "-E");
    s.strIDName = local(name);
    s.strIDAddress = local(name + "-A");
    s.strIDIssuingAuthority = local(name + "-I");
    s.strCardReaderGUID = guid.toStdString();
    s.nLinkCameraId = -1;
    CCardSwingModel model;
    model.AddCardRecord(s);

    QCOMPARE(Role(model, 0, 1, Qt::DisplayRole).toString(), name);
    QCOMPARE(Role(model, 0, 2, Qt::DisplayRole).toString(), name + "-D");
    QCOMPARE(Role(model, 0, 3, Qt::DisplayRole).toString(), name + "-C");
    QCOMPARE(Role(model, 0, 6, Qt::DisplayRole).toString(), name + "-E");
    QCOMPARE(Role(model, 0, 1, CCardSwingModel::IDNameRole).toString(), name);
    QCOMPARE(Role(model, 0, 1, CCardSwingModel::IDAddressRole).toString(), name + "-A");
    QCOMPARE(Role(model, 0, 1, CCardSwingModel::IDAuthorityRole).toString(), name + "-I");
    QCOMPARE(Role(model, 0, 8, CCardSwingModel::CardReaderGUIDRole).toString(), guid);
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(tst_CardSwingModel)
#include "tst_CardSwingModel.moc"
