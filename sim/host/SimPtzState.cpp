/*
 * Keeps PTZ flags and preset names per camera in one store for the process. ForCamera finds or
 * makes a state under the store's lock; from then on the state guards its values with its own
 * mutex. ResetAll takes the store's lock first and each state's lock second, so code that holds a
 * state's lock must not call into the store.
 */
#include "SimPtzState.h"

#include <memory>

#include <QByteArray>
#include <QString>
#include <QTextCodec>

#include <StandIn/Journal.h>

namespace sim {

namespace {

struct Store
{
    std::mutex mutex;
    std::map<int, std::unique_ptr<CSimPtzState>> map;
};

Store& TheStore()
{
    static Store s_store;
    return s_store;
}

// A name for the journal: the text when the bytes are UTF-8, else the bytes.
QString JournalText(const std::string& str)
{
    const QByteArray ba = QByteArray::fromStdString(str);
    // The converter state counts invalid bytes. A name that is the single byte 0xFF gives a count
    // of 1 and is journalled as "ff".
    QTextCodec::ConverterState state;
    const QString strText = QTextCodec::codecForName("UTF-8")->toUnicode(ba.constData(), ba.size(), &state);
    return state.invalidChars == 0 ? strText : QString::fromLatin1(ba.toHex());
}

} // namespace

CSimPtzState* CSimPtzState::ForCamera(int nCameraId)
{
    std::lock_guard<std::mutex> lock(TheStore().mutex);
    // For a new id the map inserts an empty pointer, which the next line fills.
    std::unique_ptr<CSimPtzState>& p = TheStore().map[nCameraId];
    if (!p) p.reset(new CSimPtzState(nCameraId));
    return p.get();
}

void CSimPtzState::ResetAll()
{
    std::lock_guard<std::mutex> lock(TheStore().mutex);
    // Values are cleared in place, because pointers handed out by ForCamera must stay valid.
    for (auto& entry : TheStore().map) entry.second->Reset();
}

void CSimPtzState::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bLight = m_bWiper = m_bAutoScan = m_bPatternRecord = m_bPatternRun = m_bPatrolRun = false;
    m_mapPresetNames.clear();
}

// The flag comes by reference so that it is read under the lock; passed by value, it would be read
// before the lock is taken.
bool CSimPtzState::Flag(const bool& bFlag) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return bFlag;
}

void CSimPtzState::SetFlag(bool& bFlag, bool bOn, const char* szCall)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        bFlag = bOn;
    }
    // Written after the lock is released, so the journal never runs under it.
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IPTZState::") + QLatin1String(szCall),
                                        {{"cameraId", m_nCameraId}, {"on", bOn}});
}

std::string CSimPtzState::GetPresetName(int nPreset) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_mapPresetNames.find(nPreset);
    return it == m_mapPresetNames.end() ? std::string() : it->second;
}

bool CSimPtzState::SetPresetName(int nPreset, const std::string& strName)
{
    // Presets count from 1. Zero and negative numbers are refused, but the attempt is still
    // journalled.
    const bool bOk = nPreset >= 1;
    if (bOk) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // An empty name removes the entry, and GetPresetName then gives an empty string as for a
        // preset never named.
        if (strName.empty()) {
            m_mapPresetNames.erase(nPreset);
        } else {
            m_mapPresetNames[nPreset] = strName;
        }
    }
    StandIn::Journal::Instance().Record("Host", QStringLiteral("IPTZState::SetPresetName"),
        {{"cameraId", m_nCameraId}, {"preset", nPreset}, {"name", JournalText(strName)}}, bOk);
    return bOk;
}

} // namespace sim
