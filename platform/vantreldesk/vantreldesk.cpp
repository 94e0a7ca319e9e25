// Anchors the interfaces' type information in this library.
#include "IAbstractAppUI.h"
#include "IAbstractDBOperation.h"
#include "IAbstractWidget.h"
#include "IClientAppPluginAPI.h"
