#include "WrongIIDPlugin.h"
