#pragma once
// The one value Siteboard takes from the editor's settings file: whether the degrees, minutes
// and seconds of a boring document's position are padded with zeros when it is written.

// True when the editor's "bed_editor_setting.json" exists and parses; `coodAddZero` then holds
// its "cood_add_zero" (false without the member). False otherwise, `coodAddZero` untouched.
// Nothing is reported, and the file is never written.
bool ReadDirIvazavSetting(bool& coodAddZero);
