// Captures, recording, sound and voice talk of the running preview.
#include "controller/LiveView/LiveViewController.h"

#include <Livora/PreviewICamera.h>

#include "controller/LiveView/LiveViewControllerHelpers.h"
#include "ui/LiveViewMenuMgr.h"

using namespace LiveViewControllerHelpers;

bool CLiveViewController::IsRecording() const
{
    return m_pPreview->IsRecord();
}

bool CLiveViewController::StartRecording()
{
    const vantreldesk::ICamera* pCamera = PreviewingCamera();
    if (!pCamera) {
        return false;
    }
    CPublicClientController* pHost = Host();
    if (!pHost->CheckCameraOperRight(kRightRecord, static_cast<ID>(pCamera->GetCameraID()), CameraName(pCamera),
                                     m_pParent, kShowRefusal)) {
        return false;
    }
    if (m_pPreview->IsRecord() || m_pPreview->StartRecord()) {
        return true;
    }
    Notices()->ShowLastErrorInfo(pHost->GetErrorInfo(), CameraName(pCamera), QObject::tr("start recording failed."),
                                 m_pParent);
    return false;
}

void CLiveViewController::StopRecording()
{
    if (m_pPreview->IsRecord()) {
        m_pPreview->StopRecord();
    }
}

int CLiveViewController::GetRecordType() const
{
    return m_pPreview->IsRecord() ? ManualRecord : StopRecord;
}

bool CLiveViewController::OpenSound()
{
    if (!m_pPreview->IsPreview()) {
        return false;
    }
    if (m_pPreview->IsOpenSound() || m_pPreview->OpenSound()) {
        return true;
    }
    if (const vantreldesk::ICamera* pCamera = m_pPreview->GetPreviewCamera()) {
        Notices()->ShowLastErrorInfo(Host()->GetErrorInfo(), CameraName(pCamera), QObject::tr("Open sound failed."),
                                     m_pParent);
    }
    return false;
}

std::string CLiveViewController::GetTalkSession() const
{
    return m_pPreview ? m_pPreview->GetTelunoSession() : std::string();
}
