#pragma once

// Registers the host's resources (":/VantrelDesk/..." and ":/VantrelGUIToolkit/...").
void InitHostResources();
