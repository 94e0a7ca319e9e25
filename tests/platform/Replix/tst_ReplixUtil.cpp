// The playback library's SHA-256 helper: the digest as hex in a sized target,
// the refusals, and that the journal holds neither the text nor its digest.
#include <QtTest>

#include <cstring>

#include <Replix/ReplixUtil.h>
#include <StandIn/Journal.h>

class TestReplixUtil : public QObject
{
    Q_OBJECT

private slots:
    void digests_data()
    {
        QTest::addColumn<QByteArray>("baSource");
        QTest::addColumn<QByteArray>("baDigest");
        QTest::newRow("empty") << QByteArray("")
                               << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
        QTest::newRow("abc") << QByteArray("abc")
                             << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        // A GUID text's first 32 characters and a stream key, as the check-info exchange hashes them.
        QTest::newRow("guid and key") << QByteArray("0123456789abcdef0123456789abcdefk3y")
                                      << QCryptographicHash::hash("0123456789abcdef0123456789abcdefk3y",
                                                                  QCryptographicHash::Sha256).toHex();
    }

    void digests()
    {
        QFETCH(QByteArray, baSource);
        QFETCH(QByteArray, baDigest);
        StandIn::Journal::Instance().Clear();
        char target[Replix::kSHAEncryptTargetSize + 1];
        std::memset(target, 'x', sizeof target);
        QVERIFY(Replix::SHAEncrypt(target, baSource.constData(), Replix::kSHA256) != 0);
        QCOMPARE(QByteArray(target), baDigest);
        QCOMPARE(target[Replix::kSHAEncryptTargetSize], 'x');   // nothing written past the target's size
        for (const StandIn::JournalEntry& e : StandIn::Journal::Instance().Entries()) {
            const QByteArray baEntry = QJsonDocument(QJsonObject::fromVariantMap(e.mapArgs)).toJson()
                                       + e.vResult.toString().toUtf8();
            QVERIFY(!baEntry.contains(baDigest));
            QVERIFY(baSource.isEmpty() || !baEntry.contains(baSource));
        }
    }

    void refusals()
    {
        char target[Replix::kSHAEncryptTargetSize] = {0};
        QCOMPARE(Replix::SHAEncrypt(nullptr, "abc", Replix::kSHA256), 0);
        QCOMPARE(Replix::SHAEncrypt(target, nullptr, Replix::kSHA256), 0);
        QCOMPARE(Replix::SHAEncrypt(target, "abc", 2), 0);
        QCOMPARE(target[0], '\0');
    }
};

QTEST_MAIN(TestReplixUtil)
#include "tst_ReplixUtil.moc"
