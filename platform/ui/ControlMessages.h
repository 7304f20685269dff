#pragma once

#include "Messages.h"

// Messages to controls, and their results, with the platform's values.

namespace velmora::ui {

// Buttons.
inline constexpr unsigned BM_GETCHECK = 0x00F0;
inline constexpr unsigned BM_SETCHECK = 0x00F1;
inline constexpr unsigned BM_CLICK = 0x00F5;
inline constexpr unsigned BM_GETIMAGE = 0x00F6;
inline constexpr unsigned BM_SETIMAGE = 0x00F7;
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;

// The image kind of BM_SETIMAGE and STM_SETIMAGE.
inline constexpr unsigned IMAGE_BITMAP = 0;
inline constexpr unsigned IMAGE_ICON = 1;

// Statics.
inline constexpr unsigned STM_SETICON = 0x0170;
inline constexpr unsigned STM_GETICON = 0x0171;
inline constexpr unsigned STM_SETIMAGE = 0x0172;
inline constexpr unsigned STM_GETIMAGE = 0x0173;

// Combo boxes. Strings travel as pointers to NUL-terminated UTF-8.
inline constexpr unsigned CB_ADDSTRING = 0x0143;
inline constexpr unsigned CB_DELETESTRING = 0x0144;
inline constexpr unsigned CB_GETCOUNT = 0x0146;
inline constexpr unsigned CB_GETCURSEL = 0x0147;
inline constexpr unsigned CB_GETLBTEXT = 0x0148;
inline constexpr unsigned CB_GETLBTEXTLEN = 0x0149;
inline constexpr unsigned CB_INSERTSTRING = 0x014A;
inline constexpr unsigned CB_RESETCONTENT = 0x014B;
inline constexpr unsigned CB_SETCURSEL = 0x014E;
inline constexpr unsigned CB_GETITEMDATA = 0x0150;
inline constexpr unsigned CB_SETITEMDATA = 0x0151;
inline constexpr int CB_ERR = -1;

// Scroll-bar controls.
inline constexpr unsigned SBM_SETPOS = 0x00E0;
inline constexpr unsigned SBM_GETPOS = 0x00E1;
inline constexpr unsigned SBM_SETSCROLLINFO = 0x00E9;
inline constexpr unsigned SBM_GETSCROLLINFO = 0x00EA;

// Tooltip controls.
inline constexpr unsigned TTM_ACTIVATE = WM_USER + 1;
inline constexpr unsigned TTM_RELAYEVENT = WM_USER + 7;        // 1031
inline constexpr unsigned TTM_SETTIPBKCOLOR = WM_USER + 19;    // 1043
inline constexpr unsigned TTM_SETTIPTEXTCOLOR = WM_USER + 20;  // 1044
inline constexpr unsigned TTM_GETTIPBKCOLOR = WM_USER + 22;
inline constexpr unsigned TTM_GETTIPTEXTCOLOR = WM_USER + 23;
inline constexpr unsigned TTM_ADDTOOL = WM_USER + 50;
inline constexpr unsigned TTM_UPDATETIPTEXT = WM_USER + 57;

// Tooltip notifications (WM_NOTIFY codes) and tool flags.
inline constexpr int TTN_NEEDTEXTA = -520;
inline constexpr int TTN_NEEDTEXTW = -530;
inline constexpr unsigned TTF_IDISHWND = 0x0001;

}  // namespace velmora::ui
