#pragma once
// Values an object carries under integer keys: the toolkit's actions carry
// their menu id under PairKeyMenuId, other callers choose keys of their own.
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QVariant>

namespace VantrelGUIToolkit {

// The key under which a menu action carries its menu id (Qt's first user role).
enum CPairDataKey
{
    PairKeyMenuId = 256,
};

class CMultiPairData
{
public:
    CMultiPairData() = default;
    CMultiPairData(int nKey, const QVariant& vValue);

    // Stores vValue under nKey, replacing a value there; an invalid value removes the key.
    void SetData(int nKey, const QVariant& vValue);
    // The value under nKey; an invalid QVariant when the key holds none.
    QVariant GetData(int nKey) const;
    bool Contains(int nKey) const { return m_mapData.contains(nKey); }
    void Remove(int nKey) { m_mapData.remove(nKey); }
    void Clear() { m_mapData.clear(); }
    bool IsEmpty() const { return m_mapData.isEmpty(); }
    // The keys holding a value, ascending.
    QList<int> Keys() const { return m_mapData.keys(); }

    bool operator==(const CMultiPairData& other) const { return m_mapData == other.m_mapData; }
    bool operator!=(const CMultiPairData& other) const { return !(*this == other); }

private:
    QMap<int, QVariant> m_mapData;
};

} // namespace VantrelGUIToolkit

Q_DECLARE_METATYPE(VantrelGUIToolkit::CMultiPairData)
