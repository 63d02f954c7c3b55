#pragma once

#include <cstdint>

// The records that requesters fill and the trading request builders read.
// Texts are zero-ended byte strings in fixed arrays (at most N - 1 bytes);
// m_nKey is the routing key of the object the reply must reach, a positive
// 32-bit id.

// One trading login.
struct JYLoginData
{
    int32_t m_nKey;
    char m_accountType[64]; // "accounttype="
    char m_account[64];     // "account="
    char m_cellIndex[64];   // branch code, "YybCode="
    char m_strPwd[64];      // "password="
    char m_strCommPwd[64];  // "ComPassword="
    char m_strDtPwd[64];    // "DtPassword="
    int32_t m_nDirection;
    int32_t m_nLoginType; // 1 stock, 4 futures, 16 margin
    int32_t m_nPassType;  // any of 0xF0: a margin login
    int32_t m_nAccountType;
    int32_t m_nChange; // re-login state: 0 none, 1 stock, 2 margin
};

// A trading query.
struct GetQuestInfo
{
    int32_t m_nKey;
    char m_action[32];
    int32_t m_nBegDate; // yyyymmdd
    int32_t m_nEndDate;
    int32_t m_nStartPos;
    int32_t m_nMaxCount;
    int32_t m_nVolume;
    int32_t m_nKind; // 2: margin header
};

// An order.
struct JYBuyData
{
    int32_t m_nKey;
    char m_stockcode[64];
    char m_accountType[64];
    char m_account[64];
    char m_price[20];
    char m_amount[20];
    int32_t m_nNeedCheck;
    char m_PRICETYPE[10];
    char m_DIRECTION[10];
    char m_CONFERNO[10];
    char m_OPPOSEATNO[10];
    int32_t m_nKind; // 0 to 8
};

// A stock inquiry before an order.
struct JYInquireStockData
{
    int32_t m_nKey;
    char m_stockcode[64];
    int32_t m_nStartPos;
    int32_t m_nMaxCount;
    int32_t m_nNeedCheck;
    int32_t m_nKind; // 2 on margin pages
    char m_PRICETYPE[10];
};

// An order withdrawal.
struct BatchWithdraw
{
    int32_t m_nKey;
    char m_account[64];
    char m_contact[64]; // order number
    int32_t m_nKind;    // 4, 2, 3 or other
};

// A password change.
struct ChangePWData
{
    int32_t m_nKey;
    char m_strOldPwd[64];
    char m_strNewPwd[64];
    int32_t m_nType; // kind word
};

// Account requests.
struct DelAccountData
{
    int32_t m_nKey;
    char m_accountType[64];
    char m_account[64];
    char m_cellIndex[64];
};
struct GetYYBListData
{
    int32_t m_nKey;
    char m_cellIndex[64];
};
struct AddAccountData
{
    int32_t m_nKey;
    char m_accountType[64];
    char m_account[64];
    char m_cellIndex[64];
    char m_strPwd[64];
    char m_strCommPwd[64];
};

// The server watch list: download and change.
struct GetUserStockData
{
    int32_t m_nKey;
    int8_t m_cMulti; // multi-group lists
    int8_t m_cGroup;
    int8_t m_cAlways1;
    int8_t m_cMulti2;
    char m_szCRC[128]; // stored check value of the group
    int32_t m_nStart;
    int32_t m_nMaxCount;
};
struct AddDelUserStockData
{
    int32_t m_nKey;
    char m_szCode[16];
    int8_t m_cGroup;
    int8_t m_cDirection; // 0 add, 1 delete
    int8_t m_cPos;
    int8_t m_cMulti;
};

// Message-centre requests and a question to the service desk.
struct MsgData
{
    int32_t m_nKey;
    char m_szLevel[32];
    char m_szCellIndex[64];
    char m_szAccount[64];
    char m_szBankVolume[32];
    char m_szStockCode[32];
};
struct MsgLevelData
{
    int32_t m_nKey;
    char m_szCellIndex[64];
    char m_szAccount[64];
};
struct SendQuestionData
{
    int32_t m_nKey;
    char m_szReserved[64];
    char m_cType;          // one digit
    char m_szTitle[256];   // GBK
    char m_szContent[512]; // GBK
};

// Fund requests.
struct JJTradeOutData
{
    int32_t m_nKey;
    char m_szFundCode[64];
    char m_szCompany[64];
    char m_szAmount[32];
};
struct JJTradeInData
{
    int32_t m_nKey;
    char m_szFundCode[64];
    char m_szAccount[64];
    char m_szAccountType[64];
    char m_szPrice[32];
    char m_szVolume[32];
};
struct JJOpenAccountData
{
    int32_t m_nKey;
    char m_szCompany[64];
    uint8_t m_cActionIn;
    char m_szTAAccount[63];
};
struct JJFHTypeData
{
    int32_t m_nKey;
    char m_szCompany[64];
    char m_szFundCode[64];
    uint8_t m_cFHType;
    uint8_t m_cChangeType;
};
struct JJInquireFundCodeData
{
    int32_t m_nKey;
    char m_szFundCode[64];
    char m_szCompany[64];
};
struct JJWithDrawData
{
    int32_t m_nKey;
    char m_szText1[64];
    char m_szContact[64];
    char m_szEntrustDate[64];
    char m_szCompany[64];
};

// Futures requests.
struct FuturesCodeCheck
{
    int32_t m_nKey;
    char m_szExchType[16];
    char m_szCode[32];
};
struct FuturesEntrust
{
    int32_t m_nKey;
    char m_szExchType[16];
    char m_szCode[32];
    char m_szPrice[32];
    char m_szAmount[32];
    int32_t m_nBS;        // 1 buy
    int32_t m_nDirection; // 0 open, 2 close today, 3 delivery, other close
};
struct FuturesEntrustPrice
{
    int32_t m_nKey;
    char m_szExchType[16];
    char m_szFundAccount[64];
    char m_szCode[32];
    char m_szPrice[32];
    int32_t m_nBS;
    int32_t m_nDirection;
};

static_assert(sizeof(FuturesCodeCheck) == 52);
