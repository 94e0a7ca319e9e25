// libFuzzer target: the walk of a controller's door-status answer, fed
// through the device-access stand-in exactly as the controller's bytes
// arrive (up to the 8192-byte buffer, terminated or not), then read by a
// tile as its door's mode and lock state.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

#include <StandIn/Journal.h>
#include <StandIn/Script.h>
#include <log4cxx/logger.h>

#include "ui/DoorMonitor/TinyXml/TinyXml.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getOff());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    const QByteArray reply(reinterpret_cast<const char*>(pData), static_cast<int>(nSize));
    StandIn::Script::Instance().SetAnswer(QStringLiteral("Gatrix_GetDevConfig.reply"), reply, 1);
    QString strText;
    // The default site's first controller answers, with the scripted bytes.
    StatusMonitorPlugin::CTinyXml::Instance().RequestData("7C1E0A52-0001-4B8F-9D11-0000000000A1",
        StatusMonitorPlugin::CTinyXml::RequestDoorStatus, strText);
    // The text is split as a tile does.
    const QStringList lstHalves = strText.split(QLatin1Char('|'));
    if (lstHalves.size() == 2) {
        (void)lstHalves.at(0).split(QLatin1Char(',')).size();
    }
    StandIn::Journal::Instance().Clear();
    return 0;
}
