#pragma once
// Reading a view the way the operator sees it: its children by object name
// (the names of its designer form), the texts they show, the picture a label
// shows and the page a stacked widget shows.
//
//   QCOMPARE(TestSupport::Text(panel, "m_pLabelPersonName"), QStringLiteral("Alice Moreau"));
//   QCOMPARE(TestSupport::StackedPage(panel, "stackedWidget"), 1);
//   QVERIFY(TestSupport::ShowsStretched(TestSupport::Label(panel, "m_pLabelPhoto"), expected));
//
// A missing child gives a warning that names it and a null result.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QStackedWidget>
#include <QString>
#include <QTest>
#include <QWidget>

namespace TestSupport {

// The child of the given class and object name; null (and a warning) when
// there is none.
template <typename TChild = QWidget>
TChild* Child(const QWidget& widget, const char* szName)
{
    TChild* pChild = widget.findChild<TChild*>(QLatin1String(szName));
    if (!pChild) {
        qWarning("No child %s of class %s under %s", szName, TChild::staticMetaObject.className(),
                 widget.metaObject()->className());
    }
    return pChild;
}

inline QLabel* Label(const QWidget& widget, const char* szName)
{
    return Child<QLabel>(widget, szName);
}

// The text of a label or a line edit; a null string when there is neither.
inline QString Text(const QWidget& widget, const char* szName)
{
    QWidget* pChild = widget.findChild<QWidget*>(QLatin1String(szName));
    if (auto* pLabel = qobject_cast<QLabel*>(pChild)) {
        return pLabel->text();
    }
    if (auto* pEdit = qobject_cast<QLineEdit*>(pChild)) {
        return pEdit->text();
    }
    qWarning("No label or line edit %s under %s", szName, widget.metaObject()->className());
    return QString();
}

// The picture a label shows; a null image without one.
inline QImage Shown(const QLabel* pLabel)
{
    return pLabel ? pLabel->pixmap(Qt::ReturnByValue).toImage() : QImage();
}

inline QImage Shown(const QWidget& widget, const char* szLabel)
{
    return Shown(Label(widget, szLabel));
}

// The page a stacked widget shows; -1 without the stacked widget.
inline int StackedPage(const QWidget& widget, const char* szName = "stackedWidget")
{
    const QStackedWidget* pStacked = Child<QStackedWidget>(widget, szName);
    return pStacked ? pStacked->currentIndex() : -1;
}

// A picture as a label of the given size shows it stretched.
inline QImage Stretched(const QImage& source, const QSize& size)
{
    return QPixmap::fromImage(source).scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation).toImage();
}

// The label shows the picture stretched once over the label.
inline bool ShowsStretched(const QLabel* pLabel, const QImage& source)
{
    const QImage shown = Shown(pLabel);
    return pLabel && shown.size() == pLabel->size() && shown == Stretched(source, pLabel->size());
}

} // namespace TestSupport
