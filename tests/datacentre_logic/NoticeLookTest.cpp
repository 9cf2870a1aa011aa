// What each service notice shows: only notices of this widget's run touch the status line;
// a pause and a lost connection show the paused look, only a pause reads its position.
#include <gtest/gtest.h>

#include "module/CSuppleDataDialog/core/SuppleRunController.h"

namespace {

using DM::ESuppleNotice;

struct LookCase
{
    ESuppleNotice notice;
    bool alert;
    bool paused;
    const char* status;
    bool readsPosition;
};

TEST(SuppleNoticeLookTest, EachNoticeShowsItsOwnLook)
{
    const LookCase cases[] = {
        {ESuppleNotice::None, false, false, "", false},
        {ESuppleNotice::Resume, false, false, "", false},
        {ESuppleNotice::StopConfirmed, true, false, "", false},
        {ESuppleNotice::Disconnected, true, true, "当前未与服务器连接,请检查网络状态!", false},
        {ESuppleNotice::Paused, true, true, "暂停补充", true},
        {ESuppleNotice::Other, true, true, "", true},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.notice));
        const DM::CSuppleNoticeLook look = DM::suppleNoticeLook(c.notice);
        EXPECT_EQ(look.alert, c.alert);
        EXPECT_EQ(look.paused, c.paused);
        EXPECT_EQ(look.status, QString::fromUtf8(c.status));
        EXPECT_EQ(look.readsPosition, c.readsPosition);
    }
}

}  // namespace
