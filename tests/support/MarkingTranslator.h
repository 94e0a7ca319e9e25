#pragma once
// A translator that marks the texts of chosen translation contexts, so that a
// test sees that a text went through tr() and under which context.
//
//   TestSupport::CMarkingTranslator translator("StatusMonitorPlugin::CEventInfoModel");
//   QVERIFY(translator.Install());                 // removed again when it goes
//   QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), CMarkingTranslator::Marked("Time"));
//
//   // One prefix per context, to tell the contexts apart:
//   TestSupport::CMarkingTranslator both({{"QObject", "[Q]"}, {"StatusMonitorPlugin::CCardSwingModel", "[M]"}});
//
// Texts of other contexts stay untranslated.
#include <initializer_list>
#include <utility>

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QTranslator>

namespace TestSupport {

class CMarkingTranslator : public QTranslator
{
public:
    // Texts of szContext become "<text>".
    explicit CMarkingTranslator(const char* szContext) { m_hashPrefixes.insert(QByteArray(szContext), QString()); }
    // Texts of each context get its prefix.
    CMarkingTranslator(std::initializer_list<std::pair<const char*, const char*>> lstPrefixes)
    {
        for (const auto& prefix : lstPrefixes) {
            m_hashPrefixes.insert(QByteArray(prefix.first), QString::fromUtf8(prefix.second));
        }
    }

    bool Install() { return QCoreApplication::installTranslator(this); }
    bool Remove() { return QCoreApplication::removeTranslator(this); }

    // The mark of a context without a prefix.
    static QString Marked(const QString& strSource) { return QLatin1Char('<') + strSource + QLatin1Char('>'); }

    QString translate(const char* szContext, const char* szSource, const char* /*szDisambiguation*/,
                      int /*n*/) const override
    {
        const auto it = m_hashPrefixes.constFind(QByteArray(szContext));
        if (it == m_hashPrefixes.constEnd()) {
            return QString();
        }
        const QString strSource = QString::fromUtf8(szSource);
        return it.value().isNull() ? Marked(strSource) : it.value() + strSource;
    }
    bool isEmpty() const override { return false; }

private:
    QHash<QByteArray, QString> m_hashPrefixes;
};

} // namespace TestSupport
