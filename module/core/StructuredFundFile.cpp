/*
 * Reads the structured-fund list and turns chosen funds into codes grouped by market. Loading runs
 * in two steps, file to cleaned lines and lines to a map by fund key, so parsing also works on
 * lines from elsewhere. The code collection then needs only that map.
 */
#include "module/core/StructuredFundFile.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <algorithm>

#include "client/ConfigDir.h"

namespace DM {

QString structuredFundPath()
{
    return getIndexConfigDir() + QDir::separator() + QStringLiteral("structuredFund.csv");
}

QStringList readStructuredFundLines(const QString& path)
{
    QStringList lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&file);
    in.setCodec("UTF-8");  // whatever the locale says
    while (!in.atEnd()) {
        QString line = in.readLine();
        // A loop, because several carriage returns may stand in a row at the end.
        while (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Quotes go before the split, so they protect no comma: "a,b" in quotes still becomes two
        // fields.
        line.remove(QLatin1Char('"'));
        lines.append(line);
    }
    return lines;
}

QMap<QString, CStructuredFund> parseStructuredFunds(const QStringList& lines)
{
    QMap<QString, CStructuredFund> funds;
    // Index 0 is the header; an empty list or a lone header yields no funds.
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList parts = lines.at(i).split(QLatin1Char(','));
        if (parts.size() < 5)
            continue;
        CStructuredFund fund;
        // Exactly five fields are kept, however many the line has.
        fund.fields = parts.mid(0, 5);
        funds.insert(fund.key(), fund);
    }
    return funds;
}

QMap<QString, CStructuredFund> loadStructuredFunds(const QString& path)
{
    return parseStructuredFunds(readStructuredFundLines(path));
}

namespace {

void addFundCodes(const CStructuredFund& fund, std::map<std::string, std::vector<std::string>>& out)
{
    for (const QString& field : {fund.motherCode(), fund.fundACode(), fund.fundBCode()}) {
        const QStringList parts = field.split(QLatin1Char('.'));
        // "123456.SZ" gives code 123456 under SZ; a text with no dot or with two is passed over
        // before its market gets an entry.
        if (parts.size() != 2)
            continue;
        std::vector<std::string>& codes = out[parts.at(1).toStdString()];
        const std::string code = parts.at(0).toStdString();
        // A fund may be chosen through the root and through its own row: send it once.
        if (std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    }
}

}  // namespace

std::map<std::string, std::vector<std::string>> structuredFundCodes(
    const QMap<QString, CStructuredFund>& funds, bool allFunds, const QStringList& keys)
{
    std::map<std::string, std::vector<std::string>> out;
    if (allFunds) {
        for (const CStructuredFund& fund : funds)
            addFundCodes(fund, out);
    }
    // Also runs after allFunds, but a key found here names a fund already added, so the duplicate
    // check leaves the result unchanged.
    for (const QString& key : keys) {
        const auto it = funds.constFind(key);
        if (it != funds.constEnd())
            addFundCodes(*it, out);
    }
    return out;
}

}  // namespace DM
