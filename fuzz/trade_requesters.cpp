// Trading replies handed to the requesters as if addressed to them.
#include "protocol/QMVCJyDataParse.h"
#include "trade/QMVBuyAndSaleComm.h"
#include "trade/QMVCardBankTransform.h"
#include "trade/QMVJYSearchComm.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <string>

// Four requesters, kept from input to input, each receive the input as a reply headed by their own
// key, and one shared bank-transfer model then takes the same parsed reply. Rows a requester
// gathered earlier can therefore still be there later.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: tearing the application down at exit would run after
    // the objects that outlive the inputs.
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    (void)offscreen;
    static QMVBuyAndSaleComm order;
    static QMVJYSearchDRWTComm orders;
    static QMVJYFundSearchDRWTComm funds;
    static QMVBankCardTransComm transfer;
    static QMVCardBankTransform model;
    orders.SetSearchSimple("113");
    funds.SetSearchSimple("134");
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    for (QMVBaseJYComm* requester : {static_cast<QMVBaseJYComm*>(&order), static_cast<QMVBaseJYComm*>(&orders),
                                     static_cast<QMVBaseJYComm*>(&funds), static_cast<QMVBaseJYComm*>(&transfer)})
    {
        // The key line is built per requester, so the same body is addressed to each in turn.
        const QByteArray text = "IphoneKey=" + QByteArray::number(requester->m_nKey) + "\r\n" + body;
        const QMVCJyDataParse reply(text);
        requester->OnCommNotify(&reply, nullptr);
        // Cleared after each reply so that a wait begun while handling it does not carry over to
        // the next input.
        requester->m_cWaitRecvData = 0;
        model.SaveBankToDealerInfo(&reply, true);
        model.UpdateAvailableVolumeData(&reply);
    }
    // An empty grid would make the remainder divide by zero. With 4 rows and a size of 10, row 2
    // is chosen.
    if (!orders.m_ayGridData.empty())
        orders.SetWithDrawRow(int(size % orders.m_ayGridData.size()), 0);
    return 0;
}
