// plat_dialogo.h - dialog windows: the default dialog procedure, the dialog
// keyboard interface and modal loops.
//
// A dialog is any window whose procedure passes what it leaves to
// plat_proc_dialogo_defecto instead of plat_proc_defecto, and whose loop
// offers its messages to plat_dialogo_mensaje before translating and
// dispatching them.  Its controls are its direct children, walked in their
// stacking order (creation order); the tab order is the controls with
// PLAT_WS_TABSTOP that are visible and enabled.
//
// The dialog keyboard (plat_dialogo_mensaje), for a message of the dialog
// or of one of its descendants:
//   - every control is first asked WM_GETDLGCODE (wparam the key, lparam the
//     message); one that claims all keys gets them as they are;
//   - Tab and Shift+Tab send the dialog WM_NEXTDLGCTL with the next or
//     previous control of the tab order (unless the control wants Tab);
//   - Enter presses the focused push button; elsewhere it sends the dialog
//     WM_COMMAND with identifier PLAT_IDOK (1), notification 0 and no control
//     (lparam 0), unless the dialog's control 1 is disabled (then a beep);
//   - Escape sends WM_COMMAND with PLAT_IDCANCEL (2) in the same way;
//   - the arrow keys, when the focused control wants none, move the focus
//     (WM_NEXTDLGCTL) to the next (Right, Down) or previous (Left, Up)
//     visible and enabled control of its group, going round inside it (a
//     group starts at a control with PLAT_WS_GROUP);
//   - the character messages of Tab, Enter and Escape are swallowed when
//     their key was handled so;
//   - a character typed with Alt (WM_SYSCHAR), or without when the focused
//     control wants no characters, picks the next control whose text marks
//     it with '&' (case ignored): a static text passes the focus to the next
//     control of the tab order, a button presses itself (PLAT_BM_CLICK);
//   - every other message is translated and dispatched here.
// It answers CIERTO for every message it took (the caller must not
// dispatch it again), FALSO for messages of other windows.
//
// The default dialog procedure keeps, per dialog, the control that had the
// focus when the dialog was deactivated and gives it back on activation
// (else the first control of the tab order, else the dialog itself); moves
// the focus on WM_NEXTDLGCTL (and selects the whole text of a control that
// answers PLAT_DLGC_HASSETSEL, an edit); turns WM_CLOSE into the cancel command posted
// to itself; erases with the class background or the button face colour.
#pragma once

#include "plat_base.h"
#include "plat_ventana.h"

// ---- Default dialog procedure ----
plat_lresult_t plat_proc_dialogo_defecto(plat_hwnd_t hwnd, uint32_t mensaje, plat_wparam_t wparam,
                                         plat_lparam_t lparam);

// ---- The dialog keyboard ----
BOOL plat_dialogo_mensaje(plat_hwnd_t dialogo, const plat_msg_t *msg);
// Next (or previous, with atras) control of the tab order after `control`
// (NULL: from the start or the end), going round; `control` itself when it
// is the only one, NULL when the dialog has none.
plat_hwnd_t plat_dialogo_siguiente_tab(plat_hwnd_t dialogo, plat_hwnd_t control, BOOL atras);
// The dialog's control (direct child) that has the focus or holds the window
// that has it; NULL when the focus is elsewhere.
plat_hwnd_t plat_dialogo_control_foco(plat_hwnd_t dialogo);

// ---- Accelerator tables ----
// Keys that stand for commands: a key-down (or system key-down) of the
// entry's virtual key with exactly its modifiers down sends the window
// WM_COMMAND with the entry's command in the low word and 1 in the high
// word (lparam 0).  Tables belong to whoever made them.
enum { PLAT_FACC_MAYUS = 0x04, PLAT_FACC_CONTROL = 0x08, PLAT_FACC_ALT = 0x10 };
typedef struct {
    uint8_t modificadores;   // PLAT_FACC_*
    uint16_t vk;
    uint16_t orden;
} plat_acelerador_t;
typedef struct plat_aceleradores_t plat_aceleradores_t;
plat_aceleradores_t *plat_aceleradores_crea(const plat_acelerador_t *entradas, int n);   // NULL when n < 1
void plat_aceleradores_destruye(plat_aceleradores_t *tabla);
// Copies at most `max` entries into dest (NULL: none); returns how many the table has.
int plat_aceleradores_lee(const plat_aceleradores_t *tabla, plat_acelerador_t *dest, int max);
// CIERTO when the message was such a key of the table and the command went
// to hwnd (an enabled window); the caller then does not dispatch it.
BOOL plat_aceleradores_traduce(plat_hwnd_t hwnd, const plat_aceleradores_t *tabla, const plat_msg_t *msg);

// ---- Modal loops ----
// The flag and result a modal loop watches; whoever ends the loop (a window
// procedure, usually) calls plat_modal_termina.
typedef struct {
    BOOL terminado;
    intptr_t resultado;
} plat_modal_t;
void plat_modal_termina(plat_modal_t *modal, intptr_t resultado);

enum {                                  // why plat_bucle_modal returned
    PLAT_MODAL_BLOQUEO = -1,            // the read would have blocked for ever (plat_ventana.h)
    PLAT_MODAL_SALIR = 0,               // WM_QUIT came: it is posted again for the loops outside
    PLAT_MODAL_TERMINADO = 1,           // the flag was set: the result is in the record
    PLAT_MODAL_DESTRUIDA = 2            // the window died
};
// Reads, translates and dispatches messages (offering them first to the
// dialog keyboard of `ventana` when `teclado`) until modal->terminado is set
// (modal may be NULL) or `ventana` is destroyed (NULL: never); both are
// looked at before every read.
int plat_bucle_modal(plat_hwnd_t ventana, plat_modal_t *modal, BOOL teclado);
