#include "ui/QMVUIGlobals.h"

#include "platform/Navigation.h"
#include "platform/Screen.h"
#include "ui/QMVUINewsBar.h"

int g_nQMVBlackTitle = 1;
QPointer<qmv::Screen> g_pCurrentShowVC;
QPointer<qmv::NavigationController> g_navigationController;
uint32_t g_nPageType = 0;
QPointer<QMVUINewsBar> g_pScrollNews;
