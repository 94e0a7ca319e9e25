#pragma once
// The toolkit's print preview of a captured picture: the camera's name, the
// time of the capture and the picture, laid out as one page. LoadPrint()
// builds the page from what was set (false when the picture cannot be
// read; the page then holds the two texts only). Confirm ("Print") hands
// the page to the printer and accepts; the stand-in's printer is the
// journal ("VantrelGUIToolkit::CPrintCaptureDialog::Print" with the name,
// time, picture path and page size).
//
// exec() takes a scripted next answer ("VantrelGUIToolkit::CPrintCaptureDialog::exec",
// a number: 1 prints, 0 cancels) without showing anything.
#include <QImage>

#include "BaseDialogWithBottom.h"

class QLabel;

namespace VantrelGUIToolkit {

class CPrintCaptureDialog : public CBaseDialogWithBottom
{
    Q_OBJECT
public:
    explicit CPrintCaptureDialog(QWidget* parent = nullptr);
    ~CPrintCaptureDialog() override;

    void SetName(const QString& strName);
    void SetTime(const QString& strTime);
    void SetPixmapPath(const QString& strPath);
    QString GetName() const { return m_strName; }
    QString GetTime() const { return m_strTime; }
    QString GetPixmapPath() const { return m_strPixmapPath; }

    bool LoadPrint();
    // The page LoadPrint built (null before).
    QImage GetPrintPage() const { return m_imgPage; }

    int exec() override;

public slots:
    void Print();

private:
    QLabel* m_pLabelPreview = nullptr;
    QString m_strName;
    QString m_strTime;
    QString m_strPixmapPath;
    QImage m_imgPage;
};

} // namespace VantrelGUIToolkit
