// Test entry point: one application object for the whole program, off screen.
#include "platform/Application.h"
#include "platform/Theme.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qmv::prepareProcess();
    qmv::Application app(argc, argv);
    qmv::Theme::apply(qmv::Theme::Kind::Dark);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
