#pragma once
// The host's e-mail dialog: sends pictures with a subject and a body to the
// addresses the operator enters. The stand-in shows the subject, the body
// and the attachments, and sends nothing: exec() journals its arguments
// ("CSendEmailDlg::exec": parent class, pictures, subject, body, answer).
// A scripted next answer of that name (a number: 1 sent, 0 cancelled) is
// returned without showing anything.
#include <QStringList>

#include <VantrelGUIToolkit/BaseDialogWithBottom.h>

class CSendEmailDlg : public VantrelGUIToolkit::CBaseDialogWithBottom
{
    Q_OBJECT
public:
    CSendEmailDlg(QWidget* parent, const QStringList& lstPicturePaths, const QString& strSubject,
                  const QString& strBody);
    ~CSendEmailDlg() override;

    QStringList GetPicturePaths() const { return m_lstPicturePaths; }
    QString GetSubject() const { return m_strSubject; }
    QString GetBody() const { return m_strBody; }

    int exec() override;

private:
    QStringList m_lstPicturePaths;
    QString m_strSubject;
    QString m_strBody;
};
