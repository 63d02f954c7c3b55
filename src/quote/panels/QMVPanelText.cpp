/*
 * Formats percentages, counts characters and picks the style for the panels' drawing code.
 */
#include "quote/panels/QMVPanelText.h"

#include "foundation/QMVCDisStyleObj.h"
#include "quote/core/QMVCMsgWnd.h"

#include <QString>

namespace QMVPanelText
{
const char* Percent(int64_t change, int32_t reference, int32_t lMask, QMVCHqDataBuffer* buffer)
{
    if (reference <= 0)
        return QMVCMsgWnd::LongToString(0, 0, 0, 2, buffer, lMask);
    // A change of 50 against 1000 becomes 5000 / 1000, shown as 5.00.
    return QMVCMsgWnd::LongToString3(double(change) * 100, 0, double(reference), 2, buffer, lMask);
}

int CharCount(const char* text)
{
    return text ? int(QString::fromUtf8(text).size()) : 0;
}

const QMVCDisStyleObj& Style()
{
    // Built once and kept, so the returned reference stays valid.
    static const QMVCDisStyleObj builtIn;
    return g_pDefStyle ? *g_pDefStyle : builtIn;
}
} // namespace QMVPanelText
