// vplan.h - output channels and the channel stack.
//
// Every drawing of the suite goes through an output channel: the same
// drawing calls make a plot file, a DXF file, a picture on the screen or a
// panel, a printed page or only the extents of what would be drawn,
// depending on the channel's kind.  Channels stand on one program-wide
// stack; its top is the current channel (vplan_salida_actual), which drawing
// code fetches before it draws.  Attributes and layers are in
// vplan_atributos.h, the primitives in vplan_primitivas.h, plot files drawn
// on channels in vplan_plano.h.
//
// Records: a channel owns its device state (the plot-file state vplf_t of
// kind 1, the DXF state of kinds 3 and 4, the generic device of kinds 2, 5,
// 6 and 7), created with it and freed with it.  The stack holds the channels
// in the order of their creation and owns none of them; it exists exactly
// while a channel exists.
//
//     stack:  [0] oldest ... [n-1] newest = vplan_salida_actual()
//     any channel may leave it; those above move down one place.
//
// Rules: a plot-file channel is ended by vplan_cierra_salida (which writes
// the trailer); vplan_destruye_salida writes nothing.  Every point drawn
// through a channel gets its origin offset (dx, dy); lengths do not.
// m_CapaMasAlta only grows, and stays at 253 or below.
//
// The screen and panel devices (display engine) and the printer device
// (composition library) register themselves by creating their channels
// through vplan_crea_salida_generica with their own callbacks.  The DXF
// kinds run on the DXF writer (vpldxf.h), which writes its file when the
// channel is closed.
//
// Where this module departs on purpose from the suite's description:
//   - vplan_cierra_salida: described as returning nothing, a file that
//     cannot be written ending the program; here it answers FALSO when the
//     device's file could not be written whole (said by the device naming
//     the file, the old file kept), so that a caller can leave the drawing
//     out, and the program goes on.
#pragma once

#include <cstdint>
#include "escal.h"
#include "plat_base.h"
#include "vplf.h"
#include "vplgen.h"

// Kinds of channel (m_salida).
#define SALIDA_ERR 0
#define SALIDA_FILE 1
#define SALIDA_PANTALLA 2
#define SALIDA_DXF_2D 3
#define SALIDA_DXF_3D 4
#define SALIDA_LIMITES 5
#define SALIDA_HDC 6
#define SALIDA_PANEL 7

typedef struct vplan_salida_t {
    int32_t m_salida;        // kind; never SALIDA_ERR in a live channel
    double dx, dy;           // origin offset
    BYTE m_CapaMasAlta;      // highest layer defined so far
    vplgen_t *generico;      // kinds 2, 5, 6, 7
    vplf_t *vplan_file;      // kind 1
    struct vpldxf_t *dxf;    // kinds 3, 4 (the DXF writer's state)
} vplan_salida_t;

// --- the stack ---
vplan_salida_t *vplan_salida_actual(void);   // the top, NULL when no channel exists
// The topmost screen channel; none is an internal error (NULL).
vplan_salida_t *vplan_salida_pantalla_actual(void);
int32_t vplan_num_salidas(void);             // channels on the stack
int32_t vplan_salida(const vplan_salida_t *salida);   // its kind

// --- creation, closing, destruction ---
// Pushes a new channel; generico is required for kinds 2, 5, 6 and 7.
vplan_salida_t *vplan_crea_salida(int32_t tipo_salida, vplgen_t *generico);
// A plot-file channel on the file opened with modo ("wb", "w+b", "r+b",
// "rb"); NULL (nothing pushed, the file untouched) when a file opened "r+b"
// is damaged.
vplan_salida_t *vplan_crea_salida_fichero(const char *ruta, const char *modo);
vplan_salida_t *vplan_crea_salida_fpl(const char *ruta);   // a new plot file ("w+b")
// Creates the plot folders and a new plot file of the job (dirBase may be NULL).
vplan_salida_t *vplan_crea_plano(const char *dirBase, const char *nombreObra, const char *nombreBase);
// DXF channels (vpldxf_abre): the file, the scale divisor (>= 1), what
// replaces the diameter sign in texts, the font of the text style, texts
// with their width factor, texts and layer names in the Windows code page.
// NULL (nothing pushed) when the writer refuses to open, e.g. for a missing
// or incomplete header template.
vplan_salida_t *vplan_crea_salida_dxf(const char *ruta, int32_t divEscala, const char *phi,
                                      const char *tipoLetra, BOOL paraAutocad, BOOL paraWindows);
vplan_salida_t *vplan_crea_salida_dxf_3D(const char *ruta, int32_t divEscala, const char *phi,
                                         const char *tipoLetra, BOOL paraAutocad, BOOL paraWindows);
// A generic channel: creates the device, pushes the channel, defines layer
// 0 "DEFECTO" (pen 1, colour 7, line type 0, extra 0) and makes it current.
vplan_salida_t *vplan_crea_salida_generica(int32_t tipo_salida, void *datos, escal_t *escala,
                                           const vplgen_funciones_t *funciones,
                                           vplgen_destruye_t OnDestruyeDatosGraf);
void vplan_pon_origen(vplan_salida_t *salida, double dx, double dy);
// Finishes the device's file (plot-file trailer, DXF file) and destroys the
// channel.  FALSO when the file could not be written whole: said once naming
// it ("#2465#"), the old file kept, the program going on.
BOOL vplan_cierra_salida(vplan_salida_t *salida);
// A DXF channel ended as vplan_cierra_salida does, for a caller that goes
// on when its file cannot be written: FALSO with the reason's errno in
// *error, the old file kept (vpldxf_cierra_comprobando); the channel is
// freed either way.  Another kind of channel is closed as usual.
BOOL vplan_cierra_salida_dxf_comprobando(vplan_salida_t *salida, int *error);
// Takes the channel off the stack and frees it, writing nothing.
void vplan_destruye_salida(vplan_salida_t *salida);
void *vplan_datos_genericos(const vplan_salida_t *salida);   // the generic device's data
// The channel's way to its generic device's first and second notification
// (vplgen_notifica1, vplgen_notifica2); a channel without a generic device
// is reported and nothing is called.
void vplan_notifica1(vplan_salida_t *salida);
void vplan_notifica2(vplan_salida_t *salida);

// --- plot folders and names (paths of the current drive; names of 8 characters at most) ---
// out receives VELK_MAX_PATH bytes at most.  A name that holds a folder
// separator or a drive colon, or is "." or "..", would lead out of the plot
// tree: it is reported and the path comes out empty (vplan_crea_plano then
// gives NULL, and nothing is created or deleted).
void vplan_nombre_fichero_plano(const char *dirBase, const char *nombreObra, const char *nombreBase, char *out);
void vplan_directorio_planos(const char *dirBase, const char *nombreObra, char *out);
void vplan_crea_directorios_planos(const char *dirBase, const char *nombreObra);
void vplan_borra_planos(const char *dirBase, const char *nombreObra);
void vplan_nombre_detalle(const char *sufijo, char *out);   // "/usr/VELK/PLANOS/DETAL%03d%s"
