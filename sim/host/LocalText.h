#pragma once
// Host texts are byte strings in the local code page.
#include <string>

#include <QString>

#include <VantrelGUIToolkit/TextCodec.h>

namespace sim {

inline std::string ToLocal(const QString& strText)
{
    return VantrelGUIToolkit::ConvertFromUnicode(strText).toStdString();
}

inline QString FromUtf8(const std::string& strText)
{
    return QString::fromUtf8(strText.data(), static_cast<int>(strText.size()));
}

} // namespace sim
