#pragma once
// Exchanges one configuration document with an access controller and turns
// the controller's answer into a short text.
#include <string>

#include <QObject>
#include <QString>

#include <Corvane/Singleton.h>

struct struGatrixDevTarget;

namespace StatusMonitorPlugin {

class CTinyXml : public QObject, public Corvane::CSingleton<CTinyXml>
{
    Q_OBJECT
public:
    enum RequestCode
    {
        RequestDoorStatus = 4100,    // answered with doorLockSt and doorSt
        RequestManualCapture = 4128, // answered with picURL
    };

    explicit CTinyXml(QObject* parent = nullptr);

    // 4100: strText receives "<lock list>|<state list>". 4128: strText is the
    // input "<picture size>|<picture quality>|<...>" and receives the
    // picture address. Other codes: true, nothing sent.
    bool RequestData(const std::string& strTarget, RequestCode enumCode, QString& strText) const;

    // The printed request document of a code.
    static std::string BuildRequest(RequestCode enumCode, unsigned int nPicSize = 0, unsigned int nPicQuality = 0);
    // The device target of a controller: zero-filled, then at most 256 bytes of the GUID.
    static void FillTarget(const std::string& strGuid, struGatrixDevTarget& struTarget);

    // Sizes of the exchange.
    static const unsigned int kReplyBufferSize = 8192;

private:
    bool ParseReply(RequestCode enumCode, const QString& strReply, QString& strText) const;
    bool Exchange(const std::string& strTarget, const std::string& strRequest, QString& strReply) const;
};

} // namespace StatusMonitorPlugin
