/*
 * Makes the form the page's delegate as soon as it exists.
 */
#include "screens/fund/QMVUIFundBaseSearchPage.h"

void QMVUIFundBaseSearchPage::FormMade()
{
    setDelegate(m_form.data());
}
