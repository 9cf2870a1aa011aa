#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

// The expired-contract list "../config/HistoryContracts.ini": one section per exchange,
// whose key "stocklist" holds the exchange's contract codes separated by ",".
namespace DM {

// Where the client keeps the list, relative to its working folder.
extern const char* const kHistoryContractsPath;

// One exchange of the list: the section name in upper case and its codes (UTF-8).
struct CHistoryContractSection
{
    std::string market;
    std::vector<std::string> codes;
};

// The codes of a "stocklist" value: white space anywhere removed, split at ",", empty
// parts dropped.
QStringList splitStockList(const QString& text);

// The sections of the list in file order, leaving out those without a code. A missing or
// unreadable file gives none. A relative path is taken from the application's folder.
std::vector<CHistoryContractSection> readHistoryContracts(const QString& path);
// The same for the client's list (or the test's, see below).
std::vector<CHistoryContractSection> readHistoryContracts();

// Test seam: reads the client's list from path instead; an empty path restores it.
void setHistoryContractsPathForTest(const QString& path);

}  // namespace DM
