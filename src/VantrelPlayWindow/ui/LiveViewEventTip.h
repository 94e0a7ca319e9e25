#pragma once
// A pane's message overlay: one centred line over the video area, cut with
// an ellipsis when it is wider than the pane, the whole text as tool tip.
// The text is the host's plain text: it shows as written.
#include <QLabel>
#include <QString>

class CLiveViewEventTip : public QLabel
{
    Q_OBJECT
public:
    CLiveViewEventTip(int nMargin, QWidget* parent);
    ~CLiveViewEventTip() override;

    void SetTipText(QString strText);
    void ClearTip();
    void UpdateTipGeometry();
    QString GetTipText() const { return m_strFullText; }

private:
    void ShowElided();

    QWidget* m_pParent = nullptr;
    int m_nMargin = 0;
    QString m_strFullText;
};
