// vis3d.h - the 3D view of the calculated building: one modal dialog (180
// of ENTORNO) that reads the element files the calculation left in FRONT/,
// draws every element as its axis (ESQUEMA) or as the edges of its volume
// (ALAMBRICO) in a main view turned by two scroll bars, and beside it the
// unturned overview and the x-z, y-z and x-y views of the whole model.
//
// vis3d_ejecuta opens the view on the open job's model only: the forces
// path that the last calculation wrote (PARAMETR.PRV) must be the forces
// file of the job's temporary folder, which the program registers
// (vis3d_registra_obra).  Every refusal (another job's model, a missing or
// damaged element file, no element) is an information box; nothing opens
// and the caller goes on.
//
// The pass: every paint of the dialog starts a first pass that reads the
// elements in steps of 100 between the dialog's events, selects those the
// selection box holds (vis3d_seleccion), keeps each
// element's segments in memory (up to VIS3D_CACHE_MAXIMA bytes; beyond it
// an element is read again when drawn) and, when it ends, draws the five
// views.  Records that cannot be read are skipped and counted, with one
// box after the pass.  Under VELKTEST the dialog closes after the first
// pass.
//
// Departures:
// - In a test run only a view opened with exportar_en_prueba ends its
//   passes in SOLIDO (prepared, drawn and exported to the test file); the
//   column-entry row opens it without, so that a session's own steps choose
//   the mode, where every pass of a test run ended in SOLIDO.
// - A pass that selects nothing keeps the centre at the box's centre and the
//   markers at 5 % of the box's smaller plan size.
// - Limits refused: the first pass selects every element with segments
//   (the box comes from the elements when it ends).
// - The extents are plain doubles (x, y, z), not owned points.
// - Limits of LIM.V3D that are not finite or out of order are replaced by
//   the extents of the elements, grown over the first pass; a projected
//   main-view box degenerate on an axis gets 5 % of the larger extent, or
//   1 m when both are degenerate.
// - The dialog's layout is the resource's (fixed rows and columns); the
//   items are not resized to the main window.
// - A paint while the preparation or an export runs leaves the pass pending
//   until it ends, where it started a new pass under the running activity
//   (which walks the selection); every pass start clears the highlight.
// - The preparation's progress line is shown at most every 50 ms, where its
//   trace mode (VELKTEST, PATA) set it before every pair: on an X server
//   that alone took minutes.  The stop checks still run before every pair.
// - Picking and the information box are vis3d_raton's, the export
//   vis3d_dxf's, the box by numbers (item 19) vis3d_seleccion's.
// - The axis arrows are drawn in colour 15 where the suite drew them in 7: on this
//   dialog's ground colour 7 is the ground itself, and they would not show.
//   They are drawn at every paint of the dialog (outside the views, which
//   repaint themselves), not only at the end of a first pass; the views'
//   3D frames are the engine's own item frames.
// - The mode's box before the call is message 1597 (kept as the mode shows
//   it); the floor mode's trace 514 is only in the catalog.
#pragma once

#include <cstdint>
#include <vector>
#include "dialogos.h"
#include "plat_base.h"
#include "velkfrnt.h"
#include "vista_3d.h"
#include "zonav3d.h"

class LinElem;
class VolProyArray;
struct mui_t;

#define VIS3D_DIALOGO 180
#define VIS3D_VISTA_TOTAL 5
#define VIS3D_X_Z 8
#define VIS3D_Y_Z 11
#define VIS3D_X_Y 14
#define VIS3D_BARRA_X 15        // vertical bar: rotation about x
#define VIS3D_BARRA_Z 16        // horizontal bar: rotation about z
#define VIS3D_CRUCE 17           // window or crossing selection, and a new pass
#define VIS3D_EXPORTAR 18
#define VIS3D_SELECCION 19       // the box by numbers
#define VIS3D_POPUP 20
#define VIS3D_PROGRESO 21
#define VIS3D_PARAR 22
#define VIS3D_RANGO_BARRAS 105
#define VIS3D_PASO_ELEMENTOS 100
#define VIS3D_CACHE_MAXIMA (256u * 1024u * 1024u)
#define VIS3D_RADIANES_POR_POSICION 0.06283185307179587

// The catalog messages (ENTORNO) of the view's refusals.
#define VIS3D_MSG_OTRA_OBRA 2460
#define VIS3D_MSG_FICHERO 2461
#define VIS3D_MSG_SIN_ELEMENTOS 2462
#define VIS3D_MSG_ILEGIBLES 2463

// The forces file of the open job's temporary folder (a new string, freed
// with cad_libera), NULL when no job is open.
typedef char *(*vis3d_ruta_obra_t)(void);

struct dlgvis3d_t {
    uint32_t num_de_elementos = 0;
    uint32_t num_de_seleccionados = 0;
    std::vector<uint32_t> seleccionados;
    std::vector<uint16_t> array_de_zonas;
    int16_t exportar_en_prueba = 0;
    int16_t calculando_ocultacion = 0;
    int16_t exportando = 0;
    int16_t dibujando = 0;
    int16_t primera_pasada = 1;
    int16_t giro_cambiado = 0;
    int16_t ocultacion_calculada = 0;
    int16_t seleccion_por_ventana = 1;
    // the drag of a frame (vis3d_seleccion): the box being dragged, what is
    // dragged (corner or side num_esq_lin, 1..4), in which view, and the
    // pointer's last world point there
    double min_arrastre[3] = {0, 0, 0}, max_arrastre[3] = {0, 0, 0};
    int16_t moviendo_esquina = 0, moviendo_linea = 0, num_esq_lin = 0;
    int16_t user_item_actual = 0;
    double arrastre_x = 0.0, arrastre_y = 0.0;
    int32_t tipo_modelado = 1;        // ESQUEMA
    int32_t tipo_lineas_previo = 1;
    int32_t modo_de_lineas = 1;       // the line mode the kept segments are of
    int32_t linea_seleccionada = -1;
    int32_t candidato = -1;
    double distancia_minima = 0.0;
    uint32_t siguiente_busqueda = 0;   // the next position of a search under way, 0 none
    double raton_x = 0.0, raton_y = 0.0;   // the pointer's last world point in the main view
    double ms_busqueda = 2.0;          // work of one search event (0: one step of 20)
    double tam_simbolo = 0.0;
    Vista3D vista;
    ZonasV3D zonas;
    double min_modelo[3] = {0, 0, 0}, max_modelo[3] = {0, 0, 0};
    double min_seleccion[3] = {0, 0, 0}, max_seleccion[3] = {0, 0, 0};
    double min_rect[3] = {0, 0, 0}, max_rect[3] = {0, 0, 0};
    // limits of LIM.V3D refused: the model extents are those of the elements
    int16_t limites_de_elementos = 0;
    uint32_t siguiente_elemento = 0;
    uint32_t ilegibles = 0;           // records skipped by the running pass
    // each element's segments and colour (NULL: not kept, read again)
    std::vector<LinElem *> cache;
    std::vector<uint8_t> colores;
    size_t bytes_cache = 0;
    // the prepared volumes of the volume modes, valid while ocultacion_calculada
    VolProyArray *proyectados = NULL;
    // a paint came while the preparation or an export ran: its pass waits
    int16_t pasada_pendiente = 0;
    // a test run: the session has no more events for the view, which closes
    // at the next event
    int16_t cierre_en_prueba = 0;
    qdlog dialogo = NULL;
    mui_t *vistas_mui[5] = {NULL, NULL, NULL, NULL, NULL};
    int16_t items[5] = {1, VIS3D_VISTA_TOTAL, VIS3D_X_Z, VIS3D_Y_Z, VIS3D_X_Y};
    double ventana_xmin[5] = {0}, ventana_ymin[5] = {0}, ventana_xmax[5] = {0}, ventana_ymax[5] = {0};
};

// Set at program start: the job's forces file, and the job's seismic reader
// that the general record of the element files needs.
void vis3d_registra_obra(vis3d_ruta_obra_t ruta_obra, fr_lee_sismo_t lee, fr_destruye_sismo_t destruye);

// Tests: called at each event of the dialog once a pass has drawn the views.
void vis3d_pon_observador(int16_t (*func)(qdlog, qevt));
// Set at program start: whether the session being replayed has an event
// of the given dialog next (a test run keeps the view open for it).
void vis3d_registra_sesion(int (*siguiente_es_de_dialogo)(int16_t dialogo));
// The session being replayed has an event of dialogo next.
BOOL vis3d_sesion_sigue_en(int16_t dialogo);

// Tests: called at each stop check of the preparation, after the dialog's
// messages (what a paint or the stop button would do meanwhile).
void vis3d_pon_en_parada(void (*func)(dlgvis3d_t *));

// The record of the running dialog, NULL when none runs.
dlgvis3d_t *vis3d_activo(void);

// Runs the whole view; returns when the dialog closes (or at once after a
// refusal's box).  reservado must be 0.
void vis3d_ejecuta(int16_t reservado, int16_t exportar_en_prueba);

// ---- the pieces (also reached by the tests)
// The model of FRONT/ is the open job's: the forces path of the last
// calculation is the job's forces file.
BOOL vis3d_modelo_es_de_obra(void);
// The first element file the index needs that cannot be opened, NULL when
// all can.
const char *vis3d_fichero_que_falta(void);
// LIM.V3D's six values made usable: CIERTO when they were sound (a flat axis
// widened by 1 on each side), FALSO when they must come from the elements.
BOOL vis3d_corrige_limites(double limites[6]);
// The angle of a bar position (clamped to the bar's range).
double vis3d_angulo_barra(int32_t posicion);
// The rotation of the main view from the two bars' positions; CIERTO when it
// changed (stored in giro_cambiado).
BOOL vis3d_gira(dlgvis3d_t *dlgvis3d, int32_t posicion_x, int32_t posicion_z);

dlgvis3d_t *vis3d_crea(uint32_t num_elementos, const double min[3], const double max[3],
                       int16_t exportar_en_prueba);
void vis3d_destruye(dlgvis3d_t **dlgvis3d);
// The main view's window: the selection box projected with the rotation
// suspended, least below greatest, never degenerate.
void vis3d_limites_proyeccion(dlgvis3d_t *dlgvis3d, double *xmin, double *ymin, double *xmax, double *ymax);
// The five world windows.
void vis3d_ventanas(dlgvis3d_t *dlgvis3d);
// The hidden-surface preparation of the selection for SOLIDO and SOMBREADO
// (nothing to do in a line mode or when it is complete); FALSO when it was
// stopped, which puts the previous line mode back.  A paint of the dialog
// while it runs only leaves a pass pending, which starts when it ends.
BOOL vis3d_calcula_ocultacion(dlgvis3d_t *dlgvis3d);
// Processes the dialog's pending messages; CIERTO when the preparation or
// the export was asked to stop (calculando_ocultacion or exportando cleared).
BOOL vis3d_hay_que_parar(dlgvis3d_t *dlgvis3d);
// Ends the preparation's or the export's hold on the dialog: item 21
// cleared, the stop disabled, the bars enabled, a pending pass started.
void vis3d_termina_actividad(dlgvis3d_t *dlgvis3d);
// A pass of the selection box just changed: unturned, in ESQUEMA when a
// volume mode was shown, the preparation to be made again.
void vis3d_pasada_de_caja(dlgvis3d_t *dlgvis3d);
// The end of a pass in a test run of a view opened with exportar_en_prueba:
// SOLIDO, prepared and drawn, then the test export.
void vis3d_fin_de_pasada_en_prueba(dlgvis3d_t *dlgvis3d);
// What a paint of the dialog does: a new first pass, or a pending one while
// the preparation or an export runs.
void vis3d_pide_pasada(dlgvis3d_t *dlgvis3d);
// The axis arrows of a small view (item 5, 8, 11 or 14), in colour 15 on the
// dialog just outside the item: right along its bottom, up along its left,
// and for the overview a third one into it.
void vis3d_dibuja_ejes(dlgvis3d_t *dlgvis3d, int16_t item);
// One step of the pass (VIS3D_PASO_ELEMENTOS elements, each read once and
// kept); CIERTO when the pass has ended.
BOOL vis3d_paso(dlgvis3d_t *dlgvis3d);
// The segments and colour of element i (from memory, or read into *propia,
// which the caller then owns); NULL when it has none.
const LinElem *vis3d_segmentos(dlgvis3d_t *dlgvis3d, uint32_t i, LinElem **propia, uint8_t *color);
