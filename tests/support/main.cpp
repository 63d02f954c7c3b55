// Test entry point: one application object for the whole program, off screen.
#include "platform/Application.h"
#include "platform/Theme.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qmv::prepareProcess();
    qmv::Application app(argc, argv);
    qmv::Theme::apply(qmv::Theme::Kind::Dark);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Let aborted network replies and objects deleted later finish before the
    // application goes, so that what they hold is freed rather than reported
    // as leaked.
    for (int i = 0; i < 3; ++i)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    return result;
}
