// dlgpes.cpp - the worst-case examination of a column span (dlgpes.h).
#define MODULO_FUENTE "dlgpes (VU2DAV)"
#include "dlgpes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "armpilar.h"
#include "ayuda.h"
#include "bucledlg.h"
#include "convers.h"
#include "ctlcompu.h"
#include "datmater.h"
#include "dgedarm.h"
#include "dgedpil.h"
#include "dimenpil.h"
#include "dimpilmt.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "escalas.h"
#include "grafmat.h"
#include "herram.h"
#include "herrplan.h"
#include "hpesimo.h"
#include "listaitm.h"
#include "obramat.h"
#include "obtramo.h"
#include "piezas.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "velkmath.h"
#include "vplan_atributos.h"
#include "atrib.h"
#include "dxcolor.h"
#include "vplan_primitivas.h"
#include "zonas.h"

namespace {

#define ENTPIL2 DGEDPIL_RECURSOS
#define CNV_FUERZA 6
#define CNV_MOMENTO 7
#define CNV_TENSION 5
#define IGUALES(a, b) (std::fabs((a) - (b)) <= 0.00005 + 1e-12)

// CIERTO from dlgpes_prepara until dlgpes_termina. The variables below form one shared
// examination, so only one can be open at a time, and the selection, row and drawing code tests
// this flag before using the pointers.
BOOL m_semaforo = FALSO;
obra_t *m_obra = NULL;
pilar_t *m_pilar = NULL;
uint16_t m_tramo = 0;
planta_pilar_t *m_pil = NULL, *m_sup = NULL;
// Lower and upper data come in pairs: a concrete piece uses the vertex sets, a steel one a
// combination list. They belong to the caller and are released here only if dlgpes_termina is told
// to. The bar positions m_posInf and m_posSup are made here and are released by every
// dlgpes_termina that closes an examination.
pesimos_t *m_trpil = NULL, *m_trsup = NULL;
combs_pilar_t *m_confPil = NULL, *m_confSup = NULL, *m_lamPil = NULL, *m_lamSup = NULL;
tramo_result_t *m_piRes = NULL;
uint16_t m_indHor = 0, m_indAcer = 0, m_indHorSup = 0;
pos_barras_t m_posInf{0, NULL}, m_posSup{0, NULL};
BOOL m_superior = FALSO;   // the upper data are examined
// Governing N, Mx, My in that order, as recomprueba leaves them. It stays zero when there is no
// result to check, and dlgpes_termina does not clear it, so the last triple can still be read
// after closing.
double m_ref[3] = {0, 0, 0};
int16_t m_fila = 0;
BOOL m_valido = FALSO;
// m_ln is the direction of the neutral axis (x and y components) and m_def the two strains that
// the diagrams take. Both belong to the last row checked by calcula_fila and mean something only
// while m_valido is CIERTO.
double m_ln[2] = {0, 1}, m_def[2] = {0, 0};
int16_t m_resultado = 0;
dlg_func_t m_observador = NULL;

// A missing piece gives -1, which matches no piece type, so es_acero(NULL) is false. Code that
// goes on to use a piece as concrete must therefore test for NULL separately.
int tipo_de(const planta_pilar_t *p) { return p != NULL ? descpiez_tipo(p->pieza) : -1; }
bool es_acero(const planta_pilar_t *p) { return tipo_de(p) == DESCPIEZ_METALICA; }

const serie_diametros_t *serie_barras(const obra_t *obra)
{
    return dmater_serie_diametros_acero(obra_indice_acero_barras_pilares(obra));
}
const serie_diametros_t *serie_estribos(const obra_t *obra)
{
    return dmater_serie_diametros_acero(obra_indice_acero_estr_pilares(obra));
}
double recubrimiento(const obra_t *obra)
{
    // Without column options in the results a cover of 2.5 is used, so bar positions can still be
    // worked out.
    return obra->datosRes.opcPil != NULL ? obra->datosRes.opcPil->recubrimiento_geometrico_estribos : 2.5;
}

// The span's record (the start's for USHRT_MAX).
tramo_result_t *resultado_tramo(pilar_t *pilar, uint16_t tramo)
{
    // The pointer returned lies inside the column's own results and must not be released. It is
    // NULL when the column has no results.
    if (pilar == NULL || pilar->result == NULL) return NULL;
    if (tramo == OBTRAMO2_ARRANQUE) return &pilar->result->arranque;
    return obtramo_resultado(pilar, tramo);
}

// The span whose geometry and materials a span number stands for (the
// start takes span 0).
uint16_t tramo_geometria(uint16_t tramo) { return tramo == OBTRAMO2_ARRANQUE ? 0 : tramo; }

// The first diameter of the bar list usable in columns (USHRT_MAX: none).
uint16_t primer_diametro(const serie_diametros_t *s)
{
    if (s == NULL) return USHRT_MAX;
    for (uint16_t d = 0; d < s->numDiams; d++)
        if (s->diam[d].utilizable_en_pilares) return d;
    return USHRT_MAX;
}

// The governing triple of the stored reinforcement, checked on a copy.
BOOL recomprueba(planta_pilar_t *pil, planta_pilar_t *sup, pesimos_t *trpil, pesimos_t *trsup,
                 combs_pilar_t *conf, combs_pilar_t *lam, const tramo_result_t *piRes, double ref[3])
{
    // Zeroed before any exit, so a refused check leaves a zero triple and not that of an earlier
    // examination. The function reads m_obra, m_pilar, m_tramo and the material indices, so
    // dlgpes_prepara must store them before the call.
    ref[0] = ref[1] = ref[2] = 0.0;
    if (piRes == NULL) return FALSO;
    const uint16_t t = tramo_geometria(m_tramo);
    double Lx = 0, Ly = 0, h = 0, canto = 0;
    BOOL ultima = FALSO;
    dimenpil_geometria_tramo(m_obra, m_pilar, t, &Lx, &Ly, &h, &ultima, &canto);
    // The value -1 tells the check that there is no span above. It stays for the start, for the
    // last span and when no upper piece was given; for span 1 of 3 the dimensions of span 2
    // replace it.
    double LxS = -1.0, LyS = -1.0, hS = -1.0;
    if (sup != NULL && m_tramo != OBTRAMO2_ARRANQUE && t + 1 < obtramo_num_tramos(m_pilar))
        dimenpil_geometria_tramo(m_obra, m_pilar, (uint16_t)(t + 1), &LxS, &LyS, &hS, NULL, NULL);
    switch (piRes->tipoPil) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
    case DESCPIEZ_HORMIGON_CIRCULAR: {
        if (trpil == NULL) return FALSO;
        tramo_result_t copia{};
        dgedarm_copia_armado_tramo(m_obra, &copia, piRes);
        grupo_arm_t esq{}, caraX{}, caraY{};
        const bool rect = piRes->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR;
        // An insufficient result has no layout worth checking, so a nominal one takes its place: 4
        // corner bars in a rectangle or 6 in a circle, of the first diameter usable in columns.
        // The flag is cleared on the copy only, and the stored result keeps it.
        if (copia.insuficiente) {
            const uint16_t d = primer_diametro(serie_barras(m_obra));
            ASERTO(d != USHRT_MAX);
            if (d == USHRT_MAX) return FALSO;
            esq = {(BYTE)(rect ? 4 : 6), (BYTE)d};
            copia.insuficiente = FALSO;
        } else if (rect) {
            esq = {copia.rr.esq.numBarras, copia.rr.esq.indDiam};
            caraX = {copia.rr.caraX.numBarras, copia.rr.caraX.indDiam};
            caraY = {copia.rr.caraY.numBarras, copia.rr.caraY.indDiam};
        } else {
            esq = {copia.rc.barras.numBarras, copia.rc.barras.indDiam};
        }
        BOOL cumplido = FALSO;
        double area = 0.0;
        dimenpil_pesimo_t informe{};
        // A round section has a single bar group, passed as the corner group, with NULL for the
        // two faces. Only the reference forces in informe are used afterwards; cumplido and area
        // are there because the call returns them.
        dimenpil_comprueba_armado(pil, sup, trpil, trsup, &copia, m_obra, m_pilar, m_indHor, m_indAcer, m_indHorSup,
                                  ultima, canto, Lx, Ly, h, LxS, LyS, hS, &esq, rect ? &caraX : NULL,
                                  rect ? &caraY : NULL, 0.0, &cumplido, &area, &informe);
        dgedarm_libera_armado_tramo(m_obra, &copia);
        ref[0] = informe.Axil_Referencia;
        ref[1] = informe.Mx_Referencia;
        ref[2] = informe.My_Referencia;
        return CIERTO;
    }
    case DESCPIEZ_METALICA: {
        const miembro_metalico_t *m = descpiez_piezamet(pil->pieza);
        if (m == NULL) return FALSO;
        double rel = 0, N = 0, Mx = 0, My = 0;
        // A steel piece needs no copy or bar groups: the member is checked against its own
        // combination list, and the last three arguments bring back the governing forces directly
        // into ref.
        dimenpil_comprueba_perfil(m, pil, conf, lam, m_obra, m_pilar, t, &rel, &N, &Mx, &My, &ref[0], &ref[1],
                                  &ref[2]);
        return CIERTO;
    }
    default: ERROR_INTERNO(); return FALSO;
    }
}

// The data of the piece examined.
const planta_pilar_t *pieza_examinada(void)
{
    // A steel piece above has no concrete section to check, so the upper forces are then examined
    // on the lower piece. selecciona and the upper bar positions in dlgpes_prepara follow the same
    // rule, and the three must agree or bars and section would not match.
    if (m_superior && m_sup != NULL && !es_acero(m_sup)) return m_sup;
    return m_pil;
}
const pesimos_t *pesimos_examinados(void) { return m_superior ? m_trsup : m_trpil; }
const pos_barras_t *barras_examinadas(void) { return m_superior ? &m_posSup : &m_posInf; }
uint16_t tramo_examinado(void)
{
    // The start counts as span 0, so its upper neighbour would be 1. The result may equal the
    // number of spans when the top span's upper data are examined; esfuerzos_fila brings it back
    // into range.
    const uint16_t t = tramo_geometria(m_tramo);
    return m_superior ? (uint16_t)(t + 1) : t;
}
uint16_t hormigon_examinado(void) { return m_superior ? m_indHorSup : m_indHor; }

// Steps 2 and 3 of the computation: CIERTO when valid.
BOOL esfuerzos_fila(obra_t *obra, pilar_t *pilar, uint16_t tramo, const planta_pilar_t *pieza, const pesimos_t *pes,
                    uint16_t indHor, uint16_t indAcer, uint16_t fila, double *N0, double *Mx0, double *My0,
                    double *axil1, double *axil2, double *Mx, double *My)
{
    // Refusals up to the reading of the row leave all the outputs untouched. Later ones come after
    // some outputs have been written, so callers set initial values and trust the figures only
    // when the result is CIERTO.
    if (pieza == NULL || es_acero(pieza) || pes == NULL) return FALSO;
    if (fila >= pes->vertices.numero) return FALSO;
    double N = 0, mx = 0, my = 0;
    if (!hpesimo_esfuerzos(fila, &N, &mx, &my, NULL, pes)) return FALSO;
    *N0 = N;
    *Mx0 = mx;
    *My0 = my;
    // The section is checked on the moments' sizes, as the design checks it.
    mx = std::fabs(mx);
    my = std::fabs(my);
    // From here each step works on what the one before left: the small-section increase, then the
    // minimum eccentricity, then the second-order effects. Changing the order would change the
    // design moments. The raw forces are already kept in N0, Mx0 and My0 for the caller to
    // compare.
    armpilar_mayoracion_seccion_pequena(pieza, &N, &mx, &my);
    *axil1 = *axil2 = N;
    double Lx = 0, Ly = 0, h = 0;
    const uint16_t numT = obtramo_num_tramos(pilar);
    // A span past the end takes the last one's geometry. With 3 spans, an upper examination of
    // span 2 asks for span 3 and gets 2.
    const uint16_t t = tramo < numT ? tramo : (uint16_t)(numT > 0 ? numT - 1 : 0);
    dimenpil_geometria_tramo(obra, pilar, t, &Lx, &Ly, &h, NULL, NULL);
    *Mx = mx;
    *My = my;
    // A piece whose slenderness is not accepted stops here: the forces already written are not
    // final and the row does not count as valid.
    if (!dimenpil_esbeltez_pieza(DatMater.normaHorm, pieza, Lx, Ly, NULL)) return FALSO;
    armpilar_excentricidad_minima(N, Mx, My, pieza);
    // Only axil2 is passed by address, so a second axial force shows up as axil2 different from
    // axil1. That difference is how calcula_fila knows that the row has two cases to offer. A zero
    // return means that the effects could not be settled, and the row is refused.
    const int so = armpilar_efectos_segundo_orden(N, axil2, Mx, My, pieza, Lx, Ly, h, dmater_Ec(indHor) / 10.0, indHor,
                                                  indAcer, FALSO);
    return so != 0 ? CIERTO : FALSO;
}

void texto_esfuerzos(char *t, size_t tam, double N, double Mx, double My)
{
    snprintf(t, tam, "%-8.2f %-8.2f %-8.2f", conv_convierte(1, CNV_FUERZA, N), conv_convierte(1, CNV_MOMENTO, Mx),
             conv_convierte(1, CNV_MOMENTO, My));
}

void oculta_id(qdlog dlg, int16_t id)
{
    // Accepts a missing dialog or item, so the computation can run with no dialog at all, and a
    // dialog may lack some of the text items.
    qitem it = dlg != NULL ? dlg_GetItem(dlg, id) : NULL;
    if (it != NULL) dlg_OcultaItem(dlg, it);
}
void muestra_texto(qdlog dlg, int16_t id, const char *t)
{
    qitem it = dlg != NULL ? dlg_GetItem(dlg, id) : NULL;
    if (it == NULL) return;
    dlg_SetTextoItem(dlg, it, t);
    dlg_MuestraItem(dlg, it);
}

// The computation of the current row (validity, neutral axis, strains).
BOOL calcula_fila(qdlog dlg, BOOL baxil2, int16_t id1, int16_t id2, int16_t id3, BOOL rotula)
{
    // Cleared first, so every early exit leaves the section without bars or axis and the diagrams
    // blank, rather than showing the previous row's state. baxil2 selects the second axial force,
    // and rotula says whether the force texts are rewritten too.
    m_valido = FALSO;
    const planta_pilar_t *pieza = pieza_examinada();
    if (pieza == NULL || es_acero(pieza)) {
        oculta_id(dlg, id1);
        oculta_id(dlg, id2);
        oculta_id(dlg, id3);
        return FALSO;
    }
    double N0 = 0, Mx0 = 0, My0 = 0, a1 = 0, a2 = 0, Mx = 0, My = 0;
    const BOOL ok = m_fila >= 0 && esfuerzos_fila(m_obra, m_pilar, tramo_examinado(), pieza, pesimos_examinados(),
                                                  hormigon_examinado(), m_indAcer, (uint16_t)m_fila, &N0, &Mx0,
                                                  &My0, &a1, &a2, &Mx, &My);
    if (!ok) {
        oculta_id(dlg, id1);
        oculta_id(dlg, id2);
        oculta_id(dlg, id3);
        return FALSO;
    }
    const bool dos = a1 != a2;
    if (dos) ASERTO_TEXTO(a1 < a2, "axil1 < axil2");
    else ASERTO_TEXTO(!baxil2, "!baxil2");
    // The second force can be chosen only when there are two. With a single one the check falls
    // back to axil1.
    if (!dos) baxil2 = FALSO;
    if (rotula) {
        char t[96];
        // Two axial forces fill id1 and id2, one line for each, with the same moments. A single
        // one uses id3, and only if the design moments differ from the raw ones in the list: a row
        // with Mx0 = -30 and a design Mx of 30 is shown, as the design works with sizes.
        if (dos) {
            oculta_id(dlg, id3);
            texto_esfuerzos(t, sizeof t, a1, Mx, My);
            muestra_texto(dlg, id1, t);
            texto_esfuerzos(t, sizeof t, a2, Mx, My);
            muestra_texto(dlg, id2, t);
        } else {
            oculta_id(dlg, id1);
            oculta_id(dlg, id2);
            if (Mx != Mx0 || My != My0) {
                texto_esfuerzos(t, sizeof t, a1, Mx, My);
                muestra_texto(dlg, id3, t);
            } else {
                oculta_id(dlg, id3);
            }
        }
    }
    const pos_barras_t *pos = barras_examinadas();
    // With no bar positions, as when there was no reinforcement result, the section cannot be
    // checked. The force texts are already up to date by now, and the row stays invalid.
    if (pos->numero == 0) return FALSO;
    double r = 0, s = 1, d1 = 0, d2 = 0, al = 0, ac = 0, coc = 0;
    // Only the axial force changes between the two cases; the moments are the same. A non-zero
    // return makes the row valid, and the axis direction and strains it brings are stored for the
    // drawings and dlgpes_resultado.
    m_valido = armpilar_seccion_resiste(baxil2 ? a2 : a1, Mx, My, hormigon_examinado(), m_indAcer, pieza, pos, &r, &s,
                                        &d1, &d2, &al, &ac, &coc) != 0
                   ? CIERTO
                   : FALSO;
    m_ln[0] = r;
    m_ln[1] = s;
    m_def[0] = d1;
    m_def[1] = d2;
    return m_valido;
}

void selecciona(qdlog dlg, qitem lista, qitem diagramas, BOOL superior, int16_t id1, int16_t id2, int16_t id3)
{
    ASERTO(m_semaforo);
    if (!m_semaforo) return;
    if (superior) {
        ASERTO_TEXTO(m_sup != NULL, "m_sup != NULL");
        if (m_sup == NULL) return;
    }
    m_superior = superior;
    // The list still shows the upper set when the piece above is steel, but it is filled with the
    // lower piece, as in pieza_examinada.
    const planta_pilar_t *p = superior && !es_acero(m_sup) ? m_sup : m_pil;
    if (es_acero(p)) hpesimo_llena_lista(dlg, lista, m_obra, p, NULL, m_confPil, m_lamPil);
    else hpesimo_llena_lista(dlg, lista, m_obra, p, superior ? m_trsup : m_trpil, NULL, NULL);
    // Set before the list cell is moved, because item_dialogo recalculates only when the list's
    // line differs from m_fila. Row 0 with the first axial force is the starting state, which is
    // why the radio of id1 is marked below.
    m_fila = 0;
    if (lista != NULL && li_GetNumLineas(lista) > 0) li_SetCeldaActual(lista, 0, 0);
    calcula_fila(dlg, FALSO, id1, id2, id3, CIERTO);
    if (dlg != NULL) {
        qitem r1 = dlg_GetItem(dlg, id1);
        if (r1 != NULL) dlg_MarcaRadio(dlg, r1);
        if (diagramas != NULL && dlg_ItemVisible(diagramas)) dlg_RedibujaItem(dlg, diagramas);
    }
}

// ---------------------------------------------------------------- the dialog

#define ID_INFERIOR 1
#define ID_SUPERIOR 2
#define ID_MARCO 3
#define ID_LISTA 4
#define ID_SECCION 5
#define ID_DIAGRAMAS 6
#define ID_ENVOLVENTE 7
#define ID_ARMADO 8
#define ID_DIMENSIONES 9
#define ID_AXIL1 10
#define ID_AXIL2 11
#define ID_ESFUERZOS 12
#define ID_ROTULO 13
#define ID_INFO 14

// ---------------------------------------------------------------- drawings

// The examined piece's extents about its axis (x from -L to R, y from -B to T).
BOOL extension_examinada(double *L, double *R, double *B, double *T)
{
    // Without an open examination there are no extents, and both the section's limits and its
    // drawing stop there. This keeps a late redraw from using pointers that dlgpes_termina has
    // cleared. A centred piece 0.30 wide gives L = R = 0.15.
    const planta_pilar_t *p = m_semaforo ? pieza_examinada() : NULL;
    if (p == NULL || p->pieza == NULL) return FALSO;
    descpiez_distancias_bordes(p->pieza, m_obra != NULL ? m_obra->datosRes.series_perfiles : NULL, R, L, T, B);
    return *L + *R > 0.0 && *B + *T > 0.0 ? CIERTO : FALSO;
}

// Pixels a metre of the scale a scaled item draws with.
double pixels_metro(void)
{
    rect_metros_t m, a;
    rect_pixels_t p;
    double aspecto = 1.0, escala = 1.0;
    // The state read is that of the scaled item being drawn, so the figure is good only inside
    // such a drawing. Sizes fixed on screen are divided by it: at 200 pixels a metre, 4 pixels are
    // 0.02 m. The fallback to 1 avoids a division by zero.
    e0_GetEstado(&m, &p, &a, &aspecto, &escala);
    return escala > 0.0 ? escala : 1.0;
}

// The neutral axis's half-length: the projection of the half-widths on its
// direction.
double semilongitud_eje(double W, double H) { return W / 2.0 * m_ln[0] + H / 2.0 * m_ln[1]; }

int16_t limites_seccion(qdlog, qitem, void *, double *x0, double *y0, double *x1, double *y1)
{
    double L = 0, R = 0, B = 0, T = 0;
    if (!extension_examinada(&L, &R, &B, &T)) return 0;
    *x0 = -L;
    *x1 = R;
    *y0 = -B;
    *y1 = T;
    return 1;
}

void fondo(qitem it, int16_t margen)
{
    // Works on a copy of the item's rectangle, so the margin does not shrink the item itself. The
    // envelope leaves 2 pixels for its frame, while the section fills the whole item.
    rect16_t r = it->ritem;
    r.left = (int16_t)(r.left + margen);
    r.top = (int16_t)(r.top + margen);
    r.right = (int16_t)(r.right - margen);
    r.bottom = (int16_t)(r.bottom - margen);
    dlg_RellenaRect(&r, 0);
}

// Item 5: the piece, its bars at their own radius and the neutral axis.
void dibuja_seccion(qdlog, qitem it, void *)
{
    fondo(it, 0);
    vplan_salida_t *s = vplan_salida_actual();
    double L = 0, R = 0, B = 0, T = 0;
    if (s == NULL || !extension_examinada(&L, &R, &B, &T)) return;
    const planta_pilar_t *p = pieza_examinada();
    vplan_pon_pluma(s, 1);
    vplan_pon_color(s, 7);
    if (tipo_de(p) == DESCPIEZ_HORMIGON_CIRCULAR) vplan_circulo(s, 0.0, 0.0, (L + R) / 2.0);
    else vplan_rectangulo(s, -L, -B, R, T);
    // The outline is drawn for any piece, but bars and axis need a row that passed the section
    // check.
    if (!m_valido || es_acero(p)) return;
    // a bar's diam is its diameter: the circle takes half of it
    const pos_barras_t *pos = barras_examinadas();
    for (uint16_t i = 0; i < pos->numero; i++)
        vplan_circulo(s, pos->barra[i].x, pos->barra[i].y, pos->barra[i].diam / 2.0);
    const double c = m_ln[0], sn = m_ln[1], mod = std::hypot(c, sn);
    if (mod <= 0.0) return;
    const double r = semilongitud_eje(L + R, B + T);
    const double ux = c / mod, uy = sn / mod, extra = 4.0 / pixels_metro();
    // Keeps the 4 extra pixels at each end pointing outwards. For the direction (-1, 0) and a
    // width of 0.30, r is -0.15 and the first end falls at -0.15; without the sign the extra
    // length would be taken off instead of added.
    const double sg = r >= 0.0 ? 1.0 : -1.0;
    vplan_pon_color(s, 1);
    vplan_pon_pluma(s, 2);
    vplan_linea(s, -c * r - sg * ux * extra, -sn * r - sg * uy * extra, c * r + sg * ux * extra,
                sn * r + sg * uy * extra);
    const double alto = 20.0 / pixels_metro();
    vplan_texto(s, "LN", 0.0, 0.0, 2, alto, alto, ux, uy, 0);
    vplan_pon_pluma(s, 1);
}

// Item 6: strain, concrete and steel stress across the section, a band each.
void dibuja_diagramas(qdlog dlg, qitem it)
{
    rect16_t r = it->ritem;
    r.left = (int16_t)(r.left + 2);
    r.top = (int16_t)(r.top + 2);
    r.right = (int16_t)(r.right - 2);
    r.bottom = (int16_t)(r.bottom - 2);
    dlg_BorraRect(dlg, &r);
    double L = 0, R = 0, B = 0, T = 0;
    if (!m_valido || es_acero(pieza_examinada()) || !extension_examinada(&L, &R, &B, &T)) return;
    h_DibujaMarcoUserItem(dlg, it);
    const double h = semilongitud_eje(L + R, B + T);
    const int16_t celda = (int16_t)(3 * d_FONTY() / 2);
    const int16_t margen = (int16_t)(3 * celda);
    // Integer thirds of the height, each band ending one pixel before the next: 90 pixels give
    // bands at offsets 0 to 29, 30 to 59 and 60 to 89. Up to two pixels can be left over at the
    // bottom.
    const int16_t banda = (int16_t)((r.bottom - r.top) / 3);
    rect16_t b[3];
    for (int k = 0; k < 3; k++) {
        b[k].left = (int16_t)(r.left + margen);
        b[k].right = (int16_t)(r.right - margen);
        b[k].top = (int16_t)(r.top + k * banda);
        b[k].bottom = (int16_t)(r.top + (k + 1) * banda - 1);
    }
    // the diagrams' values in the text colour that stands out from the
    // dialog's face they lie on (black on a dark face left them unseen)
    tguardar();
    const plat_color_t cara = pal_Color(dlg->colfondo);
    // Weighted brightness of the face in thousandths; the weights add up to 1000, so 128000 is the
    // middle of the 0 to 255 scale. A grey of 127 gives 127000 and text colour 15, a grey of 128
    // gives colour 0.
    tcolor(299 * PLAT_ROJO(cara) + 587 * PLAT_VERDE(cara) + 114 * PLAT_AZUL(cara) < 128000 ? 15 : 0);
    grafmat_diagrama_deformaciones(NULL, &b[0], h, m_def[0], m_def[1], (int16_t)(0.8 * celda));
    grafmat_diagrama_hormigon(NULL, &b[1], h, m_def[0], m_def[1], hormigon_examinado(), CIERTO, celda);
    grafmat_diagrama_acero(NULL, &b[2], h, m_def[0], m_def[1], hormigon_examinado(), m_indAcer, celda);
    treponer();
}

// The points of the envelope view: the examined set's vertices or the steel
// piece's combinations.
uint16_t puntos_envolvente(const pesimos_t **pes, const combs_pilar_t **lista)
{
    *pes = NULL;
    *lista = NULL;
    // At most one of the two outputs is set: a combination list for steel, a vertex set for
    // concrete. Callers pass both on to hpesimo_esfuerzos, and the count returned is 0 whenever
    // there is nothing to read.
    if (!m_semaforo) return 0;
    if (es_acero(m_pil)) {
        *lista = m_confPil != NULL ? m_confPil : m_lamPil;
        return *lista != NULL ? (*lista)->numCombs : 0;
    }
    *pes = pesimos_examinados();
    // Rows are numbered with 16 bits, so a larger vertex count is cut to USHRT_MAX instead of
    // wrapping round to a small number.
    return *pes != NULL ? (uint16_t)std::min<uint32_t>((*pes)->vertices.numero, USHRT_MAX) : 0;
}

// The arguments go in the order Mx, My, N, while the forces are read as N, Mx, My. Each caller has
// to reorder them, with N as the vertical axis of the view.
void proyecta(double Mx, double My, double N, double *u, double *v) { mt_proyeccion_3D_a_2D(0, Mx, My, N, u, v); }

// The extremes of N, Mx, My over the view's points (zeros without points).
void extremos_envolvente(double mn[3], double mx[3])
{
    const pesimos_t *pes;
    const combs_pilar_t *lista;
    const uint16_t n = puntos_envolvente(&pes, &lista);
    for (int k = 0; k < 3; k++) mn[k] = mx[k] = 0.0;
    for (uint16_t i = 0; i < n; i++) {
        double v[3] = {0, 0, 0};
        hpesimo_esfuerzos(i, &v[0], &v[1], &v[2], lista, pes);
        for (int k = 0; k < 3; k++) {
            // The first point sets both extremes, so a set in which all N lie between 200 and 500
            // gives 200 and 500, not 0 and 500.
            if (i == 0 || v[k] < mn[k]) mn[k] = v[k];
            if (i == 0 || v[k] > mx[k]) mx[k] = v[k];
        }
    }
}

int16_t limites_envolvente(qdlog, qitem, void *, double *x0, double *y0, double *x1, double *y1)
{
    const pesimos_t *pes;
    const combs_pilar_t *lista;
    const uint16_t n = puntos_envolvente(&pes, &lista);
    if (!m_semaforo) return 0;
    double mn[3], mx[3];
    extremos_envolvente(mn, mx);
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    bool primero = true;
    // Widens the 2D box by one projected point. The first point replaces the initial zeros, so
    // they do not count as a point of their own.
    auto incluye = [&](double Mx, double My, double N) {
        double u, v;
        proyecta(Mx, My, N, &u, &v);
        if (primero || u < u0) u0 = u;
        if (primero || u > u1) u1 = u;
        if (primero || v < v0) v0 = v;
        if (primero || v > v1) v1 = v;
        primero = false;
    };
    for (uint16_t i = 0; i < n; i++) {
        double N = 0, Mx = 0, My = 0;
        hpesimo_esfuerzos(i, &N, &Mx, &My, lista, pes);
        incluye(Mx, My, N);
    }
    // The axes reach 1.1 times the extremes, as in dibuja_envolvente, and the box must hold their
    // tips as well as the points. The max and min with zero make the N axis start at the origin
    // even when all axial forces have the same sign.
    incluye(0, 0, std::max(0.0, 1.1 * mx[0]));
    incluye(0, 0, std::min(0.0, 1.1 * mn[0]));
    incluye(0, 0, 0);
    incluye(1.1 * mn[1], 0, 0);
    incluye(1.1 * mx[1], 0, 0);
    incluye(0, 1.1 * mn[2], 0);
    incluye(0, 1.1 * mx[2], 0);
    // With all points on one vertical the width would be nil, so it takes the height: v from 0 to
    // 120 gives u from -60 to 60. The hundredth added below on each side keeps both ranges above
    // zero even when every force is nil.
    if (u1 == u0) {
        const double h = v1 - v0;
        u0 = -h / 2;
        u1 = h / 2;
    }
    u0 -= 0.01;
    u1 += 0.01;
    v0 -= 0.01;
    v1 += 0.01;
    // the scaled item widens by a tenth on each side: give it the range
    // that comes out as the one wanted
    const double cu = (u0 + u1) / 2, cv = (v0 + v1) / 2, su = (u1 - u0) / 2.4, sv = (v1 - v0) / 2.4;
    *x0 = cu - su;
    *x1 = cu + su;
    *y0 = cv - sv;
    *y1 = cv + sv;
    return 1;
}

void linea_3d(vplan_salida_t *s, double x0, double y0, double z0, double x1, double y1, double z1)
{
    double u0, v0, u1, v1;
    proyecta(x0, y0, z0, &u0, &v0);
    proyecta(x1, y1, z1, &u1, &v1);
    vplan_linea(s, u0, v0, u1, v1);
}

// An axis: the projected segment from the origin and two head strokes of
// 5 pixels along both screen axes at +-135 degrees from its direction.
void flecha_3d(vplan_salida_t *s, double x, double y, double z)
{
    double u, v;
    proyecta(x, y, z, &u, &v);
    vplan_linea(s, 0.0, 0.0, u, v);
    const double l = std::hypot(u, v);
    if (l <= 0.0) return;
    // A stroke of 5 times the square root of 2 at 135 degrees goes back 5 pixels along the axis
    // and 5 to one side. For an axis pointing right the two strokes end 5 pixels behind the tip,
    // one above and one below.
    const double a = std::atan2(v, u), largo = 5.0 * std::sqrt(2.0) / pixels_metro();
    for (double giro : {3.0 * M_PI / 4.0, -3.0 * M_PI / 4.0})
        vplan_linea(s, u, v, u + largo * std::cos(a + giro), v + largo * std::sin(a + giro));
}

// The current row's mark, in exclusive-or (twice erases it).
void marca_fila(vplan_salida_t *s)
{
    const pesimos_t *pes;
    const combs_pilar_t *lista;
    const uint16_t n = puntos_envolvente(&pes, &lista);
    // The row may fall outside the set, for example when the list is empty but m_fila is 0;
    // nothing is marked then.
    if (m_fila < 0 || (uint16_t)m_fila >= n) return;
    double N = 0, Mx = 0, My = 0;
    hpesimo_esfuerzos((uint16_t)m_fila, &N, &Mx, &My, lista, pes);
    double u, v;
    proyecta(Mx, My, N, &u, &v);
    const double d = 3.0 / pixels_metro();
    vplan_modo_xor(s, CIERTO);
    vplan_linea(s, u - d, v - d, u + d, v + d);
    vplan_linea(s, u - d, v + d, u + d, v - d);
    // Guide lines that place the point in space: down to its foot in the plane N = 0, and from the
    // foot to the Mx axis and to the My axis.
    linea_3d(s, Mx, My, N, Mx, My, 0);
    linea_3d(s, Mx, My, 0, Mx, 0, 0);
    linea_3d(s, Mx, My, 0, 0, My, 0);
    vplan_modo_xor(s, FALSO);
}

// Item 7: the envelope in (Mx, My, N), its axes, its edges and the mark.
void dibuja_envolvente(qdlog dlg, qitem it, void *)
{
    fondo(it, 2);
    h_DibujaMarcoUserItem(dlg, it);
    vplan_salida_t *s = vplan_salida_actual();
    if (s == NULL || !m_semaforo) return;
    double mn[3], mx[3];
    extremos_envolvente(mn, mx);
    vplan_pon_pluma(s, 1);
    vplan_pon_color(s, 1);
    // A direction with nothing on it gets no arrow. N may have one each way, while the moments
    // have only their positive side drawn.
    if (mn[0] < 0) flecha_3d(s, 0, 0, 1.1 * mn[0]);
    if (mx[0] > 0) flecha_3d(s, 0, 0, 1.1 * mx[0]);
    if (mx[1] > 0) flecha_3d(s, 1.1 * mx[1], 0, 0);
    if (mx[2] > 0) flecha_3d(s, 0, 1.1 * mx[2], 0);
    const pesimos_t *pes;
    const combs_pilar_t *lista;
    const uint16_t n = puntos_envolvente(&pes, &lista);
    vplan_pon_color(s, 4);
    if (pes != NULL)
        for (uint32_t k = 0; k < pes->aristas.numero; k++) {
            const arista_pesimo_t &a = pes->aristas.lista[k];
            // Vertices beyond the count, which puntos_envolvente may have cut, are skipped instead
            // of read. Steel combinations have no vertex set and so no edges, only axes and mark.
            if (a.vert[0] >= n || a.vert[1] >= n) continue;
            double p[2][3];
            hpesimo_esfuerzos((uint16_t)a.vert[0], &p[0][0], &p[0][1], &p[0][2], lista, pes);
            hpesimo_esfuerzos((uint16_t)a.vert[1], &p[1][0], &p[1][1], &p[1][2], lista, pes);
            linea_3d(s, p[0][1], p[0][2], p[0][0], p[1][1], p[1][2], p[1][0]);
        }
    vplan_pon_color(s, 7);
    // Drawn last, over the edges, because exclusive-or depends on what is already beneath it.
    marca_fila(s);
}

void redibuja(qdlog dlg, int16_t id)
{
    qitem it = dlg != NULL ? dlg_GetItem(dlg, id) : NULL;
    if (it != NULL && dlg_ItemVisible(it)) dlg_RedibujaItem(dlg, it);
}

void dimensiones(qdlog dlg)
{
    dlgpes_texto_dimensiones(dlg, dlg_GetItem(dlg, ID_DIMENSIONES), m_obra, pieza_examinada(),
                             msg_texto_grupo(2, __FILE__, __LINE__), msg_texto_grupo(1, __FILE__, __LINE__));
}

int16_t item_dialogo(qdlog dlg, qitem it, qevt)
{
    switch (dlg_GetIdItem(it)) {
    case ID_INFERIOR:
    case ID_SUPERIOR:
        // Selecting a set refills the list, returns to row 0 and redraws the diagrams. The
        // section, the envelope and the dimensions are left to this handler, since the piece
        // itself may have changed.
        if (dlg_GetIdItem(it) == ID_INFERIOR)
            dlgpes_selecciona_inferior(dlg, dlg_GetItem(dlg, ID_LISTA), dlg_GetItem(dlg, ID_DIAGRAMAS), ID_AXIL1,
                                       ID_AXIL2, ID_ESFUERZOS);
        else
            dlgpes_selecciona_superior(dlg, dlg_GetItem(dlg, ID_LISTA), dlg_GetItem(dlg, ID_DIAGRAMAS), ID_AXIL1,
                                       ID_AXIL2, ID_ESFUERZOS);
        redibuja(dlg, ID_SECCION);
        redibuja(dlg, ID_ENVOLVENTE);
        dimensiones(dlg);
        break;
    case ID_LISTA: {
        qlista l = li_Lista(it);
        // A negative line means that no row is selected. The row already examined is ignored, so
        // an axial force chosen with the radios is not lost by clicking on the same row again.
        if (l != NULL && l->edlin >= 0 && l->edlin != m_fila) {
            dlgpes_recalcula_fila(dlg, l->edlin, ID_AXIL1, ID_AXIL2, ID_ESFUERZOS);
            // dlgpes_recalcula_fila works with the first axial force, so the radio has to go back
            // to it or it would show a choice that is not in use.
            dlg_MarcaRadioId(dlg, ID_AXIL1);
            // the envelope drawn again moves the mark to the new row
            for (int16_t id : {ID_SECCION, ID_DIAGRAMAS, ID_ENVOLVENTE}) redibuja(dlg, id);
        }
        break;
    }
    case ID_AXIL1:
    case ID_AXIL2: dlgpes_elige_axil(dlg, it, ID_AXIL1, ID_AXIL2); break;
    case ID_INFO: {
        char *t = msg_expande_catalogo(ENTPIL2, "#1140#");
        char *m = cad_formato(t != NULL ? t : "%s", conv_texto_unidad(CNV_TENSION));
        // The message goes through "%s" because it is already formatted: a percent sign in it must
        // not be read as a conversion. Both strings are the handler's to release.
        di_DlogInfo("%s", m);
        cad_libera(m);
        msg_libera(t);
        break;
    }
    default: break;
    }
    return 1;
}

int16_t evento_dialogo(qdlog dlg, qevt evt)
{
    // The observer sees each event first, and a 0 from it is passed on as the dialog function's
    // own answer. Without one the answer is 1.
    if (m_observador != NULL && m_observador(dlg, evt) == 0) return 0;
    return 1;
}

void titulo(qdlog dlg)
{
    const char *ref = m_pilar->ref != NULL ? m_pilar->ref : "";
    char *t = NULL;
    if (m_tramo == OBTRAMO2_ARRANQUE) {
        t = cad_formato(msg_texto_grupo(6, __FILE__, __LINE__), ref);
    } else {
        int indPlanta = 0;
        uint16_t tr = 0;
        obtramo_planta_y_tramo(m_pilar, m_tramo, &indPlanta, &tr);
        // No floor was found for the span, so the title gives only the column's reference.
        if (indPlanta < 0) {
            t = cad_formato(msg_texto_grupo(4, __FILE__, __LINE__), ref);
        } else {
            // Both numbers shown count from 1: with primeraPlanta 0 and floor index 2 the title
            // says floor 3. The span number is added only when the floor has more than one span.
            const int planta = m_pilar->primeraPlanta + indPlanta + 1;
            const uint16_t n = m_pilar->planta[indPlanta].tramos.numTramos;
            if (n < 2) t = cad_formato(msg_texto_grupo(5, __FILE__, __LINE__), ref, planta);
            else t = cad_formato(msg_texto_grupo(3, __FILE__, __LINE__), ref, planta, (int)tr + 1);
        }
    }
    dlg_SetTitulo(dlg, t);
    cad_libera(t);
}

}  // namespace

// ---------------------------------------------------------------- preparation

BOOL dlgpes_prepara(planta_pilar_t *pil, planta_pilar_t *sup, pesimos_t *trpil, pesimos_t *trsup,
                    combs_pilar_t *confPil, combs_pilar_t *confSup, combs_pilar_t *lamPil, combs_pilar_t *lamSup,
                    tramo_result_t *piRes, tramo_result_t *, obra_t *obra, pilar_t *pilar, uint16_t tramo)
{
    // refused, the open examination left as it is (no assertion: see the head)
    if (m_semaforo || obra == NULL || pilar == NULL) return FALSO;
    if (pil == NULL) {   // the start: the first floor's piece, nothing above
        if (sup == NULL || trpil != NULL) return FALSO;
        pil = sup;
        trpil = trsup;
        confPil = confSup;
        lamPil = lamSup;
        sup = NULL;
        trsup = NULL;
        confSup = lamSup = NULL;
    }
    if (es_acero(pil)) {
        // exactly the list of the member's family, nothing else
        const bool conformado = hpesimo_familia_pieza(pil) == DATMATER_CONFORMADO;
        // Concrete sets are refused for steel, and so is the list of the other family: a
        // cold-formed member must come with confPil alone, any other steel one with lamPil alone.
        // The drawings rely on this when they take whichever list is not NULL.
        if (trpil != NULL || (conformado ? confPil == NULL || lamPil != NULL : lamPil == NULL || confPil != NULL))
            return FALSO;
    } else {
        if (trpil == NULL) return FALSO;
        if (tipo_de(pil) != DESCPIEZ_HORMIGON_RECTANGULAR && tipo_de(pil) != DESCPIEZ_HORMIGON_CIRCULAR) {
            ERROR_INTERNO();
            return FALSO;
        }
    }
    uint16_t indHor = 0, indAcer = 0, indHorSup = 0;
    dimenpil_materiales_tramo(obra, pilar, tramo_geometria(tramo), &indHor, &indAcer, &indHorSup);
    ASERTO(indHor < DatMater.numHorms && indHorSup < DatMater.numHorms && indAcer < DatMater.numAceros);
    // The last refusal, placed before any shared variable is written, so a refused call leaves
    // nothing half prepared.
    if (indHor >= DatMater.numHorms || indHorSup >= DatMater.numHorms || indAcer >= DatMater.numAceros) return FALSO;

    m_obra = obra;
    m_pilar = pilar;
    m_tramo = tramo;
    m_pil = pil;
    m_sup = sup;
    m_trpil = trpil;
    m_trsup = trsup;
    m_confPil = confPil;
    m_confSup = confSup;
    m_lamPil = lamPil;
    m_lamSup = lamSup;
    m_piRes = piRes;
    m_indHor = indHor;
    m_indAcer = indAcer;
    m_indHorSup = indHorSup;
    m_fila = 0;
    m_valido = FALSO;
    m_superior = FALSO;
    m_semaforo = CIERTO;

    // Needs the shared variables just stored. The triple it finds is marked in the combinations
    // before the lower set is asked whether it governs.
    recomprueba(pil, sup, trpil, trsup, confPil, lamPil, piRes, m_ref);
    hpesimo_marca_combinacion(m_ref[0], m_ref[1], m_ref[2]);
    BOOL inferior = CIERTO;
    // The return value says which set to show first: CIERTO for the lower, FALSO when the lower
    // concrete set does not govern and there is a piece above. A refusal is FALSO too, so a caller
    // has to look at dlgpes_preparado to tell them apart.
    if (!es_acero(pil) && sup != NULL && !hpesimo_es_pesimo(obra, pil, trpil, NULL, NULL)) inferior = FALSO;

    m_posInf = {0, NULL};
    m_posSup = {0, NULL};
    if (!es_acero(pil) && piRes != NULL) {
        armpilar_posicion_barras(pil, piRes, serie_barras(obra), serie_estribos(obra), NULL, recubrimiento(obra), FALSO,
                                 &m_posInf);
        // Positions for the upper end of the same reinforcement, placed in the section that
        // pieza_examinada will use: the lower one when the piece above is steel.
        if (sup != NULL)
            armpilar_posicion_barras(es_acero(sup) ? pil : sup, piRes, serie_barras(obra), serie_estribos(obra), NULL,
                                     recubrimiento(obra), CIERTO, &m_posSup);
    }
    return inferior;
}

BOOL dlgpes_preparado(void) { return m_semaforo; }

void dlgpes_termina(BOOL liberar)
{
    ASERTO_TEXTO(m_semaforo, "m_semaforo");
    if (!m_semaforo) return;
    // The flag goes down first, so anything that draws from now on finds no examination. With
    // liberar the sets and lists of both ends are released as well; otherwise they remain the
    // caller's, and only the pointers here are dropped.
    m_semaforo = FALSO;
    sechorm_libera_pos_barras(&m_posInf);
    sechorm_libera_pos_barras(&m_posSup);
    hpesimo_quita_lista();
    if (liberar) {
        obtramo2_libera_datos_tramo(m_trpil, m_confPil, m_lamPil);
        obtramo2_libera_datos_tramo(m_trsup, m_confSup, m_lamSup);
    }
    m_trpil = m_trsup = NULL;
    m_confPil = m_confSup = m_lamPil = m_lamSup = NULL;
    m_pil = m_sup = NULL;
    m_piRes = NULL;
    m_valido = FALSO;
}

// ---------------------------------------------------------------- the panel

void dlgpes_selecciona_inferior(qdlog dlg, qitem lista, qitem diagramas, int16_t id1, int16_t id2, int16_t id3)
{
    selecciona(dlg, lista, diagramas, FALSO, id1, id2, id3);
}

void dlgpes_selecciona_superior(qdlog dlg, qitem lista, qitem diagramas, int16_t id1, int16_t id2, int16_t id3)
{
    selecciona(dlg, lista, diagramas, CIERTO, id1, id2, id3);
}

BOOL dlgpes_recalcula_fila(qdlog dlg, int16_t fila, int16_t id1, int16_t id2, int16_t id3)
{
    ASERTO(m_semaforo);
    if (!m_semaforo) return FALSO;
    // The row is not checked against the set here: a negative one or one past the end makes
    // calcula_fila hide the texts and return FALSO.
    m_fila = fila;
    return calcula_fila(dlg, FALSO, id1, id2, id3, CIERTO);
}

void dlgpes_elige_axil(qdlog dlg, qitem item, int16_t id1, int16_t id2)
{
    if (!m_semaforo || item == NULL) return;
    const int16_t id = dlg_GetIdItem(item);
    if (id != id1 && id != id2) return;
    // The texts show both forces already, so they are not rewritten, and id3 is not needed. Only
    // the section check is repeated with the force chosen, and then the diagrams are redrawn.
    calcula_fila(dlg, id == id2 ? CIERTO : FALSO, id1, id2, -1, FALSO);
    qitem diag = dlg != NULL ? dlg_GetItem(dlg, ID_DIAGRAMAS) : NULL;
    if (diag != NULL && dlg_ItemVisible(diag)) dlg_RedibujaItem(dlg, diag);
}

BOOL dlgpes_examina_superior(void) { return m_superior; }
int16_t dlgpes_fila_actual(void) { return m_fila; }
const pos_barras_t *dlgpes_barras(void) { return barras_examinadas(); }
void dlgpes_dibuja_diagramas(qdlog dlg, qitem item) { dibuja_diagramas(dlg, item); }

BOOL dlgpes_resultado(double *c, double *s, double *d1, double *d2)
{
    // The values are copied even when the result is FALSO; they are then those of an earlier check
    // or the initial ones. Any pointer may be NULL.
    if (c != NULL) *c = m_ln[0];
    if (s != NULL) *s = m_ln[1];
    if (d1 != NULL) *d1 = m_def[0];
    if (d2 != NULL) *d2 = m_def[1];
    return m_valido;
}

void dlgpes_referencia(double *N, double *Mx, double *My)
{
    if (N != NULL) *N = m_ref[0];
    if (Mx != NULL) *Mx = m_ref[1];
    if (My != NULL) *My = m_ref[2];
}

BOOL dlgpes_esfuerzos_combinacion(obra_t *obra, pilar_t *pilar, uint16_t tramo, planta_pilar_t *pil, pesimos_t *pesimos,
                                  combs_pilar_t *, combs_pilar_t *, uint16_t indHor, uint16_t indAcer, uint16_t fila,
                                  double *axil1, double *Mx1, double *My1, double *axil2, double *Mx2, double *My2)
{
    if (pil == NULL || es_acero(pil)) return FALSO;
    double N0, Mx0, My0, a1 = 0, a2 = 0, Mx = 0, My = 0;
    // Works from its arguments, not from the open examination, so it can be called without
    // dlgpes_prepara. The outputs are filled even if the row is refused, and both moment pairs
    // receive the same values, as only the axial force differs between the two cases.
    const BOOL ok = esfuerzos_fila(obra, pilar, tramo_geometria(tramo), pil, pesimos, indHor, indAcer, fila, &N0, &Mx0,
                                   &My0, &a1, &a2, &Mx, &My);
    if (axil1 != NULL) *axil1 = a1;
    if (axil2 != NULL) *axil2 = a2;
    if (Mx1 != NULL) *Mx1 = Mx;
    if (My1 != NULL) *My1 = My;
    if (Mx2 != NULL) *Mx2 = Mx;
    if (My2 != NULL) *My2 = My;
    return ok;
}

// ---------------------------------------------------------------- texts

BOOL dlgpes_texto_barras(char *buffer, size_t tam, const serie_diametros_t *diametros, int numBarras, uint16_t indDiam)
{
    if (buffer == NULL || tam == 0) return FALSO;
    // Left empty before the checks, so a refused diameter still gives the caller a valid string.
    // Four bars of a diameter named D16 come out as 4D16.
    buffer[0] = '\0';
    ASERTO(diametros != NULL && indDiam < diametros->numDiams);
    if (diametros == NULL || indDiam >= diametros->numDiams) return FALSO;
    ASERTO(diametros->diam[indDiam].utilizable_en_pilares);
    if (!diametros->diam[indDiam].utilizable_en_pilares) return FALSO;
    const char *n = dmater_nombre_diametro(diametros, indDiam);
    snprintf(buffer, tam, "%d%s", numBarras, n != NULL ? n : "");
    return CIERTO;
}

void dlgpes_texto_armado(qdlog dlg, qitem item, obra_t *obra, pilar_t *pilar, uint16_t tramo)
{
    if (dlg == NULL || item == NULL || obra == NULL) return;
    const tramo_result_t *r = resultado_tramo(pilar, tramo);
    ASERTO(r != NULL);
    if (r == NULL) return;
    // the diameter lists are read only for a text that names bars
    const serie_diametros_t *b = NULL;
    char t[256] = "", g[64];
    auto estribos = [&](const grupo_estribos_t &es) {
        const serie_diametros_t *e = serie_estribos(obra);
        const char *n = e != NULL && es.indDiam < e->numDiams ? dmater_nombre_diametro(e, es.indDiam) : NULL;
        const size_t l = strlen(t);
        // Appends to the text already there, within the space left. The spacing is in metres and
        // is shown in whole centimetres with halves rounded up: 0.125 gives 13, where printing
        // 12.5 directly would usually give 12.
        snprintf(t + l, sizeof t - l, " e:%sc/%.0f", n != NULL ? n : "", std::floor(es.separacion * 100.0 + 0.5));
    };
    switch (r->tipoPil) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        if (r->insuficiente) {
            snprintf(t, sizeof t, "%s", msg_texto_grupo(0, __FILE__, __LINE__));
            break;
        }
        b = serie_barras(obra);
        dlgpes_texto_barras(t, sizeof t, b, r->rr.esq.numBarras, r->rr.esq.indDiam);
        // Faces without bars are left out. Corners 4D16, faces 2D12 and 2D12 and stirrups D6 every
        // 0.15 read 4D16+2D12+2D12 e:D6c/15.
        for (const grupo_barras_t *c : {&r->rr.caraX, &r->rr.caraY}) {
            if (c->numBarras == 0) continue;
            dlgpes_texto_barras(g, sizeof g, b, c->numBarras, c->indDiam);
            strncat(t, "+", sizeof t - strlen(t) - 1);
            strncat(t, g, sizeof t - strlen(t) - 1);
        }
        estribos(r->rr.estrR);
        break;
    case DESCPIEZ_HORMIGON_CIRCULAR:
        if (r->insuficiente) {
            snprintf(t, sizeof t, "%s", msg_texto_grupo(0, __FILE__, __LINE__));
            break;
        }
        b = serie_barras(obra);
        dlgpes_texto_barras(t, sizeof t, b, r->rc.barras.numBarras, r->rc.barras.indDiam);
        estribos(r->rc.estrC);
        break;
    case DESCPIEZ_METALICA:
        // A steel span has no reinforcement to name, so the item is hidden instead of keeping an
        // old text. Only the start goes on, because of its base plate.
        if (tramo != OBTRAMO2_ARRANQUE) {
            dlg_OcultaItem(dlg, item);
            return;
        }
        // without plate results the plate fails; the sides of a plate with
        // results are read by the base-plate layer, not in the suite yet
        if (pilar->result->res_placa_anclaje != NULL) {
            dlg_OcultaItem(dlg, item);
            return;
        }
        snprintf(t, sizeof t, "%s", msg_texto_grupo(4, __FILE__, __LINE__));
        break;
    default: ERROR_INTERNO(); return;
    }
    dlg_SetTextoItem(dlg, item, t);
    dlg_MuestraItem(dlg, item);
}

void dlgpes_texto_dimensiones(qdlog dlg, qitem item, obra_t *obra, const planta_pilar_t *pieza, const char *frect,
                              const char *fcirc)
{
    if (dlg == NULL || item == NULL || pieza == NULL) return;
    char *t = NULL;
    switch (tipo_de(pieza)) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        // The format comes from the caller and must take two real numbers here, and one for the
        // round section below. A missing format gives an empty text.
        t = cad_formato(frect != NULL ? frect : "", descpiez_hdim_x(pieza->pieza), descpiez_hdim_y(pieza->pieza));
        break;
    case DESCPIEZ_HORMIGON_CIRCULAR: t = cad_formato(fcirc != NULL ? fcirc : "", descpiez_hdiam(pieza->pieza)); break;
    case DESCPIEZ_METALICA: {
        char *n = pzmetlst_nombre(descpiez_piezamet(pieza->pieza), obra != NULL ? obra->datosRes.series_perfiles : NULL, 0);
        t = cad_formato("%s", n != NULL ? n : "");
        if (n != NULL) cad_libera(n);
        break;
    }
    default: ERROR_INTERNO(); return;
    }
    dlg_SetTextoItem(dlg, item, t);
    dlg_MuestraItem(dlg, item);
    cad_libera(t);
}

// ---------------------------------------------------------------- the dialog

void dlgpes_pon_observador(dlg_func_t func) { m_observador = func; }
int16_t dlgpes_ultimo_resultado(void) { return m_resultado; }

void dlgpes_dialogo_pesimos(planta_pilar_t *pil, planta_pilar_t *sup, pesimos_t *trpil, pesimos_t *trsup,
                            combs_pilar_t *confPil, combs_pilar_t *confSup, combs_pilar_t *lamPil,
                            combs_pilar_t *lamSup, tramo_result_t *piRes, tramo_result_t *piResSup, obra_t *obra,
                            pilar_t *pilar, uint16_t tramo)
{
    m_resultado = 0;
    if (m_semaforo) return;   // one examination at a time: the open one is left alone
    const BOOL inferior =
        dlgpes_prepara(pil, sup, trpil, trsup, confPil, confSup, lamPil, lamSup, piRes, piResSup, obra, pilar, tramo);
    // The flag was down before the call, so finding it down now means a refusal. The value
    // returned could not tell that from an upper set that governs.
    if (!m_semaforo) return;
    // msg_texto_grupo picks these by position, so the order matters: 1 and 2 are the round and
    // rectangular dimensions, 3 to 6 the titles and 7 the caption. A new text belongs at the end,
    // with the count raised.
    static const uint16_t textos[8] = {1046, 1047, 1048, 1049, 1050, 1051, 1052, 1059};
    msg_inic_textos(ENTPIL2, 8, textos);
    qdlog dlg = res_LeeDialogo(ENTPIL2, DLGPES_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg != NULL) {
        for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item_dialogo);
        const bool hormigon = !es_acero(m_pil);
        // The choice between lower and upper needs concrete with a piece above. Otherwise its two
        // radios and their frame are hidden and the lower set is used.
        const bool dos = hormigon && m_sup != NULL;
        if (!dos)
            for (int16_t id : {ID_INFERIOR, ID_SUPERIOR, ID_MARCO}) oculta_id(dlg, id);
        ctl_UserItemEscala(dlg, dlg_GetItem(dlg, ID_SECCION), limites_seccion, dibuja_seccion, NULL, NULL, NULL);
        dlg_SetDibujoUserItem(dlg_GetItem(dlg, ID_DIAGRAMAS), dibuja_diagramas, FALSO);
        ctl_UserItemEscala(dlg, dlg_GetItem(dlg, ID_ENVOLVENTE), limites_envolvente, dibuja_envolvente, NULL, NULL,
                           NULL);
        // The three drawings only show results: item_dialogo has no case for them, so they are
        // disabled.
        for (int16_t id : {ID_SECCION, ID_DIAGRAMAS, ID_ENVOLVENTE}) dlg_HabilitaItem(dlg_GetItem(dlg, id), FALSO);
        if (qitem marco = dlg_GetItem(dlg, ID_MARCO)) dlg_SetDibujoUserItem(marco, dlg_DibujaMarcoGrupo, FALSO);
        if (inferior || !dos)
            dlgpes_selecciona_inferior(dlg, dlg_GetItem(dlg, ID_LISTA), dlg_GetItem(dlg, ID_DIAGRAMAS), ID_AXIL1,
                                       ID_AXIL2, ID_ESFUERZOS);
        else
            dlgpes_selecciona_superior(dlg, dlg_GetItem(dlg, ID_LISTA), dlg_GetItem(dlg, ID_DIAGRAMAS), ID_AXIL1,
                                       ID_AXIL2, ID_ESFUERZOS);
        // The selection above marks only the axial radio, so the one for the set has to be marked
        // here to match what was selected.
        if (dos) dlg_MarcaRadioId(dlg, inferior ? ID_INFERIOR : ID_SUPERIOR);
        dlgpes_texto_armado(dlg, dlg_GetItem(dlg, ID_ARMADO), obra, pilar, tramo);
        dimensiones(dlg);
        if (hormigon) {
            char *r = cad_formato(msg_texto_grupo(7, __FILE__, __LINE__), conv_texto_unidad(CNV_TENSION));
            muestra_texto(dlg, ID_ROTULO, r);
            cad_libera(r);
        } else {
            oculta_id(dlg, ID_ROTULO);
            oculta_id(dlg, ID_INFO);
        }
        titulo(dlg);
        dlg_SetFuncDlog(dlg, evento_dialogo);
        static const hlp_par_t ayuda[1] = {{ID_SECCION, 1595}};
        hlp_AyudaDlog(dlg, ayuda, 1, ENTPIL2);
        m_resultado = hlp_EjecutaDlogAyuda(dlg, NULL);
        hlp_LiberaAyuda(dlg);
        dlg_LiberaDlog(dlg);
    }
    // Reached also when the dialog could not be read. The texts and the examination have to be
    // closed in either case, or m_semaforo would stay up and every later call would be refused.
    // The FALSO leaves the sets to the caller.
    msg_fin_textos();
    dlgpes_termina(FALSO);
}
