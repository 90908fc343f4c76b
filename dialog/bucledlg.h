// bucledlg.h - modal runs, message loops and the active drawing target.
//
// Dialogs run modally, one inside the other, each in its own message loop;
// the main window runs bucle_Principal.  The running dialogs form a chain
// (dlgAnterior below, dlgSiguiente above) whose top is mdlog, at index
// s_indDlogAct (-1 when none runs); only the top can be ended.  One event
// record is shared by every run and handed to callbacks by address.
//
// A run: chain the dialog, place it, make its window the drawing target,
// show it over the window it disables (the dialog below, or the main
// window's last active popup), loop until its `estado` has the ended bit,
// restore the target and the focus, return `resultado`.  The loop gives the
// session recorder its turns, passes the dialog's messages through the
// message filter, and after the first repaint calls the dialog's event
// callback once per message with the pointer and one key of the keyboard
// buffer.
//
// A quit message taken by a dialog's loop unwinds that dialog (hidden, the
// window below enabled again, the chain popped, result 0) and is posted
// again, so that every outer loop ends too.  A dialog no loop serves (one
// whose loop has returned without its end) stays in the chain.
//
// All screen drawing of the engine goes to one window and device context,
// switched with bucle_ActivaVentana and bucle_RestauraVentana.
//
// Every precondition is an assertion with source "bucledlg (DIALOGOS)".
#pragma once

#include "dialogos.h"

/* ---------------------------------------------------------------- runs */

int16_t dlg_EjecutaDlog(qdlog qdlog);
int16_t dlg_EjecutaDlogSinCentrar(qdlog qdlog);
int16_t dlg_EjecutaDlogFunc(qdlog qdlog, dlg_func_fin_t funcFin);
int16_t dlg_EjecutaDlogFuncSinCentrar(qdlog qdlog, dlg_func_fin_t funcFin);
// Ends the innermost running dialog: 1, or 0 when it had ended already or
// its close check refused.
int16_t dlg_TerminaDlog(int16_t resultado);

/* ---------------------------------------------------------------- queries */

qdlog dlg_GetDlogPtr(void);
void dlg_GetDlogActivo(qdlog *pdlog, int16_t *indice);
BOOL dlg_EsDlogActivo(qdlog qdlog);
BOOL dlg_PuntoEnDlogActivo(uint32_t pos);
qevt dlg_EventoActual(void);      // the shared event record
BOOL dlg_Pintado(void);           // some dialog finished a repaint since the loop started
void dlg_MarcaPintado(void);

/* ---------------------------------------------------------------- focus */

qitem dlg_GetItemFoco(qdlog qdlog);
void dlg_SetFoco(qdlog qdlog, qitem qitem, int16_t sentido);
qitem dlg_FocoAItem(qitem qitem);
qitem dlg_SiguienteItem(qdlog qdlog, BOOL adelante, BOOL soloEdicion);

/* ---------------------------------------------------------------- loops */

void dlg_ProcesaMensajes(qdlog qdlog);
typedef int16_t (*bucle_func_t)(void *datos, void *arg);   // 0 ends the loop
int16_t bucle_Principal(void *datos, void *arg, bucle_func_t func_bucle);
BOOL bucle_HayActualizacion(void);
void bucle_InvalidaPrincipal(void);

/* ---------------------------------------------------------------- the drawing target */

void bucle_ActivaVentana(plat_hwnd_t hwndNew, plat_dc_t *hdc, plat_hwnd_t *hwndOld, plat_dc_t **hdcOld);
void bucle_RestauraVentana(plat_hwnd_t hwndNew, plat_dc_t *hdc, plat_hwnd_t hwndOld, plat_dc_t *hdcOld);
plat_dc_t *bucle_GetHDC(void);
plat_hwnd_t bucle_GetHWND(void);
plat_hwnd_t bucle_GetVentanaActiva(void);
void bucle_SetInstancia(uintptr_t instancia);
uintptr_t bucle_GetInstancia(void);
void bucle_SetVentanaPrincipal(plat_hwnd_t hwnd);
plat_hwnd_t bucle_GetVentanaPrincipal(void);
void bucle_SetInterruptor(int16_t valor);
int16_t bucle_GetInterruptor(void);

/* ---------------------------------------------------------------- the pointer */

void dlg_LeePuntero(qdlog qdlog, uint32_t *posicion, BYTE *boton);

/* ---------------------------------------------------------------- the reduced engine of a step program */

// The engine of a program whose only window is its progress report (the
// calculation steps): hwndMain becomes the engine's main window and
// drawing target (the target before must be none or hwndMain itself), the
// screen resources and fonts are made on it, its client area laid out as
// the screen with no zone callback, the graphic and text attributes reset,
// the dialog classes registered, the resources opened (modo 1: only the
// message catalogue path names, or the current catalogue when path is NULL,
// as a catalogue-only set; without either only the language is set; any
// other modo: the resource file path) and the engine's error boxes
// installed.  Once a process, after the progress window exists.
void bucle_Inicializa(plat_hwnd_t hwndMain, uintptr_t hInstance, const char *path, int16_t modo);
// The reverse, once, before the progress report ends: the last resource
// set closed (none: nothing), the fonts released (their file removed when
// the engine added it), the palette caches released, the drawing target
// restored to what it was before bucle_Inicializa.
void bucle_Finaliza(void);

void bucle_ReiniciaModulo(void);   // tests
