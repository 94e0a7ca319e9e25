#pragma once
// A table of UI elements addressed by small ids. Each id names one property
// of a target object (an action's "enabled" or "visible"); setting the id's
// value writes that property. An id without a target keeps its value itself,
// so a value can be given before, or without, a control that shows it, and
// read back either way. Used on the GUI thread.
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace VantrelGUIToolkit {

class CDataObjectMapper
{
public:
    CDataObjectMapper();
    virtual ~CDataObjectMapper();

    // Binds the id to the target's property (a null target: the id keeps its
    // value without one). A value the id holds already is written to the new
    // target at once, so rebinding moves the value to the new control.
    void AddMapping(uint uId, QObject* pTarget, const char* pszProperty);
    // Forgets the id, its target and its value.
    void RemoveMapping(uint uId);
    // Whether the id is known (bound or holding a value).
    bool HasMapping(uint uId) const;
    // The id's target; null without one or after the target was destroyed.
    QObject* GetMappedObject(uint uId) const;

    // Gives the id a value. Without a target (or an id not bound yet) the
    // value is kept: true. With a live target the property is written: true
    // when the target has that property and took the value, false otherwise
    // (the id's value is then left as it was). An invalid value is refused.
    bool SetMappedValue(uint uId, const QVariant& value);
    // The id's value: the target's property while the target lives, else the
    // value kept; an invalid QVariant for an unknown id.
    QVariant GetMappedValue(uint uId) const;
    // The value last given to the id (SetMappedValue, or carried by
    // AddMapping), whatever its target reads now: a hidden action, for one,
    // reads back as disabled. Invalid when the id was never given a value.
    QVariant GetGivenValue(uint uId) const;

private:
    struct Mapping
    {
        QPointer<QObject> pTarget;
        bool bHadTarget = false;   // bound to a target (which may be gone now)
        QByteArray strProperty;
        QVariant value;
    };

    static bool WriteProperty(QObject* pTarget, const QByteArray& strProperty, const QVariant& value);

    QHash<uint, Mapping> m_hashMappings;
};

} // namespace VantrelGUIToolkit
