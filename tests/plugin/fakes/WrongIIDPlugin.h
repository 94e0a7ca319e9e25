/*
 * Gives a loadable Qt plug-in that carries another host's interface identifier.
 */
#pragma once
#include <QObject>

class CWrongIIDPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.example.SomeOtherHost/1.0")
public:
    CWrongIIDPlugin() = default;
};
