#include "HostServices.h"

CHostServices::CHostServices() = default;
CHostServices::~CHostServices() = default;
