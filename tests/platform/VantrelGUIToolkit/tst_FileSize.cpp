// File sizes for the operator: the unit that fits (steps of 1024) or the
// one asked for, with the decimals asked for; bytes without decimals.
#include <QtTest>

#include <VantrelGUIToolkit/File.h>

// Checks the text made from a byte count, with each row giving a size, a unit (empty to pick one
// that fits), a number of decimals and the expected text.
class tst_FileSize : public QObject
{
    Q_OBJECT

private slots:
    void formatted_data()
    {
        QTest::addColumn<quint64>("size");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << quint64(0) << QString() << 2 << "0 B";
        QTest::newRow("below a KB") << quint64(1023) << QString() << 2 << "1023 B";
        QTest::newRow("one KB") << quint64(1024) << QString() << 2 << "1.00 KB";
        QTest::newRow("5 MB") << quint64(5242880) << QString() << 2 << "5.00 MB";
        // The extra byte is lost in rounding to two decimals.
        QTest::newRow("5 MB + 1") << quint64(5242881) << QString() << 2 << "5.00 MB";
        QTest::newRow("1.5 GB") << quint64(1610612736) << QString() << 2 << "1.50 GB";
        // 3 * 2^50 bytes is 3 * 1024 TB: the largest unit keeps growing.
        QTest::newRow("beyond TB") << (quint64(3) << 50) << QString() << 1 << "3072.0 TB";
        // 2^64 - 1 over 2^40 falls just short of 16777216 and rounds up to it.
        QTest::newRow("largest") << ~quint64(0) << QString() << 0 << "16777216 TB";
        // The unit is matched without regard to case: 1610612736 / 1048576 = 1536.
        QTest::newRow("fixed unit") << quint64(1610612736) << "mb" << 0 << "1536 MB";
        // An unknown unit falls back to the one that fits.
        QTest::newRow("unknown unit") << quint64(2048) << "PB" << 2 << "2.00 KB";
        // Negative decimals count as none, so 1.5 rounds to 2.
        QTest::newRow("negative decimals") << quint64(1536) << QString() << -1 << "2 KB";
    }

    void formatted()
    {
        QFETCH(quint64, size);
        QFETCH(QString, unit);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(VantrelGUIToolkit::GetFileSize(size, unit, decimals), text);
    }
};

QTEST_MAIN(tst_FileSize)
#include "tst_FileSize.moc"
