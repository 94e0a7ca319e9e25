/*
 * Walks a queue of cameras through a set of windows, each window with its own preview object.
 * SetParams fills the lists, StartCycle arms the tour, and NextCycle and PrevCycle go through
 * Step, which moves m_nPosition and calls Show for each window. The calls that edit the queue
 * shift m_nPosition along, so the next step goes on from the same place. Windows and previews are
 * parallel lists that cannot change while a cycle runs, as SetParams refuses then.
 */
#include "PreviewStreamCycle.h"

#include <algorithm>

#include <QVariantList>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <vantreldesk/ICamera.h>

#include "PreviewICamera.h"

namespace Livora {

namespace {

void Record(const char* szName, const QVariantMap& mapArgs, const QVariant& vResult = QVariant())
{
    StandIn::Journal::Instance().Record(QStringLiteral("Livora"),
                                        QStringLiteral("CPreviewStreamCycle::") + QLatin1String(szName), mapArgs,
                                        vResult);
}

int IdOf(const vantreldesk::ICamera* pCamera)
{
    return pCamera ? pCamera->GetCameraID() : -1;
}

QVariantList Ids(const std::vector<vantreldesk::ICamera*>& vecCameras)
{
    QVariantList lst;
    for (const vantreldesk::ICamera* p : vecCameras) lst << IdOf(p);
    return lst;
}

// Two null pointers do not match, so RemoveCamera and IsInICameraQue called with null never hit
// the empty entries. Two objects with the same id count as one camera.
bool SameCamera(const vantreldesk::ICamera* a, const vantreldesk::ICamera* b)
{
    return a && b && (a == b || a->GetCameraID() == b->GetCameraID());
}

} // namespace

CPreviewStreamCycle::CPreviewStreamCycle() = default;

CPreviewStreamCycle::~CPreviewStreamCycle()
{
    // StopCycle calls into the preview objects, so they must still exist when a running tour is
    // destroyed.
    if (m_bCycle) {
        StopCycle();
    }
}

bool CPreviewStreamCycle::SetParams(const std::vector<WId>& vecWindows, const std::vector<int>& vecStreamTypes,
                                    const std::vector<CPreviewICamera*>& vecPreviews,
                                    const std::vector<vantreldesk::ICamera*>& vecCameras, int nCycleTimeSeconds)
{
    // The size test must stand before none_of, which reads as many previews as there are windows
    // and would run past a shorter list. Surplus previews are ignored: with 4 windows and 6
    // previews the last two are neither checked nor stored.
    const bool bOk = !m_bCycle && !vecWindows.empty() && vecPreviews.size() >= vecWindows.size()
                     && std::none_of(vecPreviews.begin(), vecPreviews.begin() + vecWindows.size(),
                                     [](CPreviewICamera* p) { return p == nullptr; })
                     && nCycleTimeSeconds >= 1;
    if (bOk) {
        m_vecWindows = vecWindows;
        m_vecStreamTypes = vecStreamTypes;
        m_vecPreviews.assign(vecPreviews.begin(), vecPreviews.begin() + vecWindows.size());
        m_vecCameras = vecCameras;
        m_nCycleTime = nCycleTimeSeconds;
        m_nPosition = -1;
    }
    Record("SetParams", {{"windows", static_cast<int>(vecWindows.size())},
                         {"previews", static_cast<int>(vecPreviews.size())}, {"cameras", Ids(vecCameras)},
                         {"cycleTime", nCycleTimeSeconds}}, bOk);
    return bOk;
}

bool CPreviewStreamCycle::SetStreamTypes(const std::vector<int>& vecStreamTypes)
{
    // Accepted while a cycle runs too. Step asks StreamTypeOf each time, so a window that is
    // showing keeps its stream until the next step.
    m_vecStreamTypes = vecStreamTypes;
    QVariantList lst;
    for (int n : vecStreamTypes) lst << n;
    Record("SetStreamTypes", {{"streamTypes", lst}}, true);
    return true;
}

bool CPreviewStreamCycle::SetCycleTime(int nSeconds)
{
    const bool bOk = nSeconds >= 1;
    if (bOk) m_nCycleTime = nSeconds;
    Record("SetCycleTime", {{"seconds", nSeconds}}, bOk);
    return bOk;
}

int CPreviewStreamCycle::GetCycleTime() const
{
    Record("GetCycleTime", {}, m_nCycleTime);
    return m_nCycleTime;
}

bool CPreviewStreamCycle::StartCycle()
{
    const bool bScriptedOk = StandIn::Script::Instance().AnswerOr<bool>(QStringLiteral("CPreviewStreamCycle::StartCycle"),
                                                                       true);
    const bool bOk = bScriptedOk && !m_bCycle && !m_vecWindows.empty();
    if (bOk) {
        m_bCycle = true;
        // A restarted tour begins at an end of the queue again, not where the last one stopped.
        m_nPosition = -1;
    }
    Record("StartCycle", {{"cameras", Ids(m_vecCameras)}, {"cycleTime", m_nCycleTime}}, bOk);
    return bOk;
}

void CPreviewStreamCycle::StopCycle()
{
    const bool bWasCycling = m_bCycle;
    m_bCycle = false;
    // Without a running cycle the previews are left alone; the call then only resets the position
    // and is journalled as false.
    if (bWasCycling) {
        for (CPreviewICamera* pPreview : m_vecPreviews) {
            if (pPreview->IsPreview()) pPreview->StopPreview();
            // Drops the preview's pointer to its camera once it has stopped; the queue keeps its
            // own pointers.
            pPreview->SetParam(nullptr);
        }
    }
    m_nPosition = -1;
    Record("StopCycle", {}, bWasCycling);
}

bool CPreviewStreamCycle::IsCycle() const
{
    return m_bCycle;
}

int CPreviewStreamCycle::StreamTypeOf(size_t nWindow) const
{
    // Three windows with the types {0, 1} get 0, 1 and 1. The empty test also protects size() - 1,
    // which would wrap to a huge unsigned number.
    if (m_vecStreamTypes.empty()) return 0;
    return m_vecStreamTypes[std::min(nWindow, m_vecStreamTypes.size() - 1)];
}

bool CPreviewStreamCycle::Show(size_t nWindow, vantreldesk::ICamera* pCamera, int nStreamType)
{
    CPreviewICamera* pPreview = m_vecPreviews[nWindow];
    // The running preview must end before its camera is exchanged. If the new start fails, the
    // former camera is not brought back.
    if (pPreview->IsPreview()) pPreview->StopPreview();
    pPreview->SetParam(pCamera);
    return pPreview->StartPreview(m_vecWindows[nWindow], nStreamType);
}

bool CPreviewStreamCycle::Step(int nDirection)
{
    const int nCount = static_cast<int>(m_vecCameras.size());
    // Without a single real camera the searches below would never end, and an empty queue would
    // make % nCount a division by zero; this test rules out both.
    const bool bAny = std::any_of(m_vecCameras.begin(), m_vecCameras.end(),
                                  [](vantreldesk::ICamera* p) { return p != nullptr; });
    if (!m_bCycle || !bAny) {
        return false;
    }
    // Window 0 takes the next non-empty entry in the direction, the other
    // windows the entries after it.
    int nPos = m_nPosition;
    // Chosen so that the first move lands on an end of the queue: forward -1 + 1 = 0, backward 0 -
    // 1 = -1, which wraps to the last entry.
    if (nPos < 0) nPos = nDirection > 0 ? -1 : 0;
    do {
        // C++ gives -1 % 5 = -1, so nCount is added before the second %: (-1 + 5) % 5 = 4.
        nPos = ((nPos + nDirection) % nCount + nCount) % nCount;
    } while (!m_vecCameras[static_cast<size_t>(nPos)]);
    // The position moves by one camera a step, not by one screenful, so with two or more windows
    // neighbouring steps overlap.
    m_nPosition = nPos;
    bool bOk = true;
    int nEntry = nPos;
    for (size_t i = 0; i < m_vecWindows.size(); ++i) {
        if (i > 0) {
            do {
                // The further windows fill forward in both directions. With the entries A, empty,
                // B and two windows, position 0 shows A and B; with fewer cameras than windows the
                // search wraps and a camera appears more than once.
                nEntry = (nEntry + 1) % nCount;
            } while (!m_vecCameras[static_cast<size_t>(nEntry)]);
        }
        // Show stands left of && so that a window that fails does not keep the later ones from
        // being served.
        bOk = Show(i, m_vecCameras[static_cast<size_t>(nEntry)], StreamTypeOf(i)) && bOk;
    }
    return bOk;
}

bool CPreviewStreamCycle::NextCycle()
{
    const bool bOk = Step(1);
    // A refused step leaves the position as it was, possibly -1, so it is tested before the queue
    // is indexed.
    Record("NextCycle", {{"position", m_nPosition},
                         {"cameraId", m_nPosition >= 0 && m_nPosition < static_cast<int>(m_vecCameras.size())
                                          ? IdOf(m_vecCameras[static_cast<size_t>(m_nPosition)]) : -1}}, bOk);
    return bOk;
}

bool CPreviewStreamCycle::PrevCycle()
{
    const bool bOk = Step(-1);
    Record("PrevCycle", {{"position", m_nPosition},
                         {"cameraId", m_nPosition >= 0 && m_nPosition < static_cast<int>(m_vecCameras.size())
                                          ? IdOf(m_vecCameras[static_cast<size_t>(m_nPosition)]) : -1}}, bOk);
    return bOk;
}

bool CPreviewStreamCycle::TemporaryPreview(vantreldesk::ICamera* pCamera, WId hWnd, int nStreamType)
{
    const auto it = std::find(m_vecWindows.begin(), m_vecWindows.end(), hWnd);
    // Show comes last in the chain, so a refused call leaves the window as it is. The offset of
    // the found window also picks its preview object.
    const bool bOk = m_bCycle && pCamera && it != m_vecWindows.end()
                     && Show(static_cast<size_t>(it - m_vecWindows.begin()), pCamera, nStreamType);
    Record("TemporaryPreview", {{"cameraId", IdOf(pCamera)}, {"window", static_cast<qulonglong>(hWnd)},
                                {"streamType", nStreamType}}, bOk);
    return bOk;
}

std::vector<vantreldesk::ICamera*> CPreviewStreamCycle::GetICameraQue() const
{
    Record("GetICameraQue", {}, Ids(m_vecCameras));
    return m_vecCameras;
}

bool CPreviewStreamCycle::InsertCamera(vantreldesk::ICamera* pCamera, int nIndex)
{
    const bool bOk = pCamera != nullptr;
    if (bOk) {
        const int nSize = static_cast<int>(m_vecCameras.size());
        // An index equal to the size is valid and appends; for a queue of 3 entries, -1 and 9
        // become 3 as well.
        const int nAt = nIndex < 0 || nIndex > nSize ? nSize : nIndex;
        m_vecCameras.insert(m_vecCameras.begin() + nAt, pCamera);
        // An insert at or before the current entry pushes it back: with position 2, an insert at 1
        // makes it 3, and the next step neither repeats nor skips a camera.
        if (m_nPosition >= nAt) ++m_nPosition;
    }
    Record("InsertCamera", {{"cameraId", IdOf(pCamera)}, {"index", nIndex}}, bOk);
    return bOk;
}

bool CPreviewStreamCycle::RemoveCamera(vantreldesk::ICamera* pCamera)
{
    bool bOk = false;
    // Runs from the back, so an erase does not shift the entries still to be looked at.
    for (int i = static_cast<int>(m_vecCameras.size()) - 1; i >= 0; --i) {
        if (SameCamera(m_vecCameras[static_cast<size_t>(i)], pCamera)) {
            m_vecCameras.erase(m_vecCameras.begin() + i);
            // If entry 2 is removed while current, the position becomes 1 and the next forward
            // step shows what moved into slot 2. Removing entry 0 at position 0 gives -1, the
            // state before the first step.
            if (m_nPosition >= i) --m_nPosition;
            bOk = true;
        }
    }
    Record("RemoveCamera", {{"cameraId", IdOf(pCamera)}}, bOk);
    return bOk;
}

bool CPreviewStreamCycle::IsInICameraQue(vantreldesk::ICamera* pCamera) const
{
    const bool b = std::any_of(m_vecCameras.begin(), m_vecCameras.end(),
                               [pCamera](vantreldesk::ICamera* p) { return SameCamera(p, pCamera); });
    Record("IsInICameraQue", {{"cameraId", IdOf(pCamera)}}, b);
    return b;
}

void CPreviewStreamCycle::Clear()
{
    // The cycle flag and the windows are not touched: a running tour stays on, and its steps
    // answer false until a camera is inserted.
    m_vecCameras.clear();
    m_nPosition = -1;
    Record("Clear", {});
}

} // namespace Livora
