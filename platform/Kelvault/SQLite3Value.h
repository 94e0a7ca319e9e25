/*
 * Carries a null, an integer, a real number or a text together with a tag that the matching
 * constructor sets. The getters convert nothing: one that does not fit the tag returns its field's
 * default, so callers switch on GetType first.
 */
#pragma once
// One value bound to a statement parameter.
#include <cstdint>
#include <string>

namespace Kelvault {

class CSQLite3Value
{
public:
    enum Type { Null, Integer, Real, Text };

    CSQLite3Value() = default;
    CSQLite3Value(int n) : m_type(Integer), m_nInt(n) {}
    CSQLite3Value(long long n) : m_type(Integer), m_nInt(n) {}
    CSQLite3Value(long n) : m_type(Integer), m_nInt(n) {}
    CSQLite3Value(bool b) : m_type(Integer), m_nInt(b ? 1 : 0) {}
    CSQLite3Value(double d) : m_type(Real), m_dReal(d) {}
    CSQLite3Value(const std::string& s) : m_type(Text), m_strText(s) {}
    // A null pointer becomes Null, while "" stays a Text of length zero.
    CSQLite3Value(const char* s) : m_type(s ? Text : Null), m_strText(s ? s : "") {}

    Type GetType() const { return m_type; }
    int64_t GetInt() const { return m_nInt; }
    double GetReal() const { return m_dReal; }
    const std::string& GetText() const { return m_strText; }

private:
    Type m_type = Null;
    int64_t m_nInt = 0;
    double m_dReal = 0.0;
    std::string m_strText;
};

} // namespace Kelvault
