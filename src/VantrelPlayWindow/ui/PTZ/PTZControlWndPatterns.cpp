// The patterns tab of the PTZ panel: the pattern id, recording, replay and
// clearing. Whether a pattern is being recorded or running is the camera's
// shared PTZ state, so every panel of the camera shows the same buttons.
#include "ui/PTZ/PTZControlWnd.h"

#include <algorithm>
#include <climits>

#include <QPixmap>
#include <QVariant>

#include <VantrelGUIToolkit/ComboBox.h>
#include <VantrelGUIToolkit/Singletons.h>
#include <VantrelGUIToolkit/WarningDlg.h>
#include <ViewBroker/InformationMgr.h>

#include "ui/PTZ/PTZControl.h"
#include "ui_PTZControlWnd.h"

namespace {

// The most pattern ids the id combo offers; a device may name a far wider
// range than it can hold patterns for.
constexpr unsigned int kMaxPatternIds = 256;
// The value that clearing all patterns carries.
constexpr int kClearAllValue = 1;
// The operation names of the pattern ability that show the clear buttons.
const char* const kDeleteOperation = "delete";
const char* const kDeleteAllOperation = "deleteAll";

ViewBroker::CInformationMgr* Information()
{
    return CUiSingleton<ViewBroker::CInformationMgr>::Instance();
}

} // namespace

void CPTZControlWnd::UpdatePatternIDs()
{
    QComboBox* pCombo = m_pUi->combPatternID;
    pCombo->clear();
    pCombo->addItem(QStringLiteral("1"), 1u);
    pCombo->setCurrentIndex(0);

    if (m_pattern.bIdRange) {
        pCombo->clear();
        if (m_pattern.nIdMin <= m_pattern.nIdMax) {
            const quint64 uCount = std::min<quint64>(quint64(m_pattern.nIdMax) - m_pattern.nIdMin + 1, kMaxPatternIds);
            for (quint64 u = 0; u < uCount; ++u) {
                const quint64 uId = m_pattern.nIdMin + u;
                if (uId > quint64(INT_MAX)) {
                    break; // ids travel as int
                }
                pCombo->addItem(QString::number(uId), static_cast<unsigned int>(uId));
            }
        }
    }

    m_pUi->btnClearCurrentPattern->setVisible(false);
    m_pUi->btnClearAllPattern->setVisible(false);
    if (m_pattern.bOperations) {
        for (const std::string& strName : m_pattern.vecOperations) {
            if (strName == kDeleteOperation) {
                m_pUi->btnClearCurrentPattern->setVisible(true);
            } else if (strName == kDeleteAllOperation) {
                m_pUi->btnClearAllPattern->setVisible(true);
            }
        }
    }
}

bool CPTZControlWnd::SelectedPatternId(int* pId) const
{
    const QComboBox* pCombo = m_pUi->combPatternID;
    if (pCombo->currentIndex() < 0) {
        return false;
    }
    bool bOk = false;
    const int iId = pCombo->currentData().toInt(&bOk);
    if (!bOk) {
        return false;
    }
    *pId = iId;
    return true;
}

void CPTZControlWnd::OnClickBtnPatternStart()
{
    int iId = 0;
    if (!m_pPTZControl->IsValid() || !SelectedPatternId(&iId) || !CheckPtzRight()) {
        return;
    }
    StopRunningActions(true, true, true, false);
    if (m_pPTZControl->PTZPatternEx(CMD_PATTERN_RECORD_START, iId)) {
        m_pPTZControl->SetPatternRecordState(true);
        UpdatePatternButtons();
    }
}

void CPTZControlWnd::OnClickBtnPatternEnd()
{
    int iId = 0;
    if (!m_pPTZControl->IsValid() || !SelectedPatternId(&iId) || !CheckPtzRight()) {
        return;
    }
    EndPatternRecording(iId);
}

void CPTZControlWnd::EndPatternRecording(int iId)
{
    if (m_pPTZControl->PTZPatternEx(CMD_PATTERN_RECORD_STOP, iId)) {
        m_pPTZControl->SetPatternRecordState(false);
        UpdatePatternButtons();
    }
}

void CPTZControlWnd::OnClickBtnPatternRun()
{
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    if (m_pPTZControl->GetPatternRecordState()) {
        Information()->ShowMessageInfo(tr("Information"), tr("Please stop recording pattern!"), this);
        return;
    }
    int iId = 0;
    if (!SelectedPatternId(&iId) || !CheckPtzRight()) {
        return;
    }
    // A recording left open on the device ends before the replay.
    EndPatternRecording(iId);
    StopRunningActions(true, false, true, false);
    if (m_pPTZControl->PTZPatternEx(CMD_PATTERN_RUN, iId)) {
        m_pPTZControl->SetPatternRunState(true);
        UpdatePatternButtons();
    }
}

void CPTZControlWnd::OnStopRunPattern()
{
    if (!m_pPTZControl->IsValid() || !CheckPtzRight()) {
        return;
    }
    StopPattern();
}

void CPTZControlWnd::StopPattern()
{
    if (!m_pPTZControl->IsValid()) {
        return;
    }
    if (m_pPTZControl->PTZPattern(CMD_PATTERN_STOP)) {
        m_pPTZControl->SetPatternRunState(false);
        UpdatePatternButtons();
    }
}

bool CPTZControlWnd::ConfirmPatternDeletion()
{
    return VantrelGUIToolkit::CWarningDlg::CheckMessageInfo(tr("Information"), tr("Are you sure want to delete?"), this,
                                                            QPixmap())
        != 0;
}

void CPTZControlWnd::ClearCurrentPattern()
{
    int iId = 0;
    if (!m_pPTZControl->IsValid() || !SelectedPatternId(&iId) || !ConfirmPatternDeletion() || !CheckPtzRight()) {
        return;
    }
    if (m_pPTZControl->PTZPatternEx(CMD_PATTERN_CLEAR, iId)) {
        m_pPTZControl->SetPatternRunState(false);
        UpdatePatternButtons();
    }
}

void CPTZControlWnd::ClearAllPattern()
{
    if (!m_pPTZControl->IsValid() || !ConfirmPatternDeletion() || !CheckPtzRight()) {
        return;
    }
    if (m_pPTZControl->PTZPatternEx(CMD_PATTERN_CLEAR_ALL, kClearAllValue)) {
        m_pPTZControl->SetPatternRunState(false);
        UpdatePatternButtons();
    }
}
