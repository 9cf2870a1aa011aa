#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "client/StdFile.h"
#include "module/core/SchemeFiles.h"
#include "module/core/StringUtil.h"

namespace {

// The default schemes the demo host ships are in the format the engine writes, byte for
// byte, and load without a parse failure.
TEST(ShippedDefaultSchemes, AreWrittenAsTheEngineWritesThem)
{
    const QString path = QFileInfo(QStringLiteral(__FILE__))
                             .dir()
                             .absoluteFilePath(QStringLiteral("../../host/config/") +
                                               DM::kAdvancedSupplementDefaultSolutionFile);
    std::string text;
    ASSERT_TRUE(DM::stdReadFile(DM::qsToS(path), text)) << path.toStdString();
    DM::AdvancedSolutions schemes;
    EXPECT_EQ(DM::readSolutionsText(text, schemes), 0);
    EXPECT_EQ(schemes.keys(), (QList<QString>{"盘后补充", "默认方案"}));
    EXPECT_EQ(DM::writeSolutionsText(schemes), text);
    for (const auto& rules : schemes)
        for (const auto& rule : rules)
            EXPECT_TRUE(rule.isValid()) << rule.getKey().toStdString();
}

}  // namespace
