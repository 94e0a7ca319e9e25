/*
 * Keeps only valid values in the map, as even the constructor goes through SetData; an invalid
 * result from GetData therefore means the key is absent.
 */
#include "MultiPairData.h"

namespace VantrelGUIToolkit {

CMultiPairData::CMultiPairData(int nKey, const QVariant& vValue)
{
    SetData(nKey, vValue);
}

void CMultiPairData::SetData(int nKey, const QVariant& vValue)
{
    if (vValue.isValid()) {
        m_mapData.insert(nKey, vValue);
    } else {
        m_mapData.remove(nKey);
    }
}

QVariant CMultiPairData::GetData(int nKey) const
{
    return m_mapData.value(nKey);
}

} // namespace VantrelGUIToolkit
