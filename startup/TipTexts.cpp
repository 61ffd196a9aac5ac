/*
 * Maps each notice to its title and, where it has one, its content, in both languages.
 * TipPage::Show picks the language and fills the slot.
 */
#include "startup/TipTexts.h"

namespace BrimelFrame::Startup {

std::optional<TipTexts> TextsOf(TipType type) {
  switch (type) {
    case TipType::ResourceUpdate:
      // No content here, so Show leaves the content field untouched.
      return TipTexts{{"使用手机流量下载", "Currently using mobile phone data"}, std::nullopt};
    case TipType::Offline:
      return TipTexts{{"网络异常", "Network Error"},
                      TipLabel{"网络连接异常，请检查网络！", "Network connection error, please check the network"}};
    case TipType::NewVersion:
      return TipTexts{{"资源更新", "Resource update"}, std::nullopt};
    // The one notice whose content has a "{0}"; info passed with another notice changes nothing.
    case TipType::ReTryDownLoad:
      return TipTexts{{"资源下载失败", "Resource download failed"},
                      TipLabel{"{0}等资源下载失败，请尝试重新下载!",
                               "{0} and other resources failed to download. Please try to download again!"}};
    case TipType::DownLoadFail:
      return TipTexts{{"资源列表获取失败", "Failed to obtain the resource list"},
                      TipLabel{"资源列表获取失败，请检查网络是否链接正常?请尝试重启游戏",
                               "Failed to obtain the resource list. Please check the network .\u00A0Then try restarting "
                               "the game"}};
    case TipType::UnPackFail:
      return TipTexts{{"资源解压失败", "Resource decompression failed"},
                      TipLabel{"手机安装空间不足,请清理!", "Mobile phone installation space is insufficient, please clean up"}};
  }
  // Reached only by an integer cast to TipType that matches no enumerator, since each case above
  // returns.
  return std::nullopt;
}

}  // namespace BrimelFrame::Startup
