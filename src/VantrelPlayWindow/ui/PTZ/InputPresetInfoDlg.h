#pragma once
// The preset-name dialog of the PTZ panel: asks for a preset's name (the
// name row) or, for a fisheye view, for a preset number (the preset row of
// 256 items, item data 0 to 255). Confirming (the confirm button, Return,
// Enter or Select) emits ClickedOKSig with the trimmed name, the chosen
// item's data and the name field's global top-left; the dialog never closes
// itself on confirmation: its receiver closes it once the name is taken.
//
//   CInputPresetInfoDlg dlg(this, false);
//   dlg.SetTitle(tr("Add Preset"));
//   connect(&dlg, &CInputPresetInfoDlg::ClickedOKSig, this, &CPTZControlWnd::OnAddPreset);
//   connect(this, &CPTZControlWnd::ClosePresetDlg, &dlg, &QDialog::accept);
//   dlg.exec();
#include <memory>

#include <QPoint>
#include <QString>

#include <VantrelGUIToolkit/BaseDialogWithBottom.h>

class QKeyEvent;

namespace Ui {
class CInputPresetInfoClass;
}

class CInputPresetInfoDlg : public VantrelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT
public:
    // Items of the preset row: numbers 1 to this.
    static constexpr int kPresetItems = 256;
    // The name field's byte limit until SetNameValidator gives another.
    static constexpr int kDefaultNameBytes = 64;

    CInputPresetInfoDlg(QWidget* parent, bool bShowPreset);
    ~CInputPresetInfoDlg() override;

    virtual void SetNameText(const QString& strName);
    // The name field's text, trimmed.
    QString GetNameText() const;
    // A new validator on the name field: at most nMaxBytes bytes of the
    // local code page.
    void SetNameValidator(int nMaxBytes);

public slots:
    void ClickedOKBtn();

signals:
    void ClickedOKSig(QString strPresetName, int iPresert, QPoint Editpoint);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    std::unique_ptr<Ui::CInputPresetInfoClass> m_pUi;
};
