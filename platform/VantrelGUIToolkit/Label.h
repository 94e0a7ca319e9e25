#pragma once
#include <QLabel>

namespace VantrelGUIToolkit {

// A label whose text is made of a caption and a punctuation mark written
// after it ("Page" and ":" read "Page:"), so that translations carry only the
// caption. Setting either property shows the two joined.
class CLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString strText READ GetText WRITE SetText)
    Q_PROPERTY(QString strPunctuation READ GetPunctuation WRITE SetPunctuation)
public:
    explicit CLabel(QWidget* parent = nullptr);

    QString GetText() const { return m_strText; }
    void SetText(const QString& strText);
    QString GetPunctuation() const { return m_strPunctuation; }
    void SetPunctuation(const QString& strPunctuation);

signals:
    void SignalClicked();
    void SignalDoubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void UpdateText();

    QString m_strText;
    QString m_strPunctuation;
};

} // namespace VantrelGUIToolkit
