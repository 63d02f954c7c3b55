#pragma once

#include "app/QMVTabBarProfile.h"
#include "foundation/QMVCSystermConfig.h"

#include <QByteArray>

// Product settings and a tab profile read from the given settings text, put
// back as they were afterwards.
class ProfileScope
{
public:
    explicit ProfileScope(const QByteArray& settings)
        : m_config(std::move(g_pSystermConfig))
        , m_profile(std::move(g_pQMVTabBarProfile))
    {
        g_pSystermConfig = std::make_unique<QMVCSystermConfig>();
        g_pSystermConfig->InitContent(settings);
        g_pQMVTabBarProfile = std::make_unique<QMVTabBarProfile>();
        g_pQMVTabBarProfile->LoadTabBarItem();
    }
    ~ProfileScope()
    {
        g_pSystermConfig = std::move(m_config);
        g_pQMVTabBarProfile = std::move(m_profile);
    }
    QMVTabBarProfile& profile() { return *g_pQMVTabBarProfile; }

private:
    std::unique_ptr<QMVCSystermConfig> m_config;
    std::unique_ptr<QMVTabBarProfile> m_profile;
};
