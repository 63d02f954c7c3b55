// Test entry point: one application object for the whole program, off screen.
// A test that asked for an image without artwork fails.
#include "platform/Application.h"
#include "platform/Images.h"
#include "platform/Theme.h"

#include <gtest/gtest.h>

namespace
{

class MissingArtwork : public ::testing::EmptyTestEventListener
{
public:
    bool failed = false;
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        const QStringList missing = qmv::Images::missing();
        if (missing.isEmpty())
            return;
        failed = true;
        std::fprintf(stderr, "%s.%s asked for images without artwork: %s\n", test.test_suite_name(), test.name(),
                     qPrintable(missing.join(QStringLiteral(", "))));
        qmv::Images::clearMissing();
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qmv::prepareProcess();
    qmv::Application app(argc, argv);
    qmv::Theme::apply(qmv::Theme::Kind::Dark);
    ::testing::InitGoogleTest(&argc, argv);
    auto* listener = new MissingArtwork; // owned by the listener list
    ::testing::UnitTest::GetInstance()->listeners().Append(listener);
    const int result = RUN_ALL_TESTS();
    return listener->failed ? 1 : result;
}
