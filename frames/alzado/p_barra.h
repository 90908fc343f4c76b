// p_barra.h - the bar drawing object of a frame elevation: one longitudinal
// bar of the frame record with its geometry (level 1), completed in its bar
// schedule (levels 2 to 4, p_barniv.cpp) with its six texts, the line
// rectangle of every segment, its segment dimensions and a clip's vertical
// dimension.  The same object draws the bar in place inside the beam and,
// shifted by despl_vertical, in its bar schedule.
//
// Units: drawing units (metres / div_escala).  Records: barra_dib_t, made by
// ba_Crear and freed by ba_Destruir; it owns its two polylines, its segment
// lengths, its texts, its limits and its clip dimension, never the frame
// bar (barra_port), the span table, the schedule or the options, which must
// outlive it.  From level 2 its rectangles live in the schedule's zone.
//
// Geometry: each point of the frame bar is its span's top face at the
// origin plus (dl, dz) / d.  A web bar whose points lie at two or more
// transverse offsets is drawn in perspective: poli_dib keeps the plain
// points (the elevation line) and poli_desp displaces each by 0.3 and 0.7 of
// its offset from the mean offset (the schedule copy); `longitudes` keeps
// the true length of every segment.  A plane bar has an empty poli_dib.
//
// Departures:
//   - the face test moves a face by min(depth / 3, 0.15) with the depth in
//     drawing units and the 0.15 in metres; here the 0.15 is divided by the
//     scale divisor too, as the reinforcement object's test line does, so a
//     plan drawn at 1:50 tests the same 15 cm as the editor.
//
//   - the order of a schedule asserted two bars of one kind and answered by
//     the first bar's kind, which is no order when a schedule holds bottom
//     and foundation-beam bars (a foundation frame's top schedule); here the
//     kinds rank first (top, assembly, bottom, web, foundation-beam, any
//     other last), then the rules of the kind apply, so a sort is defined.
//   - marking a bar as changed was to set the frame bar's sin_ajuste, a
//     stored detailing flag (do not round) carried through joins and
//     writes; here it sets modificada, which is what the editor means.
//   - moving the texts clear of the bar went on "as long as some text
//     clashes", which never ends for a bar its texts cannot clear; here the
//     steps are bounded by the extent of the bar and its texts, and such a
//     bar is reported.
//   - a full reversal of the polyline (a hook folded back on its leg) was
//     an internal error that reached the drawing; here its dimension goes
//     on the left.
//   - texts were composed into buffers of 100 and 256 characters with
//     "fits" assertions, which a long catalogue or diameter text overflowed;
//     here they are strings of any length.
//   - the axis dimension along a long segment divided by |cos| with an
//     assertion, so an upright long segment reached the drawing; here such a
//     bar gets no axis dimension.
//   - the axis dimension of a bar end to an axis on its right (horizontal,
//     orienta 1) ran from the segment's left end, so it measured the
//     segment too; here it runs from its right end, which the distance
//     measures.
//
// Texts: the placement, registration and push-away also take the six words
// and the zone as arguments; ba_Completar calls them with the object's own.
// The order takes the options' switch that reverses the lengths as an
// argument.
#pragma once

#include <cstdint>
#include <vector>

#include "array.h"
#include "dcpcapa.h"
#include "p_armado.h"
#include "p_comun.h"
#include "p_portico.h"
#include "plat_base.h"
#include "velklim.h"
#include "vplan.h"

struct barra;
struct obra_t;
struct despiece_t;
struct cota_portico_t;

#define BA_SIN_SEG_LONG 65535   // frame bar with no long segment given

/* --- segment dimensions --- */
// One a segment of poli_desp.
typedef struct inf_cota_t {
    BOOL acotar;           // the segment is dimensioned
    BOOL fuera;            // on its own dimension line
    BOOL lado;             // CIERTO left of the direction of travel, FALSO right
    BOOL texto_centrado;
    uint32_t ind_linea;    // zone slot of its own line, UINT32_MAX for none
    uint32_t ind_texto;    // zone slot of its text
} inf_cota_t;
typedef struct barra_dib_t {
    uint32_t id;                    // from the module counter
    uint16_t nivel;                 // 0..4
    BOOL dibujo_perspectiva;        // the points lie at several transverse offsets
    BOOL es_grampo;                 // a web clip
    struct barra *barra_port;       // not owned
    const tablavigas_t *tablavigas; // not owned
    uint16_t num_tramos;            // entries of tablavigas
    int32_t div_escala;             // >= 1
    double longitud;                // total drawn length
    array_t *poli_desp;             // elem_PUNTO2D: the schedule copy
    array_t *poli_dib;              // elem_PUNTO2D: the elevation line in perspective, else empty
    array_t *longitudes;            // elem_DOUBLE: true segment lengths in perspective
    uint16_t ind_seg_texto;         // the first longest segment
    double long_seg_texto;
    double cos_texto, sin_texto;    // its direction, turned to read
    int16_t tipo_seg;               // 1 upper face, 2 lower face, 3 neither
    uint16_t ind_seg_long;          // the segment the axis dimensions measure
    double despl_vertical;          // drawing-only vertical shift
    struct limites_t *lim_total, *lim_lineas, *lim_textos;
    struct limites_t *lim_poli;     // scratch for the polylines' limits
    // From level 2 (ba_Completar):
    struct despiece_t *despiece;    // the schedule that holds it (not owned)
    const opc_portico_t *opc;       // the drawing options (not owned)
    const struct obra_t *obra;      // the job, for diameter texts (not owned, may be NULL)
    BOOL cimentacion;               // the frame is a foundation frame
    BOOL separados;                 // texts on several lines
    palabra_t *textos[6];           // one a text slot, owned; a slot that does not exist has no text
    // From level 3:
    BOOL acotar_segmentos;
    std::vector<inf_cota_t> inf_cota;   // one a segment of poli_desp when acotar_segmentos
    std::vector<uint32_t> ind_linea;    // zone slot of each segment's line rectangle
    struct cota_portico_t *cota_grampo; // a clip's vertical dimension, owned; NULL without dimension objects
    uint16_t ind_cota_eje, ind_cota_eje2;   // the schedule's axis dimensions of the bar, 0 none
} barra_dib_t;

/* --- life cycle --- */
barra_dib_t *ba_Crear(struct barra *barra, int32_t div_escala, const tablavigas_t *tablavigas,
                      uint16_t num_tramos);
void ba_Vaciar(barra_dib_t *ba);     // back to level 0
void ba_Destruir(barra_dib_t *ba);

/* --- access (level 1 and above) --- */
struct barra *ba_GetBarraPort(const barra_dib_t *ba);
uint32_t ba_GetId(const barra_dib_t *ba);
BOOL ba_EsGrampo(const barra_dib_t *ba);
// poli_dib when !desplazada and the bar is in perspective, else poli_desp.
const array_t *ba_GetPoligonal(const barra_dib_t *ba, BOOL desplazada);
int32_t ba_GetLongitudCm(const barra_dib_t *ba);
double ba_GetLongitudSegmento(const barra_dib_t *ba, uint16_t i);
uint16_t ba_GetIndSegLong(const barra_dib_t *ba);
int16_t ba_GetTipoSeg(const barra_dib_t *ba);

/* --- geometry --- */
// Face kind of segment i of poli_desp in its span (1 upper, 2 lower, 3
// neither); CIERTO for 1 or 2.
BOOL ba_TipoSegmento(const barra_dib_t *ba, uint16_t i, int16_t *tipo);

/* --- order in a schedule --- */
// Negative, zero or positive; lengths shorter first, longer first with invertir.
int ba_Compara(const barra_dib_t *a, const barra_dib_t *b, BOOL invertir);
int ba_ComparaInverso(const barra_dib_t *a, const barra_dib_t *b, BOOL invertir);

/* --- texts --- */
// The six text slots of a bar object.
#define txt_NUM_BARRAS 0
#define txt_POSICION 1
#define txt_IND_DIAM 2
#define txt_DESCRIPCION 3
#define txt_LONGITUD 4
#define txt_CAPA 5
#define BA_NUM_TEXTOS 6
// Whether slot ind_texto exists for the frame bar under the options; a
// description asked of a kind or extended kind it does not know, or an
// unknown slot, is an internal error and answers FALSO.
BOOL ba_ExisteTexto(int32_t ind_texto, const opc_portico_t *opc, const struct barra *barra);
// Places the existing texts (their lengths already measured) along segment
// ind_seg of poli_desp, raised by despl_vertical, in direction (cos, sin):
// on one line, or on several when forzar_separados is set or the texts are
// longer than 1.4 times the segment (long_seg).  Sets each word's point and
// justification, not its zone rectangle; answers whether on several lines.
BOOL ba_ColocaTextos(palabra_t *textos[BA_NUM_TEXTOS], const array_t *poli_desp, uint16_t ind_seg, double long_seg,
                     double cos_texto, double sin_texto, double despl_vertical, const struct barra *barra,
                     BOOL forzar_separados, const opc_portico_t *opc);
// Adds the rectangle of every existing text to the zone and keeps its slot
// in the word; with sustituir the word's earlier rectangle goes first.
void ba_RegistraTextos(Zona2D *zona, palabra_t *textos[BA_NUM_TEXTOS], double cos_texto, double sin_texto,
                       const opc_portico_t *opc, BOOL sustituir, const struct barra *barra);
// Moves the registered texts clear of the bar: when some text meets a
// segment of poli_desp (raised by despl_vertical), texts on one line are
// laid apart first (*separados becomes CIERTO), then all step away from the
// bar by 0.15 of the bar-text height until none meets it.  The steps are
// bounded by the extent of the bar and its texts; a bar that cannot be
// cleared within it is reported and answers FALSO.
BOOL ba_SeparaTextos(palabra_t *textos[BA_NUM_TEXTOS], Zona2D *zona, const array_t *poli_desp, uint16_t ind_seg,
                     double long_seg, double cos_texto, double sin_texto, double despl_vertical,
                     const struct barra *barra, BOOL *separados, const opc_portico_t *opc);

// Whether the bar's kind takes segment dimensions under the options.
BOOL ba_AcotaTipo(const struct barra *barra, const opc_portico_t *opc);
// Whether its segment dimensions get their own dimension line.
BOOL ba_CotaFuera(const struct barra *barra, const opc_portico_t *opc);
// Sets lado of every dimensioned segment of the polyline (elem_PUNTO2D,
// one record a segment) on the outer side of the bend after it; the last
// segment goes by the bend into it.
void ba_LadoCotas(const array_t *poli, inf_cota_t *cotas);

/* --- changes --- */
// The frame bar is marked as changed by the editor (its modificada flag).
void ba_MarcaModificada(barra_dib_t *ba);

/* --- drawing --- */
// The elevation line, with the copies of the equal bars; nothing when the
// bars are not drawn in the beam or the clip rectangle misses the line.
void ba_DibujaLinea(const barra_dib_t *ba, BOOL dibujar_barras, BOOL editando, BOOL borrar, opcCapa_t *capa,
                    const struct limites_t *clip, vplan_salida_t *salida);

/* --- levels 2 to 4 --- */
// Releases what levels 2 and above hold (ba_Vaciar's share of them).
void ba_VaciarNiveles(barra_dib_t *ba);
// The geometry from the frame bar again (level 1's share; despl_vertical 0).
void ba_CalculaGeometria(barra_dib_t *ba);
// Composes the text of one slot for the frame bar (longitud in metres):
// text and length of the word; a slot that does not exist gets no text and
// length 0.  The texts have no bound on their length.
void ba_ComponeTexto(palabra_t *palabra, int32_t ind_texto, const struct barra *barra, double longitud,
                     const struct obra_t *obra, BOOL cimentacion, const opc_portico_t *opc);
// From level 1 to 4 in the schedule: texts composed, placed and registered
// in the schedule's zone, the clip's vertical dimension, the line
// rectangles, the segment dimensions, the texts moved clear of the bar and
// the limits.  CIERTO when the texts could be cleared (a bar whose texts
// cannot is reported and stays with its texts where the last step left them).
BOOL ba_Completar(barra_dib_t *ba, const struct obra_t *obra, const opc_portico_t *opc, struct despiece_t *despiece,
                  BOOL cimentacion);
// The schedule's zone of a bar at level 2 or more, else NULL.
Zona2D *ba_GetZona(const barra_dib_t *ba);

/* --- access (level 3 and above) --- */
uint16_t ba_GetIndSegTexto(const barra_dib_t *ba);
double ba_GetDesplVertical(const barra_dib_t *ba);
const palabra_t *ba_GetTexto(const barra_dib_t *ba, int32_t ind_texto);   // the slot must exist
// New string (cad_libera): the length of segment i in the options' length unit.
char *ba_GetTextoLongitudSegmento(const barra_dib_t *ba, uint16_t i);
uint16_t ba_GetIndCotaEje(const barra_dib_t *ba);
void ba_SetIndCotaEje(barra_dib_t *ba, uint16_t ind);
uint16_t ba_GetIndCotaEje2(const barra_dib_t *ba);
void ba_SetIndCotaEje2(barra_dib_t *ba, uint16_t ind);
// Kind 0 everything, 1 the texts, 2 poli_desp, 3 poli_dib in perspective
// (else poli_desp), 4 the clip's dimension (NULL when it has none).  Kinds
// 2 and 3 are the polylines as they stand, without despl_vertical: the
// elevation line's place.
const struct limites_t *ba_GetLimites(barra_dib_t *ba, int16_t tipo);

/* --- segment dimensions and line rectangles (level 3 and above) --- */
// The segment dimension records, *num of them (NULL and 0 when the bar's
// segments are not dimensioned).
const inf_cota_t *ba_GetInfCota(const barra_dib_t *ba, uint32_t *num);
// The line rectangle of segment i in the schedule's zone (NULL without a zone).
Plg2D *ba_GetRectLinea(const barra_dib_t *ba, uint32_t i);

/* --- moves and overlaps (level 3 and above) --- */
// Moves the schedule copy with its texts, rectangles and limits.  Without
// solo_dibujo the frame bar moves too, by dx along the frame (the editor's
// horizontal moves, dy 0), seated in a span of its new extent; when that
// span is another the object is built again (ba_Regenera).
void ba_Desplaza(barra_dib_t *ba, double dx, double dy, BOOL solo_dibujo);
// The polygon overlaps a text, a line rectangle or a segment dimension.
BOOL ba_SolapaPoligono(barra_dib_t *ba, Plg2D *poligono);
BOOL ba_SeSolapan(barra_dib_t *a, barra_dib_t *b);

/* --- changes (level 3 and above) --- */
// Everything again after the frame bar changed: geometry, length text,
// text places, line rectangles, segment dimensions, limits; the clip's
// dimension is emptied.  Keeps the level.
void ba_Regenera(barra_dib_t *ba);
// After an option change: every slot but `salvo` that now exists and has no
// text is composed and registered; one that no longer exists loses its text
// and rectangle.  CIERTO when some text appeared or went.
BOOL ba_ActualizaTextos(barra_dib_t *ba, int32_t salvo);
// Replaces the text of slot txt_NUM_BARRAS, txt_IND_DIAM or txt_DESCRIPCION;
// with redibujar the changed parts are drawn over on salida (the old
// texts in the erase colour first).  The old state flags are the frame
// bar's before the change.  CIERTO when the caller must draw everything
// again (some text appeared or went, or the bar's limits grew).
BOOL ba_CambiaTexto(barra_dib_t *ba, int32_t ind_texto, const char *texto, BOOL modificada_antes,
                    BOOL sin_ajuste_antes, BOOL redibujar, vplan_salida_t *salida);

// The editor's changes of the frame bar, each through the frame-bar edits
// (vigedbar.h), the spans the bar reaches marked for a new deflection where
// the count, the diameter, the spacing, a segment or an added hook change.
// Lengths in whole centimetres.  A refused change leaves the frame bar and
// the object as they were and answers FALSO.
// The count (spacing of a clip's copies), the diameter and a clip's spacing
// replace their text: CIERTO when the caller must draw everything again.
BOOL ba_CambiaNumBarras(barra_dib_t *ba, uint16_t num, int32_t sep_cm, BOOL redibujar, vplan_salida_t *salida);
BOOL ba_CambiaDiametro(barra_dib_t *ba, uint16_t ind_diam, BOOL redibujar, vplan_salida_t *salida);
BOOL ba_CambiaSeparacionGrampo(barra_dib_t *ba, int32_t sep_cm, BOOL redibujar, vplan_salida_t *salida);
// A clip to the height altura_cm above its span's bottom face; with redibujar
// an unchanged clip's dimension and line are wiped first and its schedule
// copy drawn after.  The spans are not marked.
void ba_CambiaCota(barra_dib_t *ba, int32_t altura_cm, BOOL redibujar, vplan_salida_t *salida);
// Segment seg to long_cm with the largest growths at the left and right; a
// four-point clip's symmetric leg changes with it.  Rebuilds the object.
BOOL ba_CambiaLongSegmento(barra_dib_t *ba, uint16_t seg, int32_t long_cm, int32_t crec_izq_cm, int32_t crec_der_cm);
// The long segment to long_cm moving the points after it (al_final) or up to
// it; the bar goes to its default span with the margin (m).  FALSO when
// nothing moved.
BOOL ba_CambiaLongSegLong(barra_dib_t *ba, BOOL al_final, int32_t long_cm, double margen);
// The hook at that end replaced by one of long_cm (a clip's both legs); the
// spans are not marked.
BOOL ba_CambiaPata(barra_dib_t *ba, BOOL origen, int32_t long_cm);
// A hook of long_cm at that end, which has none (a clip gets both legs).
BOOL ba_AnyadePata(barra_dib_t *ba, BOOL origen, int32_t long_cm);

/* --- axis dimensions (level 4) --- */
// Whether the bar is dimensioned against the node axes.
BOOL ba_GetAcotar(const barra_dib_t *ba);
// The nearest segment to an axis at x: 0 on a vertex, else the smaller
// share of the segment over its length; DBL_MAX when no segment reaches x.
double ba_DistanciaSegmento(const array_t *poli, double x, uint16_t *indseg, double *dist_izq, double *dist_der);
// Where to dimension the bar against the axes (ejes: elem_PUNTO2D):
// lado_eje 1 when an axis lies within the bar (orienta 2), else the side of
// the nearest outer axis (p_IZQDA, p_DCHA) with orienta 1 (free long
// segment) or 3 (on a face).  A long segment too steep to measure along
// (|cos| at most the tolerance) gives no axis (lado_eje 3).
void ba_GetCotaEje(const barra_dib_t *ba, const array_t *ejes, double *dist_eje_izq, double *dist_eje_der,
                   uint16_t *indseg_min, uint16_t *indvert_min, int16_t *lado_eje, int32_t *orienta);
// End points of that dimension from segment indseg; CIERTO when the table
// knows the case.  *origen: 1 when the dimension starts at the bar, 0 when
// it ends there.
BOOL ba_GetLineaCotaEje(const barra_dib_t *ba, uint16_t indseg, int16_t lado_eje, double xvert, int32_t orienta,
                        double distancia, double *xorg, double *yorg, double *xext, double *yext, int16_t *origen);

/* --- drawing --- */
// The elevation line (unless the frame bar is changed), the schedule copy
// with its texts and dimensions, and the clip's dimension; borrar draws in
// the erase colour.  Nothing when a clip rectangle misses the bar.
void ba_Dibujar(barra_dib_t *ba, BOOL borrar, const struct limites_t *clip, vplan_salida_t *salida);
