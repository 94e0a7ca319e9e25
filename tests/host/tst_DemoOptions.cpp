// The demo's --ptz option: the camera whose pane's PTZ dialog opens at the
// start, which must be one of the --live cameras.
#include <QtTest>

#include "DemoOptions.h"

// Checks command-line parsing without starting the demo: each data row supplies an argument list,
// and the test parses it with a fresh CDemoOptions, then compares the outcome, the start of the
// error text and the resulting camera id. Refused rows expect id 0, so a rejected value must not
// remain readable. A separate check covers the help text.
class tst_DemoOptions : public QObject
{
    Q_OBJECT

private slots:
    void ptzCamera_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("accepted");
        // The rows stream 0u or 104u because QTest requires the streamed type to match the
        // column's.
        QTest::addColumn<unsigned int>("camera");
        QTest::addColumn<QString>("error");

        QTest::newRow("not given") << QStringList{"--live", "101"} << true << 0u << QString();
        QTest::newRow("one of the panes") << QStringList{"--live", "101,104", "--ptz", "104"} << true << 104u << QString();
        // The --live list comes later here, so the match against it cannot depend on argument
        // order.
        QTest::newRow("before --live") << QStringList{"--ptz", "101", "--live", "102,101"} << true << 101u << QString();
        QTest::newRow("without --live") << QStringList{"--ptz", "101"} << false << 0u << "--ptz needs --live";
        QTest::newRow("no pane shows it") << QStringList{"--live", "101,102", "--ptz", "104"} << false << 0u
                                          << "--ptz: camera 104 plays in no pane of --live";
        // Shared start of the message; rows that stream it alone leave the quoted value unchecked.
        const QString strOne = QStringLiteral("--ptz takes one camera id, not ");
        QTest::newRow("two ids") << QStringList{"--live", "101,102", "--ptz", "101,102"} << false << 0u
                                 << strOne + "\"101,102\"";
        QTest::newRow("empty") << QStringList{"--live", "101", "--ptz="} << false << 0u << strOne + "\"\"";
        QTest::newRow("negative") << QStringList{"--live", "101", "--ptz", "-101"} << false << 0u << strOne;
        QTest::newRow("zero") << QStringList{"--live", "101", "--ptz", "0"} << false << 0u << strOne;
        // 4294967397 is 2^32 + 101: cut to 32 bits it would become 101, a listed camera, and pass.
        QTest::newRow("beyond 32 bits") << QStringList{"--live", "101", "--ptz", "4294967397"} << false << 0u << strOne;
    }

    void ptzCamera()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, accepted);
        QFETCH(unsigned int, camera);
        QFETCH(QString, error);
        CDemoOptions options;
        args.prepend(QStringLiteral("vantreldesk-demo"));
        const CDemoOptions::Outcome outcome = options.Parse(args);
        QCOMPARE(outcome == CDemoOptions::Outcome::Run, accepted);
        // Only the prefix is compared, so the empty text of accepted rows matches anything.
        QVERIFY2(options.ErrorText().startsWith(error), qPrintable(options.ErrorText()));
        QCOMPARE(options.PtzCameraId(), camera);
    }

    void helpNamesIt()
    {
        CDemoOptions options;
        QVERIFY(options.HelpText().contains(QLatin1String("--ptz <ID>")));
    }
};

QTEST_GUILESS_MAIN(tst_DemoOptions)
#include "tst_DemoOptions.moc"
