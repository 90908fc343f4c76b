// bkteclado.h - the message filter, the keyboard buffer, key codes and the
// graphic error handlers.
//
// Every loop passes its messages through bk_FiltraMensaje before it
// dispatches them: key-downs and characters fill a ring buffer read in the
// manner of a PC BIOS, mouse messages feed the mouse state (raton.h) in
// main-window client pixels, tablet packets become pointer moves.
//
// The ring buffer: BK_TAM_BUFFER entries of 4 bytes written at the write
// index and read at the read index, both wrapping from 127 to 0; a header
// word holds the count (low byte) and, in bit 8, the pending second half of
// an extended key read character by character.
//
//     entry   codigo  uint16  character, or 0 for a cursor or function key
//             scan    uint8   PC scan code (0 after a keypad digit)
//             estado  uint8   bit 0 key entry, 1 Shift, 2 Control,
//                             5 Alt (context), 6-7 as in the key message
//
// A full buffer drops the key with a beep.  Reads with a key record return
// (scan << 8) | code; reads without give the character, or 224 and then the
// scan code of an extended key.
//
// The graphic handlers of failed checks and warnings, installed once with
// the basic library, report through the engine's own boxes (dlginfo.h): a
// failed check in the exit-or-ignore error box (code 4; its texts from the
// ENTORNO catalog or the program's as the report says), a warning in the
// information box or the yes/no question.  Re-entered, the check handler
// returns at once and the warning one answers 1.  In a test run (VELKTEST
// without PARARTEST) a failed check ends the program with code 4 after
// logging; a warning is left to the boxes' own test-run rules.
//
// Every precondition is an assertion with source "bkteclado (DIALOGOS)".
#pragma once

#include <cstdarg>

#include "plat_base.h"
#include "plat_ventana.h"

#define BK_TAM_BUFFER 128
#define NUM_CURSORKEYS 14
#define BK_PREFIJO_EXTENDIDA 224

typedef struct {
    BYTE caracter;   // OEM character, 0 for extended keys
    BYTE scan;
    BYTE estado;     // 0x03 Shift, 0x04 Control, 0x08 Alt
    BYTE codigo;
} bk_registro_t;

/* ---------------------------------------------------------------- the filter */

plat_lresult_t bk_FiltraMensaje(plat_hwnd_t hwnd, uint32_t msg, plat_wparam_t wparam, plat_lparam_t lparam,
                                BOOL enDialogo);
void bk_GuardaTecla(uint16_t tecla, plat_lparam_t lparam);
void bk_GuardaCaracter(uint16_t caracter, plat_lparam_t lparam);
void bk_AnyadeCaracter(uint16_t codigo, plat_lparam_t lparam);
BOOL bk_RatonActual(void);
void bk_PonAplicacionActiva(BOOL activa);   // WM_ACTIVATEAPP of the main window does it too

/* ---------------------------------------------------------------- reading keys */

int bk_LeeTecla(bk_registro_t *registro);
BOOL bk_BufferVacio(void);
int bk_LeeTeclaRegistro(bk_registro_t *registro);
int bk_EsperaTecla(void);
BOOL bk_HayTecla(void);
BYTE bk_CodigoTeclaAlt(int c);
int bk_NumTeclas(void);   // entries stored (tests)

/* ---------------------------------------------------------------- graphic error handlers */

void dlg_InstalaFuncionesError(void);
int dlg_ErrorInternoGrafico(const char *expresion, const char *fichero_fuente, int linea, const char *texto_extra,
                            BOOL entorno);
BOOL dlg_AvisoGrafico(const char *texto, BOOL entorno, BOOL pregunta, va_list argumentos);

void bk_ReiniciaModulo(void);   // tests
