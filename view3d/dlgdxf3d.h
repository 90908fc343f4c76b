// dlgdxf3d.h - the file of the 3D view's DXF export and its kind (dialog 187
// of ENTORNO): item 1 a plane DXF, item 2 a DXF in space (only in the line
// modes: the hidden-surface picture is a plane one), item 4 the file name,
// 0 accepts, 5 cancels.
//
// The record: the file name (a suite path, first "\cad\visual3D.dxf") and
// the kind (0 plane, 1 space; first 0).  A name typed in item 4 is taken
// only when it is a valid path with a file name whose folders exist or can
// be made; otherwise ENTORNO 665 says so, and the item shows the name it had.
// The name accepted is checked the same way (the first name's folders made),
// and a refusal shows the dialog again.
// Accepting a file that exists asks ENTORNO 664 with its name; No shows the
// dialog again.
//
// Departures:
// - Yes to the existing file's question deletes nothing: the export writes a
//   temporary beside it and puts it in its place only when whole, so that a
//   failed or stopped export leaves the old file (the file was deleted
//   here).
#pragma once

#include <cstdint>

#include "dialogos.h"

#define DLGDXF3D_DIALOGO 187
#define DLGDXF3D_PLANO 1
#define DLGDXF3D_ESPACIO 2
#define DLGDXF3D_NOMBRE 4
#define DLGDXF3D_CANCELAR 5
#define DLGDXF3D_NOMBRE_INICIAL "\\cad\\visual3D.dxf"

// The name an export would take from the text typed (a new string, freed
// with cad_libera), or NULL when it is refused (ENTORNO 665 shown).
char *dlgdxf3d_nombre_valido(const char *texto);
// Asks for the file and the kind for a view in mode tipo_modelado: 1 when
// accepted (*nombreFicheroDxf a new string, freed with cad_libera; *dxf3D 0
// or 1), 0 when cancelled.  *nombreFicheroDxf must be NULL on entry.
int16_t dlgdxf3d_pide_fichero(int32_t tipo_modelado, int16_t *dxf3D, char **nombreFicheroDxf);
// Tests: called at each event of the dialog.
void dlgdxf3d_pon_observador(dlg_func_t func);
