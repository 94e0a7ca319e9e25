/*
 * Deriving from this class removes copying; the protected constructor and destructor keep it a
 * base.
 */
#pragma once

namespace Corvane {

class CNoncopyable
{
protected:
    CNoncopyable() = default;
    ~CNoncopyable() = default;

public:
    CNoncopyable(const CNoncopyable&) = delete;
    CNoncopyable& operator=(const CNoncopyable&) = delete;
};

} // namespace Corvane
