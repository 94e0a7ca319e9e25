#pragma once
// The custom snapshot name: shows a snapshot just written under its
// automatic name, lets the operator rename it in its folder and gives the
// new path; a cancel deletes the snapshot file.
//
//   CCustomCaptureDialog dlg(pVideoWidget);
//   dlg.SetTitle(tr("Custom Snapshot"));
//   dlg.SetText(strName);
//   dlg.SetValidator(new VantrelGUIToolkit::CRegExpValidator(64, &dlg));
//   dlg.SetPicture(strPath, strName);
//   if (dlg.exec() == QDialog::Accepted) { strPath = dlg.GetFilePath(); ... }
//
// A name is refused, with a tool tip at the name field and the dialog left
// open, when it is empty, longer than 64 bytes in the local code page, not a
// plain file name of the snapshot's folder ('/', '\\', ':', NUL, "..", a
// path leading out of the folder) or taken by another file.
#include <memory>

#include <QString>

#include <VantrelGUIToolkit/BaseDialogWithBottom.h>

class QKeyEvent;
class QValidator;

namespace Ui {
class CCustomCaptureDialog;
}

namespace VantrelPlayWindow {

class CCustomCaptureDialog : public VantrelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT
public:
    // The longest name in bytes of the local code page, and the bytes kept
    // of a longer name before the extension is appended.
    static constexpr int kMaxNameBytes = 64;

    explicit CCustomCaptureDialog(QWidget* parent = nullptr);
    ~CCustomCaptureDialog() override;

    void SetText(const QString& strText);
    // Ignored when null.
    void SetValidator(const QValidator* pValidator);
    // The snapshot's full path and its name part; shows the picture.
    void SetPicture(const QString& strFilePath, const QString& strFileName);
    // The snapshot's path: after an accepted exec() its new path.
    QString GetFilePath() const;
    // The name field's text, trimmed.
    QString GetText() const;
    void SetLabelText(const QString& strText);

    // The name cut to at most nMaxBytes bytes of the local code page without
    // splitting a character (exposed for tests).
    static QString CutToBytes(const QString& strName, int nMaxBytes);

public slots:
    void OnOKBtnClicked();
    void OnCancelBtnClicked();

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void ShowTip(const QString& strText);
    // Whether strName names a file directly in strFolder.
    static bool IsPlainNameIn(const QString& strFolder, const QString& strName);
    void DeleteSnapshotAndReject();

    // The form, built in the content widget (its objects by their names).
    std::unique_ptr<Ui::CCustomCaptureDialog> m_pUi;
    QString m_strFilePath;
    QString m_strFileName;
};

} // namespace VantrelPlayWindow
