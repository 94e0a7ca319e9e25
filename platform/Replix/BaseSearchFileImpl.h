#pragma once
// The inner state of a search object (CBaseSearchFile and its subclasses);
// not part of the library's interface.
namespace Replix {

class CBaseSearchFileImpl
{
public:
};

} // namespace Replix
