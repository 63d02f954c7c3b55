/*
 * Defines the interface's shared state with its start values. The QPointer entries own nothing and
 * turn null when their object is destroyed.
 */
#include "ui/QMVUIGlobals.h"

#include "platform/Navigation.h"
#include "platform/Screen.h"
#include "ui/QMVUINewsBar.h"
#include "ui/QMVUISettingPages.h"

int g_nQMVBlackTitle = 1;
QPointer<qmv::Screen> g_pCurrentShowVC;
QPointer<qmv::NavigationController> g_navigationController;
uint32_t g_nPageType = 0;
int g_nCurrentID = 0;
QPointer<QMVUINewsBar> g_pScrollNews;
std::vector<StockInitInfo> g_ayKeyboard;
std::vector<StockUserInfo> g_pCurShowData;
int g_nCurrentSelected = 0;
bool m_bShangShenzheng = false;
