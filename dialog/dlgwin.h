// dlgwin.h - message numbers, styles and codes of the standard controls
// that the dialog manager speaks to (the original system's values, as the
// session recorder stores them).  Private to the dialog folder.
#pragma once

#include <cstdint>

constexpr uint32_t DW_BM_GETCHECK = 0x00F0;
constexpr uint32_t DW_BM_SETCHECK = 0x00F1;
constexpr uint32_t DW_BM_CLICK = 0x00F5;
constexpr uint32_t DW_EM_SETSEL = 0x00B1;
constexpr uint32_t DW_EM_LIMITTEXT = 0x00C5;
constexpr uint32_t DW_EM_SETREADONLY = 0x00CF;
constexpr uint32_t DW_EM_SETCHARFORMAT = 0x0444;
constexpr uint32_t DW_CB_ADDSTRING = 0x0143;
constexpr uint32_t DW_CB_RESETCONTENT = 0x014B;
constexpr uint32_t DW_CB_GETCURSEL = 0x0147;
constexpr uint32_t DW_CB_SETCURSEL = 0x014E;
constexpr uint32_t DW_CB_SHOWDROPDOWN = 0x014F;
constexpr uint32_t DW_CB_SETEXTENDEDUI = 0x0155;
constexpr uint32_t DW_SBM_SETPOS = 0x00E0;
constexpr uint32_t DW_SBM_GETPOS = 0x00E1;
constexpr uint32_t DW_SBM_SETRANGE = 0x00E2;
constexpr uint32_t DW_SBM_GETRANGE = 0x00E3;
constexpr uint32_t DW_SBM_GETSCROLLINFO = 0x00EA;
constexpr uint32_t DW_WM_DRAWITEM = 0x002B;
constexpr uint32_t DW_BS_PUSHBUTTON = 0x0000;
constexpr uint32_t DW_BS_CHECKBOX = 0x0002;
constexpr uint32_t DW_BS_RADIOBUTTON = 0x0004;
constexpr uint32_t DW_BS_OWNERDRAW = 0x000B;
constexpr uint32_t DW_BS_TIPO = 0x000F;
constexpr uint32_t DW_BS_VCENTER = 0x0C00;
constexpr uint32_t DW_ES_MULTILINE = 0x0004;
constexpr uint32_t DW_ES_AUTOVSCROLL = 0x0040;
constexpr uint32_t DW_ES_READONLY = 0x0800;
constexpr uint32_t DW_CBS_DROPDOWNLIST = 0x0003;
constexpr uint32_t DW_SBS_HORZ = 0x0000;
constexpr uint32_t DW_SBS_VERT = 0x0001;
constexpr uint32_t DW_SBS_TOPALIGN = 0x0002;
constexpr uint32_t DW_SBS_LEFTALIGN = 0x0002;
constexpr uint32_t DW_BN_CLICKED = 0;
constexpr uint32_t DW_CBN_CLOSEUP = 8;
constexpr uint32_t DW_EN_KILLFOCUS = 0x0200;
constexpr uint32_t DW_ODT_BUTTON = 4;
constexpr uint32_t DW_ODA_DRAWENTIRE = 1;
constexpr uint32_t DW_ODA_SELECT = 2;
constexpr uint32_t DW_ODA_FOCUS = 4;
constexpr uint32_t DW_ODS_SELECTED = 0x0001;
constexpr uint32_t DW_ODS_FOCUS = 0x0010;
