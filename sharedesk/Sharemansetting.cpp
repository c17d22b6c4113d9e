#include "Sharemansetting.h"

using namespace Qt::Literals::StringLiterals;

TShareManSetting ShareManSetting;

TShareManSetting::TShareManSetting() : TBasicBoringLogAppSetting(u"ShareMan"_s, u"share_man_setting.vheset"_s) {}

TShareManSetting::~TShareManSetting() = default;
