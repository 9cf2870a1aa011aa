/*
 * Builds the invented instrument list by appending fixed runs of codes to one Builder, exchange by
 * exchange, then futures, Hong Kong stocks, structured funds and sectors. Names come from word
 * tables indexed by a running counter, so nothing is random and the date affects only the futures
 * contracts. The CSV text and the key list do not read the built list: they repeat the
 * structured-fund formulas, so all three must change together.
 */
#include "client/DefaultUniverse.h"

#include <cstdio>

#include "client/StockTypeCenter.h"

namespace DM {

namespace {

using mdservice::CInstrumentDetail;
using mdservice::CInstrumentDetailPtr;

const char* const kFirst[] = {"华", "东", "金", "中", "新", "天", "宏", "瑞",
                              "恒", "远", "海", "嘉", "泰", "鼎", "昌", "盛",
                              "信", "安", "博", "荣", "兴", "永", "和", "达"};
const char* const kSecond[] = {"科", "电", "星", "源", "联", "通", "创", "晨", "岳", "川",
                               "峰", "江", "辰", "锦", "润", "德", "元", "汇", "鑫", "宇"};
const char* const kTrade[] = {"科技", "股份", "电子", "医药", "能源", "材料", "控股", "实业",
                              "制造", "传媒", "环境", "物流", "化工", "机械", "食品", "建设"};
const char* const kTopic[] = {"综合", "成长", "价值", "红利", "科创", "消费", "医疗", "金融",
                              "能源", "材料", "工业", "信息", "电信", "公用", "地产", "军工"};

// The sizes follow the tables, so adding a word to one also shifts the names already generated
// from it.
constexpr int kFirstN = sizeof(kFirst) / sizeof(kFirst[0]);
constexpr int kSecondN = sizeof(kSecond) / sizeof(kSecond[0]);
constexpr int kTradeN = sizeof(kTrade) / sizeof(kTrade[0]);
constexpr int kTopicN = sizeof(kTopic) / sizeof(kTopic[0]);

// Two invented characters; strides keep neighbouring codes from sounding alike.
std::string stem(int i)
{
    // With 24 first and 20 second characters, i = 1 gives 瑞源 and i = 25 gives 瑞元: the first
    // character returns after 24 steps while i / kFirstN moves the second on. All 480 pairs occur
    // before the sequence repeats. i must not be negative, as it indexes the tables.
    return std::string(kFirst[(i * 7) % kFirstN]) + kSecond[(i * 3 + i / kFirstN) % kSecondN];
}

std::string code6(int n)
{
    char buf[16];
    // Six is a minimum width: 1 becomes "000001", while a longer number would keep all its digits.
    std::snprintf(buf, sizeof buf, "%06d", n);
    return buf;
}

std::string code5(int n)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%05d", n);
    return buf;
}

class Builder
{
public:
    void add(const std::string& market, const std::string& code, const std::string& name, int type)
    {
        list.push_back(std::make_shared<CInstrumentDetail>(market, code, name, type));
    }
    // count codes from `first` with `step`; names made by `nameOf(index)`.
    template <class F>
    void range(const std::string& market, int first, int count, int step, int type, F nameOf,
               bool five = false)
    {
        for (int i = 0; i < count; ++i) {
            const int n = first + i * step;
            add(market, five ? code5(n) : code6(n), nameOf(seed + i), type);
        }
        // The next range goes on where this one stopped: after the 1400 codes from 600000, the run
        // from 603000 starts at index 1400. Inserting, resizing or reordering a range therefore
        // renames everything generated by later ones. Direct add() calls leave the seed alone.
        seed += count;
    }

    std::vector<CInstrumentDetailPtr> list;
    int seed = 0;
};

void addExchange(Builder& b, const std::string& m, bool sh)
{
    using namespace mdservice;
    auto stock = [](int i) { return stem(i) + kTrade[(i / 5) % kTradeN]; };
    const std::string region = sh ? "沪" : "深";
    // The index i is the running seed, not the position in the range. The first SH index has i =
    // 1800, so topic 1800 % 16 = 8 and suffix 1800 / 16 + 1 = 113 give 沪能源113指数.
    auto index = [&](int i) {
        return region + kTopic[i % kTopicN] +
               (i >= kTopicN ? std::to_string(i / kTopicN + 1) : "") + "指数";
    };
    auto fund = [](int i) { return stem(i) + "基金"; };
    auto bond = [](int i) { return stem(i) + "债" + std::to_string(i % 9 + 1) + "号"; };
    auto warrant = [](int i) { return stem(i) + (i % 2 ? "认沽权证" : "认购权证"); };
    auto etf = [](int i) { return stem(i) + kTopic[i % kTopicN] + "ETF"; };
    auto lof = [](int i) { return stem(i) + "LOF"; };
    if (sh) {
        b.range(m, 600000, 1400, 1, kTypeStock, stock);
        b.range(m, 603000, 200, 1, kTypeStock, stock);
        b.range(m, 688001, 200, 1, kTypeStock, stock);
        b.range(m, 1, 60, 1, kTypeIndex, index);
        b.range(m, 500001, 40, 1, kTypeFund, fund);
        b.range(m, 10001, 60, 1, kTypeBond, bond);
        b.range(m, 110001, 40, 1, kTypeBond, bond);
        // The term in days is part of the code: 7 days gives 204007 and 182 days gives 204182.
        for (int d : {1, 2, 3, 7, 14, 28, 91, 182})
            b.add(m, code6(204000 + d), "沪回购" + std::to_string(d) + "天", kTypeRepo);
        b.range(m, 580001, 20, 1, kTypeWarrant, warrant);
        b.range(m, 510010, 30, 10, kTypeEtf, etf);
        b.range(m, 501001, 20, 1, kTypeLof, lof);
    } else {
        b.range(m, 1, 800, 1, kTypeStock, stock);
        b.range(m, 2001, 600, 1, kTypeStock, stock);
        b.range(m, 300001, 500, 1, kTypeStock, stock);
        b.range(m, 399001, 60, 1, kTypeIndex, index);
        b.range(m, 184601, 30, 1, kTypeFund, fund);
        b.range(m, 101001, 40, 1, kTypeBond, bond);
        b.range(m, 127001, 30, 1, kTypeBond, bond);
        for (int d : {1, 2, 3, 4, 7, 14, 28, 91, 182})
            b.add(m, code6(131800 + d), "深回购" + std::to_string(d) + "天", kTypeRepo);
        b.range(m, 31001, 20, 1, kTypeWarrant, warrant);
        b.range(m, 159901, 30, 1, kTypeEtf, etf);
        b.range(m, 160101, 30, 1, kTypeLof, lof);
    }
}

constexpr int kStructuredFunds = 40;

std::string structuredName(int i)
{
    // The fixed offset makes the name depend on i alone, not on the Builder's seed, so the CSV and
    // the keys can produce the same name without building the universe.
    return stem(i + 500) + "分级";
}

}  // namespace

const std::vector<FuturesProduct>& futuresProducts()
{
    // Built on first use and never freed, so the returned reference stays valid even during exit.
    static const auto* products = new std::vector<FuturesProduct>{
        {"SF", "cu", "沪铜"},          {"SF", "al", "沪铝"},     {"SF", "zn", "沪锌"},
        {"SF", "au", "沪金"},          {"SF", "ag", "沪银"},     {"SF", "rb", "螺纹钢"},
        {"SF", "ru", "橡胶"},          {"SF", "fu", "燃油"},     {"DF", "a", "豆一"},
        {"DF", "m", "豆粕"},           {"DF", "y", "豆油"},      {"DF", "c", "玉米"},
        {"DF", "i", "铁矿石"},         {"DF", "j", "焦炭"},      {"DF", "p", "棕榈油"},
        {"ZF", "SR", "白糖"},          {"ZF", "CF", "棉花"},     {"ZF", "TA", "PTA"},
        {"ZF", "MA", "甲醇"},          {"ZF", "FG", "玻璃"},     {"ZF", "RM", "菜粕"},
        {"IF", "IF", "大盘股指"},      {"IF", "IH", "蓝筹股指"}, {"IF", "IC", "中盘股指"},
        {"IF", "T", "十年国债"},       {"IF", "TF", "五年国债"}, {"HKIF", "HSI", "港股指"},
        {"HKIF", "MHI", "小型港股指"},
    };
    return *products;
}

std::string futuresContractCode(const FuturesProduct& p, const QDate& month)
{
    char buf[8];
    // March 2024 gives "2403", so product "cu" becomes "cu2403".
    std::snprintf(buf, sizeof buf, "%02d%02d", month.year() % 100, month.month());
    return p.product + buf;
}

std::vector<CInstrumentDetailPtr> generateDefaultUniverse(const QDate& today)
{
    using namespace mdservice;
    Builder b;
    addExchange(b, "SH", true);
    addExchange(b, "SZ", false);

    // An invalid date falls back to January 2024. Only year and month count, so every day of a
    // month yields the same contracts.
    const QDate first(today.isValid() ? today.year() : 2024, today.isValid() ? today.month() : 1,
                      1);
    for (const FuturesProduct& p : futuresProducts()) {
        const int months = p.market == "HKIF" ? 4 : 12;
        for (int i = 0; i < months; ++i) {
            // addMonths carries into the next year: starting from November 2024, i = 2 is January
            // 2025, code suffix "2501".
            const QDate m = first.addMonths(i);
            const std::string code = futuresContractCode(p, m);
            // Cutting the product prefix off the code leaves yymm for the display name: "cu2403"
            // is shown as 沪铜2403.
            b.add(p.market, code, p.name + code.substr(p.product.size()), kTypeNone);
        }
    }

    b.range(
        "HK", 1, 400, 1, kTypeStock, [](int i) { return stem(i) + (i % 2 ? "集团" : "控股"); },
        true);

    // The A and B codes interleave: i = 0 takes 150001 and 150002, i = 1 takes 150003 and 150004.
    // The step of two keeps them from colliding.
    for (int i = 0; i < kStructuredFunds; ++i) {
        const std::string name = structuredName(i);
        b.add("OF", code6(161801 + i), name, kTypeFund);
        b.add("OF", code6(150001 + 2 * i), name + "A", kTypeFund);
        b.add("OF", code6(150002 + 2 * i), name + "B", kTypeFund);
    }

    for (int i = 0; i < 30; ++i) {
        char code[8];
        // "BK0001" needs six characters and a terminator, which fit the eight bytes.
        std::snprintf(code, sizeof code, "BK%04d", i + 1);
        b.add("WI", code, std::string(kTopic[i % kTopicN]) + kTrade[(i * 5) % kTradeN] + "板块",
              kTypeNone);
    }
    return b.list;
}

std::string sampleStructuredFundCsv()
{
    std::string out = "\"基金代码\",\"基金名称\",\"母基金\",\"A份额\",\"B份额\"\n";
    // The first row is "161801","兴科分级","161801.OF","150001.OF","150002.OF": the fund is its own
    // mother. Names come from the tables, which hold no quotes or commas, so no escaping is
    // needed.
    for (int i = 0; i < kStructuredFunds; ++i) {
        out += "\"" + code6(161801 + i) + "\",\"" + structuredName(i) + "\",\"" +
               code6(161801 + i) + ".OF\",\"" + code6(150001 + 2 * i) + ".OF\",\"" +
               code6(150002 + 2 * i) + ".OF\"\n";
    }
    return out;
}

std::vector<std::string> sampleStructuredFundKeys()
{
    // The first key is "161801 兴科分级", with one space between the code and the same name as in the
    // CSV.
    std::vector<std::string> keys;
    for (int i = 0; i < kStructuredFunds; ++i)
        keys.push_back(code6(161801 + i) + " " + structuredName(i));
    return keys;
}

}  // namespace DM
