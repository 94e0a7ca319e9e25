/*
 * Takes the tests' folders from environment variables, read anew on each call.
 */
#pragma once
// Small helpers shared by the tests.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace TestEnv {

inline QString PluginPath()
{
    // With the variable unset this yields "/libZorvelPlugin.so", a path at the root.
    return QString::fromLocal8Bit(qgetenv("ZORVEL_PLUGIN_DIR")) + QStringLiteral("/libZorvelPlugin.so");
}

inline QString PluginDir()
{
    return QString::fromLocal8Bit(qgetenv("ZORVEL_PLUGIN_DIR"));
}

inline QString BinDir()
{
    return QString::fromLocal8Bit(qgetenv("ZORVEL_BIN_DIR"));
}

inline QString SourceDir()
{
    // An unset variable gives an empty string.
    return QString::fromLocal8Bit(qgetenv("ZORVEL_SOURCE_DIR"));
}

} // namespace TestEnv
