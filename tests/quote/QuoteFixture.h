/*
 * Gives quote tests a data folder of their own and a host that records prompts, list changes and
 * notices instead of showing them. SetUp points the global state at these and TearDown takes the
 * host away again. A test may call ForgetMemory in between, so that the lists it then finds have
 * been read back from the folder.
 */
#pragma once

#include "foundation/QMVCMacFilePath.h"
#include "platform/Notifications.h"
#include "quote/core/QMVCMsgWnd.h"
#include "quote/core/QMVQuoteHost.h"
#include "quote/core/QMVStockTypeEx.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A host that records what the quote engine asked of the application.
struct RecordingHost : QMVQuoteHost
{
    struct Change
    {
        StockUserInfo stock;
        // 0 for an added stock, where pos is the new length of the list; 1 for a removed one,
        // where pos is its old position.
        int direction;
        int pos;
        int group;
    };
    std::vector<Change> changes;
    QStringList prompts;
    QStringList posts; // notifications posted, "name object"

    void AddDelStock(const StockUserInfo& stock, int direction, int pos, int group) override
    {
        changes.push_back({stock, direction, pos, group});
    }
    void Prompt(const QString& message) override { prompts << message; }
};

// A fresh data folder, empty shared lists and the recording host.
class QuoteFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QMVCMacFilePath::SetDataFolder(m_dir.path()));
        ForgetMemory();
        QMVSetQuoteHost(&m_host);
        for (const char* name : {"QMV_OnInitFinish", "QMV_OnUserStock"})
            qmv::NotificationCenter::instance().addObserver(&m_observer, name,
                                                            [this](const qmv::Notification& n)
                                                            { m_host.posts << n.name + ' ' + n.object.toString(); });
    }
    void TearDown() override
    {
        // The global pointer must not outlive m_host, which dies with the fixture.
        QMVSetQuoteHost(nullptr);
        ForgetMemory();
    }
    // What a restart loses: everything but the data folder.
    static void ForgetMemory()
    {
        g_ayUserStock.clear();
        // Without this the list would still remember that its file held nothing, and not read it
        // again.
        QMVCMsgWnd::ForgetEmptyUserStockFile();
        g_ayRecentBrowse.clear();
        g_bIsUserStockChanged = false;
        g_pStockTypeEx.reset();
    }
    static StockUserInfo Stock(uint16_t type, const char* code, const char* name = "")
    {
        StockUserInfo stock{};
        stock.m_ciStockCode.m_cCodeType = type;
        SetCodeText(stock.m_ciStockCode, code);
        SetStockInfoName(name, &stock);
        return stock;
    }

    QTemporaryDir m_dir;
    QObject m_observer;
    RecordingHost m_host;
};
