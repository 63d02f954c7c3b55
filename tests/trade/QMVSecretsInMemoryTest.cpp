// After logout no password or token is left anywhere in the process's
// memory: not in the login records, the request texts sent, the replies that
// brought the token, the link's session, frame reader and reply parser, nor
// in freed blocks.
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
#include "support/TradeLinkSetup.h"
#include "trade/QMVAccountData.h"
#include "trade/QMVCardBankTransform.h"
#include "trade/QMVJYLoginInfo.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <new>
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
    std::string secondPassword = MakeMaskedSecret(9);
};

void ExpectNothingLeft(const Secrets& secrets, const char* name)
{
    const std::pair<const char*, const std::string*> kinds[] = {{"password", &secrets.password},
                                                                {"token", &secrets.token},
                                                                {"bank password", &secrets.bankPassword},
                                                                {"fund password", &secrets.fundPassword},
                                                                {"second password", &secrets.secondPassword}};
    for (const auto& [kind, masked] : kinds)
    {
        EXPECT_EQ(CountInMemory(*masked), 0u) << name << ": " << kind;
        EXPECT_EQ(CountInMemoryUtf16(*masked), 0u) << name << ": " << kind;
    }
}

// The login record as a login screen fills it, for the requester.
void SetLogin(QMVAccountData& requester, CJYBaseMSg* screen, const char* account, const std::string& masked)
{
    const qmv::SecretString password = Unmask(masked);
    JYLoginData data = QMVMakeLoginData(requester.m_nKey, QMVLocalZJAccount(account, "0101"), password.View(), "", 1);
    const qmv::ScopedWipe wipeData(data);
    requester.setM_pLoginData(data, screen);
}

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
        SetLogin(requester, &screen, "1001", secrets.password);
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
        {"a second login, left unanswered as the login screen goes",
         [](SecretsInMemory& t, const Secrets& s)
         {
             t.LogIn(s);
             SetLogin(t.requester, &t.screen, "1002", s.secondPassword);
             ASSERT_TRUE(t.requester.Login());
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
        ExpectNothingLeft(secrets, c.name);
    }
}

// The add-account record holds the trade and communication passwords: the
// requester overwrites it as it ends, where a memset, dead to the optimiser
// in a destructor, would be left out.
TEST(SecretsInRecords, ARequesterOverwritesItsRecordsAsItEnds)
{
    const std::string masked = MakeMaskedSecret(12);
    alignas(QMVAccountData) unsigned char storage[sizeof(QMVAccountData)];
    auto* requester = new (storage) QMVAccountData;
    {
        AddAccountData data{};
        const qmv::SecretString password = Unmask(masked);
        std::copy(password.View().begin(), password.View().end(), data.m_strPwd);
        std::copy(password.View().begin(), password.View().end(), data.m_strCommPwd);
        const qmv::ScopedWipe wipeData(data);
        requester->setM_pAddAccountData(data);
    }
    requester->~QMVAccountData();
    EXPECT_EQ(CountInMemory(masked), 0u);
}

namespace
{

// A trading server on 127.0.0.1 that answers every request and keeps no
// plain copy of what it read or wrote: it runs in the process whose memory
// is searched (the simulator keeps the passwords and the tokens it gave, as
// a broker must). Only scrambled bytes pass its sockets' buffers.
class WipingServer : public QObject
{
public:
    explicit WipingServer(std::string maskedToken)
        : m_token(std::move(maskedToken))
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, this,
                         [this]
                         {
                             while (QTcpSocket* socket = m_server.nextPendingConnection())
                             {
                                 m_reader.Reset();
                                 m_socket = socket;
                                 QObject::connect(socket, &QTcpSocket::readyRead, this,
                                                  [this, socket] { Read(socket); });
                                 QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                             }
                         });
    }
    quint16 Port() const { return m_server.serverPort(); }
    void Drop()
    {
        if (m_socket)
            m_socket->abort();
    }
    int Count(const std::string& action) const
    {
        const auto found = m_actions.find(action);
        return found == m_actions.end() ? 0 : found->second;
    }

    // Logins go unanswered while set.
    bool silentLogins = false;

private:
    void Read(QTcpSocket* socket)
    {
        qmv::SecretBytes bytes(std::size_t(std::max<qint64>(0, socket->bytesAvailable())));
        bytes.resize(std::size_t(std::max<qint64>(0, socket->read(bytes.data(), qint64(bytes.size())))));
        std::vector<qmv::Frame> frames;
        m_reader.Feed(bytes.data(), bytes.size(), frames);
        for (qmv::Frame& frame : frames)
        {
            QByteArray plain = qmv::Descramble(frame.payload);
            qmv::Wipe(frame.payload);
            Answer(socket, QMVCJyDataParse(plain));
            qmv::Wipe(plain);
        }
    }
    void Answer(QTcpSocket* socket, const QMVCJyDataParse& request)
    {
        const std::string action = request.GetAction();
        ++m_actions[action];
        if (action == "46" || (action == "100" && silentLogins))
            return;
        const QMVCHqDataBuffer* key = request.GetByName("IphoneKey");
        qmv::SecretString answer;
        answer.Append("Action=").Append(action).Append("\r\nIphoneKey=");
        answer.Append(key ? key->View() : std::string_view()).Append("\r\nErrorNo=0\r\n");
        if (action == "100")
            answer.Append("FundAccount=F1001\r\nUserName=Zhang\r\nToken=")
                .Append(Unmask(m_token).View())
                .Append("\r\n");
        QByteArray scrambled = qmv::Scramble(QByteArray::fromRawData(answer.Data(), qsizetype(answer.Size())));
        QByteArray frame = qmv::MakeFrame(scrambled);
        socket->write(frame.constData(), frame.size());
        qmv::Wipe(frame);
        qmv::Wipe(scrambled);
    }

    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    qmv::FrameReader m_reader;
    std::string m_token;
    std::map<std::string, int> m_actions;
};

} // namespace

// The same over a real link: the requests go through the link's sender,
// session and socket, the answers come back through the session, the frame
// reader and the reply parser; the link repeats the accepted login after it
// drops, and a login it can no longer answer is let go of with the drop.
TEST(SecretsOnTheLink, NothingIsLeftAfterLogout)
{
    QTemporaryDir folder;
    QMVCMacFilePath::SetDataFolder(folder.path());
    qmv::UserDefaults::open(folder.path() + "/defaults.plist");
    const Secrets secrets;
    WipingServer server(secrets.token);
    QMVExchangeDealRequest::HeaderInfo() = QMVTradeHeaderInfo{};
    QMVJYLoginInfo::SetLoginAllOut();
    const auto closeLink = qScopeGuard(
        []
        {
            QMVJYLoginInfo::SetLoginAllOut();
            testsupport::CloseTradeLink();
        });
    ASSERT_TRUE(testsupport::OpenTradeLink(server.Port()));
    Messages messages;
    Screen screen;
    QMVAccountData login;
    login.AddComm();
    SetLogin(login, &screen, "1001", secrets.password);
    ASSERT_TRUE(login.Login());
    ASSERT_TRUE(QTest::qWaitFor([] { return g_curJYLoginInfo != nullptr; }, 20000));

    // A transfer from the bank, then one to it, each answered.
    QMVBankCardTransComm transfers;
    transfers.setm_pDelegate(&screen);
    transfers.AddComm();
    QMVCardBankTransform* model = g_curJYLoginInfo->m_pBDTranseInfo.get();
    ASSERT_NE(model, nullptr);
    model->SetTransferVolume(*qmv::Decimal::Parse("100.00"));
    model->SetBankPassword(Unmask(secrets.bankPassword).View());
    ASSERT_TRUE(transfers.RequestBankToDealer(3808, model));
    ASSERT_TRUE(QTest::qWaitFor([&] { return transfers.m_cWaitRecvData == 0; }, 20000));
    model->SetDealerPassword(Unmask(secrets.fundPassword).View());
    ASSERT_TRUE(transfers.RequestDealerToBank(3809, model));
    ASSERT_TRUE(QTest::qWaitFor([&] { return transfers.m_cWaitRecvData == 0; }, 20000));

    // The link drops and repeats the accepted login; a second login then
    // goes out and the link drops before its answer.
    server.Drop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Count("100") == 2; }, 20000)) << "the login is repeated";
    server.silentLogins = true;
    SetLogin(login, &screen, "1002", secrets.secondPassword);
    ASSERT_TRUE(login.Login());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Count("100") == 3; }, 20000));
    server.Drop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Count("100") == 4; }, 20000)) << "the link is back";

    // The logout, the login screen still on show.
    QMVJYLoginInfo::SetLoginAllOut();
    QMVClearLoginData(&login.m_pLoginData);
    messages.Take();
    ExpectNothingLeft(secrets, "over the link");
}
