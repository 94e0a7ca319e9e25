// The toolkit's table of UI elements: values kept for ids without a control,
// written to a bound control's property, moved to a newly bound control, and
// what happens when the control refuses or goes away.
#include <memory>

#include <QAction>
#include <QtTest>

#include <VantrelGUIToolkit/DataObjectMapper.h>

using VantrelGUIToolkit::CDataObjectMapper;

class TestDataObjectMapper : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheValueOfAnIdWithoutControl()
    {
        CDataObjectMapper mapper;
        QVERIFY(!mapper.GetMappedValue(13).isValid());   // unknown id
        QVERIFY(mapper.SetMappedValue(13, true));        // never bound: kept
        QCOMPARE(mapper.GetMappedValue(13), QVariant(true));

        mapper.AddMapping(19, nullptr, "enabled");
        QVERIFY(mapper.SetMappedValue(19, false));
        QCOMPARE(mapper.GetMappedValue(19), QVariant(false));
        QVERIFY(!mapper.SetMappedValue(19, QVariant()));  // no value to keep
        QCOMPARE(mapper.GetMappedValue(19), QVariant(false));
    }

    void writesTheBoundControlsProperty()
    {
        CDataObjectMapper mapper;
        QAction action(nullptr);
        QAction other(nullptr);
        mapper.AddMapping(1, &action, "enabled");
        mapper.AddMapping(2, &other, "visible");

        QVERIFY(mapper.SetMappedValue(1, false));
        QVERIFY(mapper.SetMappedValue(2, false));
        QVERIFY(!action.isEnabled());
        QVERIFY(!other.isVisible());
        QVERIFY(action.isVisible());

        // The control changed on its own: the id reads the control, while the
        // value given stays what it was (a hidden action reads as disabled).
        action.setEnabled(true);
        QCOMPARE(mapper.GetMappedValue(1), QVariant(true));
        QCOMPARE(mapper.GetGivenValue(1), QVariant(false));
        QCOMPARE(mapper.GetMappedObject(1), &action);
        QVERIFY(mapper.SetMappedValue(1, true));
        action.setVisible(false);
        QCOMPARE(mapper.GetMappedValue(1), QVariant(false));
        QCOMPARE(mapper.GetGivenValue(1), QVariant(true));
        QVERIFY(!mapper.GetGivenValue(4).isValid());
    }

    void bindingMovesTheValueToTheNewControl()
    {
        CDataObjectMapper mapper;
        QVERIFY(mapper.SetMappedValue(3, false));   // before any control
        QAction first(nullptr);
        mapper.AddMapping(3, &first, "enabled");
        QVERIFY(!first.isEnabled());

        QAction second(nullptr);
        mapper.AddMapping(3, &second, "enabled");
        QVERIFY(!second.isEnabled());
        QVERIFY(mapper.SetMappedValue(3, true));
        QVERIFY(second.isEnabled());
        QVERIFY(!first.isEnabled());   // let go
    }

    void aControlThatRefusesKeepsTheOldValue()
    {
        CDataObjectMapper mapper;
        QAction action(nullptr);
        mapper.AddMapping(5, &action, "noSuchProperty");
        QVERIFY(!mapper.SetMappedValue(5, true));
        QVERIFY(action.dynamicPropertyNames().isEmpty());   // no stray property either
    }

    void aDestroyedControlLeavesTheLastValue()
    {
        CDataObjectMapper mapper;
        std::unique_ptr<QAction> pAction(new QAction(nullptr));
        mapper.AddMapping(7, pAction.get(), "enabled");
        QVERIFY(mapper.SetMappedValue(7, false));
        pAction.reset();
        QVERIFY(!mapper.GetMappedObject(7));
        QCOMPARE(mapper.GetMappedValue(7), QVariant(false));
        QVERIFY(mapper.SetMappedValue(7, true));
        QCOMPARE(mapper.GetMappedValue(7), QVariant(true));
    }

    void removingForgetsTheId()
    {
        CDataObjectMapper mapper;
        QAction action(nullptr);
        mapper.AddMapping(9, &action, "enabled");
        mapper.SetMappedValue(9, false);
        mapper.RemoveMapping(9);
        QVERIFY(!mapper.HasMapping(9));
        QVERIFY(!mapper.GetMappedValue(9).isValid());
        QVERIFY(mapper.SetMappedValue(9, true));   // kept, the action untouched
        QVERIFY(!action.isEnabled());
        mapper.RemoveMapping(42);                   // unknown: nothing
    }
};

QTEST_MAIN(TestDataObjectMapper)
#include "tst_DataObjectMapper.moc"
