#pragma once

// Window messages and the codes they carry, with the values the platform uses.

namespace velmora::ui {

inline constexpr unsigned WM_NULL = 0x0000;
inline constexpr unsigned WM_CREATE = 0x0001;
inline constexpr unsigned WM_DESTROY = 0x0002;
inline constexpr unsigned WM_MOVE = 0x0003;
inline constexpr unsigned WM_SIZE = 0x0005;
inline constexpr unsigned WM_SETFOCUS = 0x0007;
inline constexpr unsigned WM_KILLFOCUS = 0x0008;
inline constexpr unsigned WM_ENABLE = 0x000A;
inline constexpr unsigned WM_SETTEXT = 0x000C;
inline constexpr unsigned WM_GETTEXT = 0x000D;
inline constexpr unsigned WM_GETTEXTLENGTH = 0x000E;
inline constexpr unsigned WM_PAINT = 0x000F;
inline constexpr unsigned WM_CLOSE = 0x0010;
inline constexpr unsigned WM_ERASEBKGND = 0x0014;
inline constexpr unsigned WM_SHOWWINDOW = 0x0018;
inline constexpr unsigned WM_SETCURSOR = 0x0020;
inline constexpr unsigned WM_GETMINMAXINFO = 0x0024;
inline constexpr unsigned WM_SETFONT = 0x0030;
inline constexpr unsigned WM_GETFONT = 0x0031;
inline constexpr unsigned WM_NOTIFY = 0x004E;
inline constexpr unsigned WM_SETICON = 0x0080;
inline constexpr unsigned WM_KEYDOWN = 0x0100;
inline constexpr unsigned WM_KEYUP = 0x0101;
inline constexpr unsigned WM_SYSKEYDOWN = 0x0104;
inline constexpr unsigned WM_SYSKEYUP = 0x0105;
inline constexpr unsigned WM_INITDIALOG = 0x0110;
inline constexpr unsigned WM_COMMAND = 0x0111;
inline constexpr unsigned WM_SYSCOMMAND = 0x0112;
inline constexpr unsigned WM_TIMER = 0x0113;
inline constexpr unsigned WM_HSCROLL = 0x0114;
inline constexpr unsigned WM_VSCROLL = 0x0115;
inline constexpr unsigned WM_CTLCOLORBTN = 0x0135;
inline constexpr unsigned WM_CTLCOLORSTATIC = 0x0138;
inline constexpr unsigned WM_MOUSEMOVE = 0x0200;
inline constexpr unsigned WM_LBUTTONDOWN = 0x0201;
inline constexpr unsigned WM_LBUTTONUP = 0x0202;
inline constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
inline constexpr unsigned WM_RBUTTONDOWN = 0x0204;
inline constexpr unsigned WM_RBUTTONUP = 0x0205;
inline constexpr unsigned WM_MOUSEWHEEL = 0x020A;
inline constexpr unsigned WM_MOUSEHWHEEL = 0x020E;
inline constexpr unsigned WM_USER = 0x0400;

// A message that a parent hands back to the control it came from is looked up as this plus the
// message in the control's own message map.
inline constexpr unsigned WM_REFLECT_BASE = 0xBC00;

// Key-state flags of the mouse messages.
inline constexpr unsigned MK_LBUTTON = 0x0001;
inline constexpr unsigned MK_RBUTTON = 0x0002;
inline constexpr unsigned MK_SHIFT = 0x0004;
inline constexpr unsigned MK_CONTROL = 0x0008;
inline constexpr unsigned MK_MBUTTON = 0x0010;

// The wheel messages' delta for one notch; forward and to the right are positive.
inline constexpr int WHEEL_DELTA = 120;

// Scroll codes of WM_HSCROLL and WM_VSCROLL (the vertical names share the values).
inline constexpr unsigned SB_LINELEFT = 0;
inline constexpr unsigned SB_LINEUP = 0;
inline constexpr unsigned SB_LINERIGHT = 1;
inline constexpr unsigned SB_LINEDOWN = 1;
inline constexpr unsigned SB_PAGELEFT = 2;
inline constexpr unsigned SB_PAGEUP = 2;
inline constexpr unsigned SB_PAGERIGHT = 3;
inline constexpr unsigned SB_PAGEDOWN = 3;
inline constexpr unsigned SB_THUMBPOSITION = 4;
inline constexpr unsigned SB_THUMBTRACK = 5;
inline constexpr unsigned SB_LEFT = 6;
inline constexpr unsigned SB_TOP = 6;
inline constexpr unsigned SB_RIGHT = 7;
inline constexpr unsigned SB_BOTTOM = 7;
inline constexpr unsigned SB_ENDSCROLL = 8;

// Which scroll bar a call means.
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr int SB_CTL = 2;
inline constexpr int SB_BOTH = 3;

// WM_SIZE types.
inline constexpr unsigned SIZE_RESTORED = 0;
inline constexpr unsigned SIZE_MINIMIZED = 1;
inline constexpr unsigned SIZE_MAXIMIZED = 2;

// Hit-test codes carried by WM_SETCURSOR.
inline constexpr unsigned HTNOWHERE = 0;
inline constexpr unsigned HTCLIENT = 1;
inline constexpr unsigned HTHSCROLL = 6;
inline constexpr unsigned HTVSCROLL = 7;
inline constexpr unsigned HTBORDER = 18;

// WM_SYSCOMMAND.
inline constexpr unsigned SC_CLOSE = 0xF060;

// WM_SETICON.
inline constexpr unsigned ICON_SMALL = 0;
inline constexpr unsigned ICON_BIG = 1;

// Dialog results and the ids of the standard buttons.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDC_STATIC = -1;

// Notification codes of WM_COMMAND.
inline constexpr unsigned BN_CLICKED = 0;
inline constexpr unsigned STN_CLICKED = 0;
inline constexpr unsigned CBN_SELCHANGE = 1;

// Types of the colour messages, as WM_CTLCOLOR handlers receive them.
inline constexpr unsigned CTLCOLOR_BTN = 3;
inline constexpr unsigned CTLCOLOR_STATIC = 6;

}  // namespace velmora::ui
