/*
 * Keeps a table from id to target property and last given value. Writes go through WriteProperty
 * to a live target and are recorded only on success; reads prefer the live property and fall back
 * to the recorded value. The QPointer turns null when a target is destroyed, which moves its id to
 * that fallback.
 */
#include "DataObjectMapper.h"

#include <QMetaObject>
#include <QMetaProperty>

namespace VantrelGUIToolkit {

CDataObjectMapper::CDataObjectMapper() = default;
CDataObjectMapper::~CDataObjectMapper() = default;

void CDataObjectMapper::AddMapping(uint uId, QObject* pTarget, const char* pszProperty)
{
    // Creates the entry or reuses it; a value given before the binding survives here and is
    // written below.
    Mapping& mapping = m_hashMappings[uId];
    mapping.pTarget = pTarget;
    mapping.bHadTarget = pTarget != nullptr;
    mapping.strProperty = QByteArray(pszProperty ? pszProperty : "");
    if (pTarget && mapping.value.isValid() && !WriteProperty(pTarget, mapping.strProperty, mapping.value)) {
        // The new control cannot show the value: it reads back from the control.
        mapping.value = QVariant();
    }
}

void CDataObjectMapper::RemoveMapping(uint uId)
{
    m_hashMappings.remove(uId);
}

bool CDataObjectMapper::HasMapping(uint uId) const
{
    return m_hashMappings.contains(uId);
}

QObject* CDataObjectMapper::GetMappedObject(uint uId) const
{
    const auto it = m_hashMappings.constFind(uId);
    return it == m_hashMappings.cend() ? nullptr : it->pTarget.data();
}

bool CDataObjectMapper::SetMappedValue(uint uId, const QVariant& value)
{
    // Refused before the table is touched, so an invalid value never creates an entry.
    if (!value.isValid()) {
        return false;
    }
    // An unknown id gets an entry here, where the value waits for a later AddMapping.
    Mapping& mapping = m_hashMappings[uId];
    if (QObject* pTarget = mapping.pTarget.data()) {
        if (!WriteProperty(pTarget, mapping.strProperty, value)) {
            return false;
        }
    }
    mapping.value = value;
    return true;
}

QVariant CDataObjectMapper::GetMappedValue(uint uId) const
{
    const auto it = m_hashMappings.constFind(uId);
    if (it == m_hashMappings.cend()) {
        return QVariant();
    }
    if (const QObject* pTarget = it->pTarget.data()) {
        return pTarget->property(it->strProperty.constData());
    }
    return it->value;
}

QVariant CDataObjectMapper::GetGivenValue(uint uId) const
{
    const auto it = m_hashMappings.constFind(uId);
    return it != m_hashMappings.cend() ? it->value : QVariant();
}

bool CDataObjectMapper::WriteProperty(QObject* pTarget, const QByteArray& strProperty, const QVariant& value)
{
    // Only a declared property: a misspelt name would otherwise add a
    // dynamic property that no control reads.
    const QMetaObject* pMeta = pTarget->metaObject();
    const int nIndex = pMeta->indexOfProperty(strProperty.constData());
    if (nIndex < 0) {
        return false;
    }
    // Yields false when the property is read-only or the value cannot be converted to its type.
    return pMeta->property(nIndex).write(pTarget, value);
}

} // namespace VantrelGUIToolkit
