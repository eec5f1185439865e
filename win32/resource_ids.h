#pragma once

// The numbers that tie kevora.rc to the code; plain defines, as the resource
// compiler reads this file too.

#define IDI_KEVORA 1
#define IDI_EXCLAMATION_MARK 2

#define IDB_TYHJA 101
#define IDB_B1 102
#define IDB_B2 103
#define IDB_B3 104

#define IDD_NAME_PROMPT 300
#define IDC_PROMPT_TEXT 301
#define IDC_NAME_FIELD 302

// Command1 of the About window: neither IDOK nor IDCANCEL, so that the dialog
// keys of the message loop never press it for Enter or Esc on their own.
#define IDC_COMMAND1 400
