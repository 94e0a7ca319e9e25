#pragma once
#include <QAbstractButton>
#include <QAction>
#include <QPointer>

namespace VantrelGUIToolkit {

// The toolkit's menu action. An action may be linked to a button that
// mirrors it: the button's check state follows the action's.
class CAction : public QAction
{
    Q_OBJECT
public:
    explicit CAction(QObject* parent = nullptr);
    CAction(const QString& strText, QObject* parent = nullptr);
    ~CAction() override;

    void SetLinkButton(QAbstractButton* pButton);
    QAbstractButton* GetLinkButton() const { return m_pLinkButton; }

private slots:
    void OnToggled(bool bChecked);

private:
    QPointer<QAbstractButton> m_pLinkButton;
};

} // namespace VantrelGUIToolkit
