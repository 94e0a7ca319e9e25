#pragma once
// The host's tool-bar configuration of the play windows.
#include "ToolbarStruct.h"

class IToolbarConfig
{
public:
    virtual ~IToolbarConfig() {}
    // The current layout.
    virtual ToolbarStruct GetToolbarStruct() const = 0;
};
