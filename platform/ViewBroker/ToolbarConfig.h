#pragma once
// The host's tool-bar configuration object: the layout the operator chose.
// A change goes out as CPublicClientController::SignalCustomPlayWindowToolBarChanged.
#include <mutex>

#include "IToolbarConfig.h"

class CToolbarConfig : public IToolbarConfig
{
public:
    CToolbarConfig() = default;
    explicit CToolbarConfig(const ToolbarStruct& struToolbar) : m_struToolbar(struToolbar) {}

    ToolbarStruct GetToolbarStruct() const override;
    // Stores the layout and, when it differs from the one before, tells the
    // play windows (the host controller's signal, on the caller's thread).
    // Journalled.
    void SetToolbarStruct(const ToolbarStruct& struToolbar);

private:
    mutable std::mutex m_mutex;
    ToolbarStruct m_struToolbar;
};
