/*
 * Reads the expired-contract list into sections of a market and its codes. The call without
 * arguments picks the file, the test path if one is set and the client's path otherwise, and
 * passes it to the reading overload. That one loads the file, splits each stock list with
 * splitStockList and keeps the sections that have codes.
 */
#include "module/CSuppleDataDialog/core/HistoryContracts.h"

#include "client/Configuration.h"
#include "client/TextCase.h"

namespace DM {

const char* const kHistoryContractsPath = "../config/HistoryContracts.ini";

namespace {

QString& testPath()
{
    static QString path;
    return path;
}

}  // namespace

void setHistoryContractsPathForTest(const QString& path)
{
    testPath() = path;
}

std::vector<CHistoryContractSection> readHistoryContracts()
{
    return readHistoryContracts(testPath().isEmpty() ? QString::fromLatin1(kHistoryContractsPath)
                                                     : testPath());
}

QStringList splitStockList(const QString& text)
{
    // simplified() turns tabs and line breaks into blanks, so removing blanks then clears all
    // white space: "a,\tb,,c" gives a, b, c.
    QString s = text.simplified();
    s.remove(QLatin1Char(' '));
    return s.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

std::vector<CHistoryContractSection> readHistoryContracts(const QString& path)
{
    std::vector<CHistoryContractSection> sections;
    utils::Configuration config(path.toStdString(), true);
    config.load("");
    for (const std::string& section : config.getSections()) {
        const QStringList codes =
            splitStockList(QString::fromStdString(config.read(section, "stocklist")));
        if (codes.isEmpty())
            continue;
        CHistoryContractSection s;
        s.market = utils::toUpper(section);
        for (const QString& code : codes)
            s.codes.push_back(code.toStdString());
        sections.push_back(std::move(s));
    }
    return sections;
}

}  // namespace DM
