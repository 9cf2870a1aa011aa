/*
 * Fills a fixed table of display names once and looks names up in it by exact code.
 */
#include "client/MarketNameConfig.h"

namespace DM {

CMarketNameConfig::CMarketNameConfig()
    : m_data{
          {"SH", "上海证券交易所"},  {"SZ", "深圳证券交易所"},   {"SHFE", "上海期货交易所"},
          {"DCE", "大连商品交易所"}, {"CZCE", "郑州商品交易所"}, {"CFFEX", "中国金融期货交易所"},
          {"HK", "香港联合交易所"},  {"HKIF", "香港期货交易所"}, {"OF", "开放式基金"},
          {"WI", "板块指数"},        {"YSWP", "外盘期货"},       {"WP", "境外市场"},
      }
{}

std::string CMarketNameConfig::name(const std::string& exchange) const
{
    // find() adds no entry for an unknown code: "SF" gives the empty text, as only "SHFE" is
    // listed.
    const auto it = m_data.find(exchange);
    return it == m_data.end() ? std::string() : it->second;
}

const CMarketNameConfig* getMarketNameConfig()
{
    static const auto* config = new CMarketNameConfig;
    return config;
}

}  // namespace DM
