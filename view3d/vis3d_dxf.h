// vis3d_dxf.h - the 3D view's picture to a DXF file: in the line modes the
// segments (and in ALAMBRICO the faces) of every selected element on one
// layer a kind, projected as on the screen (2D) or as lines of the model
// (3D); in SOLIDO and SOMBREADO the visible parts of the prepared volumes on
// layer 0, "VISUAL3D_LAYER", always 2D.
//
// Layers: 0 the volumes (colour 7), 1..10 the kinds 1..10 (colour = the
// kind's number), named by ENTORNO 1626, 1433, 1627, 1628, 1629 and 1946 to
// 1950; pumps and 3D nodes draw nothing and change no layer.  The channel:
// scale divisor 100, "_" for the diameter sign, font "monotxt", for AutoCAD
// and Windows.  Progress in item 21 with ENTORNO 224 (position, total).
//
// Departures:
// - The DXF channel writes the file under a temporary name and renames it
//   when closed; a folder where no file can be made is found before the
//   export starts and reported with the file and the reason (ENTORNO
//   2465), where the old file was deleted first and a failed write ended
//   the program.  The old file goes only when the new one is whole.  A
//   write that fails while the file is written (a disk that fills) is
//   reported the same way with its reason: the temporary is removed, the
//   old file stays and the program goes on (vplan_cierra_salida_dxf_comprobando).
// - A stopped export writes nothing (the channel is destroyed, the old file
//   stays) and item 21 says so (ENTORNO 2464), where a closed partial file
//   took the chosen name as if complete.
// - A volume mode whose preparation is not complete is prepared first; a
//   stopped preparation exports nothing (the export went on over whatever
//   the prepared list held).
// - Layer names are cleaned for DXF: < > / \ " : ; ? * | = ' and control
//   characters become '_', and a name is cut to 255 characters.
//
// - Under VELKTEST the export writes the test file without asking, unless
//   the session being replayed has an event of the export's dialog (187,
//   dlgdxf3d) next: then it asks, as outside a test run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_base.h"

struct dlgvis3d_t;
struct vplan_salida_t;

#define VIS3D_CAPA_VOLUMENES "VISUAL3D_LAYER"
#define VIS3D_DXF_PRUEBA "\\CAD\\DXF\\FRONTEST\\TESTOCUL.DXF"
#define VIS3D_MSG_EXPORTACION_PARADA 2464
#define VIS3D_MSG_NO_SE_ESCRIBE 2465

// texto made a DXF layer name into nombre (n bytes, n > 0).
void vis3d_nombre_capa(const char *texto, char *nombre, size_t n);
// Layers 1 to 10 on the channel (pen 1, line type 0).
void vis3d_define_capas_dxf(vplan_salida_t *salida);
// Makes the layer of an element kind current (7 and 10: nothing).
void vis3d_capa_de_tipo(vplan_salida_t *salida, uint32_t tipo);
// The export of the view to the file (a suite path), 2D or 3D (3D only in
// the line modes); CIERTO when the file was written.  Stopped, refused or
// failed: FALSO and the old file as it was.
BOOL vis3d_exporta_a(dlgvis3d_t *dlgvis3d, const char *ruta, BOOL dxf3D);
// Button 18: the file and its kind asked (dlgdxf3d); under VELKTEST the
// test file (2D, its folders made).
void vis3d_exporta_dxf(dlgvis3d_t *dlgvis3d);
