// The simulated person register: a holder's contact details and identity
// document, and the registered photo as the bytes of the generated picture.
#include <QtTest>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <sim/PictureFactory.h>
#include <sim/Site.h>
#include <sim/SiteLoader.h>
#include <sim/people/PersonelManager.h>

// Loads the default site before each test, then asks the shared person manager for contact details
// by card number and for photos by person id. Expected photos are drawn from the site's own
// record, and the journal shows what was asked and answered. A scripted answer replaces the normal
// one: false makes the call fail, bytes become the photo.
class TestSimPersonelRegister : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        sim::CSite::Instance().Load(sim::CSiteLoader::DefaultSite());
        StandIn::Script::Instance().Clear();
        StandIn::Journal::Instance().Clear();
    }

    void holderRecord_data()
    {
        QTest::addColumn<QString>("strCardNo");
        QTest::addColumn<int>("nIDType");
        QTest::addColumn<QString>("strIDNo");
        QTest::addColumn<QString>("strEmail");
        // An ID type of 0 goes with an empty document number, while phone and address are expected
        // in both rows.
        QTest::newRow("with ID card") << "10000001" << 1 << "110101199001011234" << "alice.moreau@portcity.example";
        QTest::newRow("without ID card") << "10000002" << 0 << "" << "bram.de.vries@portcity.example";
    }

    void holderRecord()
    {
        QFETCH(QString, strCardNo);
        QFETCH(int, nIDType);
        QFETCH(QString, strIDNo);
        QFETCH(QString, strEmail);
        vantreldesk::PersonelInfoStruct person;
        QVERIFY(sim::CPersonelManager::Instance().GetPersonelInfoByCardNo(strCardNo.toStdString(), person));
        QCOMPARE(person.nIDType, nIDType);
        QCOMPARE(QString::fromStdString(person.strIDNo), strIDNo);
        QCOMPARE(QString::fromStdString(person.strEmail), strEmail);
        QVERIFY(!person.strPhone.empty());
        QVERIFY(!person.strAddress.empty());
    }

    void photo()
    {
        sim::SitePerson site;
        QVERIFY(sim::CSite::Instance().FindPersonByCard("10000003", &site));
        std::string strPhoto;
        QVERIFY(sim::CPersonelManager::Instance().GetPersonelPhoto(site.nId, strPhoto));
        // Size and data are passed together because picture bytes may contain zeros, which would
        // cut a plain C string short.
        QCOMPARE(QByteArray(strPhoto.data(), int(strPhoto.size())),
                 sim::CPictureFactory::ToJpeg(sim::CPictureFactory::PhotoImage(site)));
        const StandIn::JournalEntry call = StandIn::Journal::Instance().Last("IPersonelManager::GetPersonelPhoto");
        QCOMPARE(call.mapArgs.value("personId").toInt(), site.nId);
        QCOMPARE(call.vResult.toBool(), true);
    }

    void noPhoto_data()
    {
        QTest::addColumn<int>("nPersonId");
        QTest::addColumn<QVariant>("vScript");
        // An invalid QVariant means that nothing is scripted. QVariant(false) is valid, so the
        // last row does install an answer.
        QTest::newRow("unknown person") << 99 << QVariant();
        QTest::newRow("no person") << -1 << QVariant();
        QTest::newRow("scripted false") << 1 << QVariant(false);
    }

    void noPhoto()
    {
        QFETCH(int, nPersonId);
        QFETCH(QVariant, vScript);
        if (vScript.isValid()) {
            StandIn::Script::Instance().SetAnswer("IPersonelManager::GetPersonelPhoto", vScript, 1);
        }
        // The old content proves that a failed call empties the caller's string.
        std::string strPhoto = "stale";
        QVERIFY(!sim::CPersonelManager::Instance().GetPersonelPhoto(nPersonId, strPhoto));
        QVERIFY(strPhoto.empty());
    }

    void scriptedBytes()
    {
        // Four bytes are no complete picture, so they must pass through without being decoded. The
        // length is given explicitly on both sides.
        StandIn::Script::Instance().SetAnswer("IPersonelManager::GetPersonelPhoto", QByteArray("\x89PNG", 4), 1);
        std::string strPhoto;
        QVERIFY(sim::CPersonelManager::Instance().GetPersonelPhoto(1, strPhoto));
        QCOMPARE(strPhoto, std::string("\x89PNG", 4));
    }
};

QTEST_MAIN(TestSimPersonelRegister)
#include "tst_SimPersonelRegister.moc"
