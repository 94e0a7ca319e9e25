/*
 * Keeps the tool-bar layout behind a mutex and announces changes to it. Setting a layout stores
 * and journals it even when it is equal to the old one, but the signal goes out only for a
 * difference.
 */
#include "ToolbarConfig.h"

#include <QVariantList>

#include <StandIn/Journal.h>

#include "PublicClientController.h"

ToolbarStruct CToolbarConfig::GetToolbarStruct() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_struToolbar;
}

void CToolbarConfig::SetToolbarStruct(const ToolbarStruct& struToolbar)
{
    bool bChanged = false;
    {
        // The lock ends before the signal: a directly connected slot may call GetToolbarStruct(),
        // and this mutex is not recursive.
        std::lock_guard<std::mutex> lock(m_mutex);
        bChanged = m_struToolbar != struToolbar;
        m_struToolbar = struToolbar;
    }
    QVariantList lstKinds, lstShown;
    for (int i = 0; i < ToolbarStruct::kPositions; ++i) {
        lstKinds << struToolbar.arrButtonKind[i];
        lstShown << struToolbar.arrShow[i];
    }
    StandIn::Journal::Instance().Record("ViewBroker", QStringLiteral("CToolbarConfig::SetToolbarStruct"),
                                        {{"kinds", lstKinds}, {"shown", lstShown}}, bChanged);
    if (bChanged) {
        emit VantrelGUIToolkit::CObjectSingleton<CPublicClientController>::Instance()
            ->SignalCustomPlayWindowToolBarChanged(struToolbar);
    }
}
