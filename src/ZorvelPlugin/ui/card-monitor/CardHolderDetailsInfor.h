#pragma once
// The modal "Card Holder Details" dialog: the holder of a card number as the
// host's person register knows them, nine facts beside the registered photo.
// It only displays; its one button closes it.
#include <QString>

#include <VantrelGUIToolkit/BaseDialogWithBottom.h>
#include <VantrelGUIToolkit/WidgetSizeFactory.h>

#include <memory>

namespace Ui {
class DlgCardHolderDetailInfo;
}

namespace StatusMonitorPlugin {

class CCardHolderDetailsInfor : public VantrelGUIToolkit::CBaseDialogWithBottom, public VantrelGUIToolkit::CWidgetSizeFactory
{
    Q_OBJECT
public:
    explicit CCardHolderDetailsInfor(QWidget* parent = nullptr);
    ~CCardHolderDetailsInfor() override;

    // Looks the holder up and fills the dialog. An empty card number, or no
    // person register, leaves the dialog as it is; an unknown card clears it.
    void SetCardHolderInfo(const QString& strCardNo);
    // "-" in every row and the default photo.
    void Clear();

    // The text of an ID type code: 1 "ID Card" to 7 "Other Card", empty otherwise.
    static QString GetIDTypeText(int nIDType);

private:
    std::unique_ptr<Ui::DlgCardHolderDetailInfo> m_pUi;
};

} // namespace StatusMonitorPlugin
