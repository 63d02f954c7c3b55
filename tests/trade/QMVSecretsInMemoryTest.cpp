// After logout no password or token is left anywhere in the process's
// memory: not in the login record, the request texts sent, their scrambled
// and framed copies, the replies that brought the token, nor in freed blocks.
#include "TradeFixture.h"
#include "foundation/QMVCHqDataBuffer.h"
#include "foundation/QMVCMacFilePath.h"
#include "net/QMVCCommDataManager.h"
#include "net/QMVCExchangeComm.h"
#include "platform/Secret.h"
#include "platform/UserDefaults.h"
#include "protocol/QMVFrame.h"
#include "protocol/QMVRequestText.h"
#include "protocol/QMVScramble.h"
#include "support/ProcessMemory.h"
#include "trade/QMVAccountData.h"
#include "trade/QMVCardBankTransform.h"
#include "trade/QMVJYLoginInfo.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace tradetest;
using testsupport::CountInMemory;
using testsupport::CountInMemoryUtf16;
using testsupport::MakeMaskedSecret;
using testsupport::Unmask;

namespace
{

// The secrets of one case, masked; each is unmasked only where it is used.
struct Secrets
{
    std::string password = MakeMaskedSecret(9);
    std::string token = MakeMaskedSecret(20);
    std::string bankPassword = MakeMaskedSecret(8);
    std::string fundPassword = MakeMaskedSecret(7);
};

class SecretsInMemory : public ::testing::Test
{
public:
    void SetUp() override
    {
        QMVCMacFilePath::SetDataFolder(folder.path());
        qmv::UserDefaults::open(folder.path() + "/defaults.plist");
        QMVExchangeDealRequest::SetSender(&sender);
        QMVJYLoginInfo::SetLoginAllOut();
        requester.setm_pDelegate(&screen);
    }
    void TearDown() override
    {
        QMVJYLoginInfo::SetLoginAllOut();
        QMVExchangeDealRequest::SetSender(nullptr);
        QMVCCommDataManager::ReleaseAllComm();
        messages.Take();
    }

    // The login as a login screen sends it, and the server's answer with
    // the token, neither leaving a copy in the test itself.
    void LogIn(const Secrets& secrets)
    {
        const qmv::SecretString password = Unmask(secrets.password);
        const ZJAccountInfo info = QMVLocalZJAccount("1001", "0101");
        JYLoginData data = QMVMakeLoginData(requester.m_nKey, info, password.View(), "", 1);
        const qmv::ScopedWipe wipeData(data);
        requester.setM_pLoginData(data, &screen);
        ASSERT_TRUE(requester.Login());
        qmv::SecretString reply;
        reply.Append("Action=100\r\n").Append(Key(requester)).Append("\r\nErrorNo=0\r\nFundAccount=F1001\r\n");
        reply.Append("Token=").Append(Unmask(secrets.token).View()).Append("\r\nUserName=Zhang\r\n");
        const QMVCJyDataParse parsed(QByteArray::fromRawData(reply.Data(), qsizetype(reply.Size())));
        requester.OnCommNotify(&parsed, nullptr);
        ASSERT_NE(g_curJYLoginInfo, nullptr);
    }

    // What the link stand-in keeps stands for the socket's queue.
    void ForgetSent()
    {
        for (std::string& text : sender.sent)
            qmv::Wipe(text);
        sender.sent.clear();
    }

    QTemporaryDir folder;
    Sender sender;
    Messages messages;
    Screen screen;
    QMVAccountData requester;
};

struct Case
{
    const char* name;
    std::function<void(SecretsInMemory&, const Secrets&)> run;
};

} // namespace

TEST_F(SecretsInMemory, NothingIsLeftAfterLogout)
{
    const std::vector<Case> cases = {
        {"a login and its repeat after a reconnection",
         [](SecretsInMemory& t, const Secrets& s)
         {
             t.LogIn(s);
             QMVCHqDataBuffer repeated;
             QMVExchangeDealRequest::JYLogin(*g_pJyLoginInfo, &repeated);
             EXPECT_GT(repeated.GetLength(), 0);
         }},
        {"a bank transfer and a withdrawal to the bank",
         [](SecretsInMemory& t, const Secrets& s)
         {
             t.LogIn(s);
             QMVCardBankTransform* model = g_curJYLoginInfo->m_pBDTranseInfo.get();
             ASSERT_NE(model, nullptr);
             QMVBankCardTransComm transfers;
             model->SetBankPassword(Unmask(s.bankPassword).View());
             model->SetTransferVolume(*qmv::Decimal::Parse("100.00"));
             EXPECT_TRUE(transfers.RequestBankToDealer(3808, model));
             model->SetDealerPassword(Unmask(s.fundPassword).View());
             EXPECT_TRUE(transfers.RequestDealerToBank(3809, model));
         }},
        {"request texts grown, copied, replaced and emptied",
         [](SecretsInMemory&, const Secrets& s)
         {
             QMVCHqDataBuffer text;
             for (int i = 0; i < 50; ++i)
                 text.AddStr(Unmask(s.password).View());
             QMVCHqDataBuffer copy;
             copy.Copy(&text);
             copy.Replace("x", "yy");
             copy.RemoveChar('a');
             text.CopyStr("short");
             qmv::RequestText request;
             request.Line("password", Unmask(s.bankPassword).View()).Line("Token", Unmask(s.token).View());
             request.AppendTo(&copy);
             copy.Empty();
         }},
        {"a trading frame scrambled, split and read back",
         [](SecretsInMemory&, const Secrets& s)
         {
             qmv::RequestText request;
             request.Line("Action", "100").Line("password", Unmask(s.password).View());
             QByteArray scrambled =
                 qmv::Scramble(QByteArray::fromRawData(request.text().data(), qsizetype(request.text().size())));
             QByteArray frame = qmv::MakeFrame(scrambled);
             qmv::FrameReader reader;
             std::vector<qmv::Frame> frames;
             reader.Feed(frame.constData(), 5, frames);
             reader.Feed(frame.constData() + 5, std::size_t(frame.size() - 5), frames);
             ASSERT_EQ(frames.size(), 1u);
             QByteArray plain = qmv::Descramble(frames[0].payload);
             EXPECT_EQ(std::string_view(plain.constData(), std::size_t(plain.size())), request.text());
             for (QByteArray* bytes : {&scrambled, &frame, &plain, &frames[0].payload})
                 qmv::Wipe(*bytes);
             reader.Feed(frame.constData(), 3, frames); // a frame begun, then the link ends
             reader.Reset();
         }},
    };
    for (const Case& c : cases)
    {
        const Secrets secrets;
        c.run(*this, secrets);
        ForgetSent();
        // As the login screen does when it goes: its requester leaves the
        // link, dropping the text that waited for it.
        requester.RemoveComm();
        QMVClearLoginData(&requester.m_pLoginData);
        QMVJYLoginInfo::SetLoginAllOut();
        const std::pair<const char*, const std::string*> kinds[] = {{"password", &secrets.password},
                                                                    {"token", &secrets.token},
                                                                    {"bank password", &secrets.bankPassword},
                                                                    {"fund password", &secrets.fundPassword}};
        for (const auto& [kind, masked] : kinds)
        {
            EXPECT_EQ(CountInMemory(*masked), 0u) << c.name << ": " << kind;
            EXPECT_EQ(CountInMemoryUtf16(*masked), 0u) << c.name << ": " << kind;
        }
    }
}
