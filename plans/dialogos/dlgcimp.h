// dlgcimp.h - the settings of one output device: the printer settings
// dialog (ENTORNO 303) and the DXF file settings dialog (ENTORNO 301), both
// opened by the devices dialog's settings button on the selected device.
//
// Both choose the device's sheet format and its frame and limits flags and
// change the device record only when accepted.  The printer dialog also
// sets the paper orientation in the device's settings block at once (a
// cancel frees the block, so the device goes back to its stored settings),
// opens the driver's own dialog, shows the sheet and borders the printer
// reports and refuses a format whose largest sheet does not fit the
// printable area ("#173#").  The DXF dialog sets the output folder (taken
// only when the folder check passes), the scale divisor, the diameter sign
// with its code, the font, AutoCAD compatibility and the character set.
//
// Departures on purpose:
// - A DXF device's character set outside 0..2 (another version's file) was
//   an internal error: the MS-DOS set is marked.
// - The folder, sign and font are cut to the fields the devices file reads
//   back (80, 3 and 8 characters), always terminated.
// - The folder must also be on the suite's drive (a relative path or one
//   that climbs with ".." is refused as the folder check refuses a missing
//   drive: the previous folder stays).
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

struct periferico_t;

enum {
    DLGCIMP_DIALOGO = 303,
    DLGCIMP_VERTICAL = 2,
    DLGCIMP_HORIZONTAL = 3,
    DLGCIMP_MARCO = 9,
    DLGCIMP_LIMITES = 10,
    DLGCIMP_FORMATO = 12,
    DLGCIMP_ANCHO = 13,   // 13 to 18: width, height, left, right, top, bottom
    DLGCIMP_NOMBRE = 25,
    DLGCIMP_PROPIEDADES = 27,
};

enum {
    DLGFILE_DIALOGO = 301,
    DLGFILE_FORMATO = 4,
    DLGFILE_MARCO = 5,
    DLGFILE_LIMITES = 6,
    DLGFILE_DIRECTORIO = 9,
    DLGFILE_PHI = 11,
    DLGFILE_CODIGO = 13,
    DLGFILE_LETRA = 15,
    DLGFILE_DIV1 = 16,   // 16, 17, 18: divisor 1, 100, 1000
    DLGFILE_INFO = 20,
    DLGFILE_AUTOCAD = 21,
    DLGFILE_NO_AUTOCAD = 22,
    DLGFILE_MSDOS = 24,   // 24, 25, 26: MS-DOS, ANSI, without accents
    DLGFILE_ANSI = 25,
    DLGFILE_SIN_ACENTOS = 26,
};

// 1 accepted, 0 cancelled.
int16_t dlgcimp_dialogo(struct periferico_t *perif);
int16_t dlgfile_dialogo(struct periferico_t *perif);

// The item callbacks (the dialog tests drive them as clicks do).
int16_t dlgcimp_func_item(qdlog q, qitem it, qevt ev);
int16_t dlgfile_func_item(qdlog q, qitem it, qevt ev);
// The code item's text for a sign: its one character's code, "0" for a
// longer sign, "" for none.
void dlgfile_codigo_signo(const char *phi, char *codigo, size_t tam);
