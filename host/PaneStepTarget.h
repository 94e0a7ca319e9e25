#pragma once
// The step runner's target on one pane of the demo: presses go to the widget
// under the point; the custom-name dialog and Cancel act on the dialog the
// pane opened; menu items are the pane's playback menu items.
//
// The panes hold no playback menu yet (it comes with the playback windows),
// so a menu item, a precise position and a converted play have no effect.
#include <QPointer>

#include <StepRunner.h>

class CStreamPlayWindow;

class CPaneStepTarget : public IStepTarget
{
public:
    CPaneStepTarget(CStreamPlayWindow* pPane, const QString& strName);

    QString StepTargetName() const override { return m_strName; }
    bool ChooseMenuItem(int nMenuId) override;
    bool PlayFromPosition(const QDateTime& dtTime) override;
    bool ConvertPlay(int nResolution, int nBitRate, int nFrameRate) override;
    bool PressAt(const QPoint& ptPress) override;
    bool AcceptCustomName(const QString& strName) override;
    bool CancelDialog() override;

private:
    QPointer<CStreamPlayWindow> m_pPane;
    QString m_strName;
};
