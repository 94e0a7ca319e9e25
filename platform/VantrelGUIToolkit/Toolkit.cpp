// Header-only widgets of the toolkit get their meta objects from this library.
#include "CheckBox.h"
#include "ComboBox.h"
#include "IntValidator.h"
#include "LineEdit.h"
#include "PushButton.h"
#include "ScrollArea.h"
#include "TabWidget.h"
#include "ToolPushButton.h"
