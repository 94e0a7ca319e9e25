/*
 * Makes the compiled-in resources available; call it before using their paths.
 */
#include "HostResources.h"

#include <QtGlobal>
#include <QDir>

static void InitVantrelDeskResource()
{
    Q_INIT_RESOURCE(VantrelDesk);
}

void InitHostResources()
{
    InitVantrelDeskResource();
}
