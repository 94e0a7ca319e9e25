// Header-only widgets of the toolkit get their meta objects from this library.
#include "ScrollArea.h"
#include "TabWidget.h"
#include "ToolPushButton.h"
