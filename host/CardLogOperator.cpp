/*
 * Brings a page's card log to its video tab as an operator would, finding the widgets by object
 * name below the page, so renaming them in the UI breaks the lookup.
 */
#include "CardLogOperator.h"

#include <QAbstractButton>
#include <QTabWidget>

const char* const CCardLogOperator::kTabWidgetName = "m_pCreditCardRecordTabWidget";
const char* const CCardLogOperator::kVideoTabName = "m_pTabVideo";
const char* const CCardLogOperator::kAutoSelectName = "m_pChkAutoSelect";

QTabWidget* CCardLogOperator::FindTabWidget(QWidget* pPage)
{
    if (!pPage) {
        return nullptr;
    }
    const QList<QTabWidget*> lstTabs = pPage->findChildren<QTabWidget*>(QLatin1String(kTabWidgetName));
    for (QTabWidget* pTabs : lstTabs) {
        // The recursive search also reaches dialogs parented to the page; a tab widget in such a
        // separate window is passed over.
        if (pTabs->window() == pPage->window()) {
            return pTabs;
        }
    }
    return nullptr;
}

bool CCardLogOperator::OpenVideoTab(QWidget* pPage, QString* pError)
{
    auto fail = [pError](const QString& strWhy) {
        if (pError) *pError = strWhy;
        return false;
    };
    QTabWidget* pTabs = FindTabWidget(pPage);
    if (!pTabs) {
        return fail(QStringLiteral("the page shows no card log (no %1)").arg(QLatin1String(kTabWidgetName)));
    }
    QWidget* pVideoTab = pTabs->findChild<QWidget*>(QLatin1String(kVideoTabName));
    // indexOf gives -1 too when the named widget exists but is not itself a page of these tabs.
    const int nVideoTab = pVideoTab ? pTabs->indexOf(pVideoTab) : -1;
    if (nVideoTab < 0) {
        return fail(QStringLiteral("the card log has no video tab (%1)").arg(QLatin1String(kVideoTabName)));
    }
    // Looked up before anything is changed, so a failed call leaves box and tab as they were.
    QAbstractButton* pAutoSelect = pTabs->findChild<QAbstractButton*>(QLatin1String(kAutoSelectName));
    if (!pAutoSelect) {
        return fail(QStringLiteral("the card log has no automatic selection (%1)").arg(QLatin1String(kAutoSelectName)));
    }
    // A click, as the operator's: the box tells the card log through its
    // clicked() signal, which a programmatic check would not emit.
    if (!pAutoSelect->isChecked()) {
        // Only an unchecked box is clicked, since a click on a checked one would toggle it off.
        pAutoSelect->click();
    }
    pTabs->setCurrentIndex(nVideoTab);
    return true;
}
