#pragma once
// The host's answer when a page asks for the client's event management frame
// (CPublicClientController::SignalShowEventManagementFrame, the card log's
// "Video Link" button). The demo host has no such frame: it says so with a
// notice in its information area, which the stand-in journals.
#include <QObject>
#include <QString>

class CHostEventManagement : public QObject
{
    Q_OBJECT
public:
    explicit CHostEventManagement(QObject* parent = nullptr);

    // The notice shown for each request.
    static QString NoticeText();

private slots:
    void OnShowEventManagementFrame();
};
