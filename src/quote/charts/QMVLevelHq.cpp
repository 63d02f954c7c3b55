/*
 * Packs one Level-2 request into bytes: a filled AskData head, then the stock code and four 16-bit
 * fields.
 */
#include "quote/charts/QMVLevelHq.h"

#include "protocol/QMVQuoteRecords.h"
#include "protocol/QMVQuoteTypes.h"
#include "protocol/QMVWireReader.h"

QByteArray QMVLevelHq::Request(uint16_t nSubType, bool bPush, const CodeInfo* code, int8_t nPacketIndex, uint32_t nKey,
                               int16_t nBegin, int16_t nSize)
{
    AskData head{};
    head.m_nType = QMVQuoteType::RT_LEVEL2_EX;
    head.m_nIndex = uint8_t(nPacketIndex);
    head.m_lKey = nKey;
    // The stock goes out twice, here and after the head; a null code leaves both zero.
    if (code)
        head.m_nPrivateKey.m_pCode = *code;
    head.m_nSize = 2;
    qmv::WireWriter out;
    out.put(head).put(code ? *code : CodeInfo{}).u16(nSubType).u16(bPush ? 1 : 0).i16(nBegin).i16(nSize);
    return out.take();
}
