#pragma once
// A button drawn as a picture only: it takes the size of its picture and
// reports a left click with SignalClicked().
#include <QPixmap>
#include <QPushButton>

namespace VantrelGUIToolkit {

class CIConButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CIConButton(QWidget* parent = nullptr);

    // Without a border the button shows nothing but its picture.
    void SetBorderVisible(bool bVisible);
    bool IsBorderVisible() const { return m_bBorderVisible; }
    // The picture of the button's normal state; the button takes its size.
    void SetNormalPixmap(const QPixmap& pixmap);
    void SetNormalPixmap(const QString& strPath) { SetNormalPixmap(QPixmap(strPath)); }
    QPixmap GetNormalPixmap() const { return m_pixNormal; }

signals:
    void SignalClicked();

private:
    void UpdateLook();

    QPixmap m_pixNormal;
    bool m_bBorderVisible = true;
};

} // namespace VantrelGUIToolkit
