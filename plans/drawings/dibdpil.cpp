// dibdpil.cpp - the column detail sheets (see dibdpil.h).
#define MODULO_FUENTE "dibdpil"
#include "dibdpil.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "descpiez.h"
#include "placas.h"
#include "pzmetopr.h"
#include "obtramo.h"
#include "obrapil.h"
#include "resancl.h"
#include "datancl.h"
#include "dibancl.h"
#include "dibcp.h"
#include "dibcpualz.h"
#include "dibcpumed.h"
#include "dibcpupan.h"
#include "medacero.h"
#include "medfilas.h"
#include "mermas.h"
#include "dibcpuprf.h"
#include "acerolam.h"
#include "datmater.h"
#include "dibsrot.h"
#include "dibtbar.h"
#include "obramat.h"
#include "obranom.h"
#include "opcdib.h"
#include "opcpil.h"
#include "piezas.h"
#include "tplcaj.h"
#include "tplopc.h"
#include "tpllista.h"
#include "veassert.h"
#include "velkdet.h"
#include "velkdir.h"
#include "velkmath_envolvente.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vfont.h"
#include "vplan_contorno.h"
#include "vplan_plano.h"
#include "vplan_primitivas.h"

// Longest line, in characters, that dibdpil_parte_nombres may return for the names under a column
// detail or an anchorage drawing.
#define ANCHO_NOMBRES 40           // characters a line of the names under a detail
#define DIBCPU_MARGEN_LEYENDA_ESTRIBOS 0.0003   // between a stirrup block and its legend (drawing units)
// Counted once on each side of a section by ancho_pieza, so code that needs the bare section size
// takes it off twice again.
#define HUECO_PIEZAS 0.03          // room between pieces for labels and legend (drawing units)

// The group index is zero-based but printed from one: plan 3, floor 2, g 0 gives "P0302001". The
// result is a new string the caller releases with cad_libera; NULL means the name helper refused
// the numbers, and the caller then leaves the drawing out.
char *dibdpil_nombre_despiece(int16_t numPlano, uint16_t planta, uint16_t g)
{
    char nombre[DIBCP_MAX_NOMBRE];
    const int32_t n[3] = {numPlano, planta, (int32_t)g + 1};
    if (!dibcp_nombre_dibujo(nombre, sizeof nombre, "%s%02d%02d%03d", "P", n, 3)) return NULL;
    return cad_duplica(nombre);
}

// Uses the same three numbers as the detail's name, so a column's two drawings can be matched:
// plan 3, floor 2, g 0 gives "0302001A" beside "P0302001". New string, or NULL when the name is
// refused.
char *dibcpu_nombre_anclaje(int16_t numPlano, uint16_t planta, uint16_t g)
{
    char nombre[DIBCP_MAX_NOMBRE];
    const int32_t n[3] = {numPlano, planta, (int32_t)g + 1};
    if (!dibcp_nombre_dibujo(nombre, sizeof nombre, "%02d%02d%03dA", NULL, n, 3)) return NULL;
    return cad_duplica(nombre);
}

// One name a floor, without a group number: plan 3, floor 2 gives "DPMT0302". New string, or NULL
// when the name is refused.
char *dibcpu_tabla_materiales(int16_t numPlano, uint16_t planta)
{
    char nombre[DIBCP_MAX_NOMBRE];
    const int32_t n[2] = {numPlano, planta};
    if (!dibcp_nombre_dibujo(nombre, sizeof nombre, "%s%02d%02hu", "DPMT", n, 2)) return NULL;
    return cad_duplica(nombre);
}

// Joins the references of the group's equal columns or walls with "=", as in "P1=P4=P7". An index
// outside the job or a missing reference becomes "?" so the count of names still matches the
// group; a NULL group gives an empty string. The caller releases the result with cad_libera.
char *dibcpu_nombres_pil_o_pant(const obra_t *obra, const pildib_grupo_t *grupo)
{
    std::string s;
    for (uint16_t i = 0; grupo != NULL && i < grupo->numpil_o_pant; i++) {
        const uint16_t k = grupo->indice[i];
        const char *ref = grupo->es_pilar ? (k < obra->numPilares ? obra->pilar[k].ref : NULL)
                          : (obra->pantallas != NULL && k < obra->pantallas->numGeoUsadas
                                 ? obra->pantallas->geoUsada[k].pantUsada.ref
                                 : NULL);
        // The separator is also the place where dibdpil_parte_nombres breaks lines, so the two
        // functions must keep using the same character.
        if (i > 0) s += "=";
        s += ref != NULL ? ref : "?";
    }
    return cad_duplica(s.c_str());
}

// Splits the joined names into lines of at most ancho characters. The caller owns the result twice
// over: each line goes back with cad_libera and the array itself with mem_free.
char **dibdpil_parte_nombres(const char *nombres, uint16_t ancho, uint16_t *numLineas)
{
    std::vector<std::string> v;
    std::string t = nombres != NULL ? nombres : "";
    if (ancho == 0) ancho = 1;
    while (t.size() > ancho) {
        // The search starts at ancho - 1 so that the "=" itself still fits on the line it ends.
        // With "P1=P2=P3" and a width of 4 the lines are "P1=", "P2=" and "P3". A single name
        // longer than the width has no usable "=" and is cut hard at the width, which also
        // guarantees that every pass shortens the text.
        size_t corte = t.rfind('=', ancho - 1u);
        corte = corte == std::string::npos || corte == 0 ? ancho : corte + 1;
        v.push_back(t.substr(0, corte));
        t.erase(0, corte);
    }
    // Empty or NULL input still gives one empty line, so the array has at least one element and
    // callers need no special case.
    if (!t.empty() || v.empty()) v.push_back(t);
    *numLineas = (uint16_t)v.size();
    char **r = (char **)mem_calloc(v.size(), sizeof(char *));
    for (size_t i = 0; i < v.size(); i++) r[i] = cad_duplica(v[i].c_str());
    return r;
}

// The entry of the list that took this piece's bars of diameter ind (the
// first longitudinal one), DIBSROT_SIN_ENTRADA when none did.
static uint16_t entrada(const lista_barras_t *l, const std::vector<uint32_t> &pp, uint8_t n, uint16_t ind)
{
    if (n == 0 || l == NULL) return DIBSROT_SIN_ENTRADA;
    // The index stays below DIBSROT_SIN_ENTRADA, so a found entry can't be mistaken for the "none"
    // value, and below the size of pp, which may be shorter than the list.
    for (int i = 0; i < l->numbarras && i < DIBSROT_SIN_ENTRADA && (size_t)i < pp.size(); i++) {
        const int t = l->barra[i].tipo;
        // Requiring pp[i] > 0 leaves out entries of the same diameter that came from other pieces
        // of the column and to which this piece added nothing.
        if ((t == BARRA_RECTA || t == BARRA_PATA || t == BARRA_TRANSICION) && l->barra[i].indDiam == ind && pp[i] > 0)
            return (uint16_t)i;
    }
    return DIBSROT_SIN_ENTRADA;
}

// The pieces of every entry of the list.
static std::vector<uint32_t> piezas(const lista_barras_t *l)
{
    std::vector<uint32_t> v;
    for (int i = 0; l != NULL && i < l->numbarras; i++) v.push_back(dibcpu_num_piezas_barra(&l->barra[i]));
    return v;
}

// Width of the slot a piece takes on the sheet, in drawing units: the larger side at the drawing's
// scale plus HUECO_PIEZAS on both sides. A 0.30 x 0.50 section at 1:20 gives 0.50 / 20 + 0.06 =
// 0.085. Callers get half the larger side back as (w - 2 * HUECO_PIEZAS) / 2, here 0.0125, so a
// change to this formula must be made there too.
static double ancho_pieza(const descpiez_t *pl, const obra_t *obra, const opcDib_t *opc)
{
    double bx = 0.4, by = 0.4;
    if (pl != NULL) {
        const int t = descpiez_tipo(pl);
        if (t == DESCPIEZ_HORMIGON_RECTANGULAR) bx = descpiez_hdim_x(pl), by = descpiez_hdim_y(pl);
        else if (t == DESCPIEZ_HORMIGON_CIRCULAR) bx = by = descpiez_hdiam(pl);
        else descpiez_propiedades(pl, obra->datosRes.series_perfiles, NULL, 0.0, NULL, NULL, NULL, NULL, NULL, NULL, &bx,
                                  &by);
    }
    // A size that is missing, zero, negative or not finite falls back to 0.4, so the slot keeps a
    // usable width and the pieces after it are not placed at a meaningless position.
    if (!std::isfinite(bx) || bx <= 0.0) bx = 0.4;
    if (!std::isfinite(by) || by <= 0.0) by = 0.4;
    return std::max(bx, by) * opc->escala + 2.0 * HUECO_PIEZAS;
}

// Gives 0 when the group has no piece at t; dibcpu_dibuja_pilar takes that as the sign to skip the
// piece without moving its cursor.
double dibcpu_ancho_tramo(const obra_t *obra, const pildib_grupo_t *g, uint16_t t, const opcDib_t *opc)
{
    const descpiez_t *pl = NULL;
    const tramo_result_t *pm = NULL;
    const planta_pilar_t *pp = NULL;
    dibcpumed_pieza(obra, g, t, &pl, &pm, &pp);
    return pl != NULL ? ancho_pieza(pl, obra, opc) : 0.0;
}

// Draws one piece around the current origin, which the caller must have set. Its bars are added to
// the list l, which may already hold those of other pieces. FALSO means there is no piece and
// nothing was drawn; CIERTO also covers a piece whose section could not be drawn, which is told
// apart by e->no_dibujables having grown.
BOOL dibcpu_dibuja_tramo(vplan_salida_t *s, obra_t *obra, const pildib_grupo_t *g, uint16_t t, const opcDib_t *opc,
                         pildib_barras_t *l, BOOL con_titulo, BOOL con_zonas, dibdpil_estado_t *e,
                         std::vector<std::string> *notas, double *abajo, double *arriba)
{
    const lstmedpl_servicios_t srv = dibcpumed_servicios();
    const descpiez_t *pl = NULL;
    const tramo_result_t *pm = NULL;
    const planta_pilar_t *pp = NULL;
    const BOOL hay = dibcpumed_pieza(obra, g, t, &pl, &pm, &pp);
    if (pl == NULL) return FALSO;
    const pilar_t *p = &obra->pilar[g->indice[0]];
    const double w = ancho_pieza(pl, obra, opc);
    const pildib_tramo_t &y = g->tramo[t];
    // Half the section plus the room its dimension lines and texts take, so the title clears them.
    const double alto_titulo = (w - 2.0 * HUECO_PIEZAS) / 2.0 + opc->cota_fin + opc->cota_texto + 2.0 * opc->alto_cota;
    if (con_titulo) {
        // the floors of the piece above its section
        char *a = obra_nombre_planta(obra, y.plinic), *b = obra_nombre_planta(obra, y.plfin);
        char *titulo = y.plinic == y.plfin ? cad_duplica(a != NULL ? a : "")
                                           : cad_formato("%s - %s", a != NULL ? a : "", b != NULL ? b : "");
        dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[5]));
        vplan_texto(s, titulo, 0.0, alto_titulo, 2, opc->alto_rotulo, opc->ancho_rotulo, 1.0, 0.0, opc->letra);
        cad_libera(titulo);
        cad_libera(a);
        cad_libera(b);
    }
    // the job keeps no plan angle of a column: sections are drawn square to the sheet
    const double ang = 0.0, co = 1.0, se = 0.0;
    const dibsecc_estado_t st = dibsecc_dibuja(s, pl, pm, pp, opc, obra, co, se, CIERTO, NULL, 1, 1);
    // Counts the attempt, not the success: a piece counted in no_dibujables below is counted here
    // as well.
    e->secciones++;
    // Lower limit for a section without bars or labels; a drawn section replaces it below with the
    // height under its legend.
    double yz = -(w - 2.0 * HUECO_PIEZAS) / 2.0 - opc->cota_fin - opc->cota_texto - opc->alto_cota;
    if (!hay || st.motivo != DIBSECC_BIEN) {
        e->no_dibujables++;
    } else {
        if (st.disposicion_completada) {
            e->completadas++;
            char *n = dibsecc_nota_disposicion(obra, p->ref, y.plfin);
            if (notas != NULL) notas->push_back(n != NULL ? n : "");
            cad_libera(n);
        }
        // The list is shared by the pieces of the drawing, so its counts are taken before this
        // piece adds its bars; the difference afterwards is what belongs to this piece.
        const std::vector<uint32_t> antes = piezas(dibcpumed_lista(l));
        srv.barras_verticales(l, obra, g, t, ang);
        const lista_barras_t *lista = dibcpumed_lista(l);
        // the pieces this piece added to each entry (counted for one column;
        // veces3 is the number of equal ones)
        std::vector<uint32_t> propias = piezas(lista);
        // An entry that held 8 pieces and now holds 12 leaves 4 for this piece, while entries
        // added just now lie beyond antes and keep their full count. The subtraction goes by
        // index, so it depends on the list keeping its earlier entries in place.
        for (size_t i = 0; i < antes.size() && i < propias.size(); i++) propias[i] -= antes[i];
        // These stay at "no entry" for sections that are not rectangular concrete, since only
        // those have corner bars and X and Y faces to look up.
        uint16_t iE = DIBSROT_SIN_ENTRADA, iX = DIBSROT_SIN_ENTRADA, iY = DIBSROT_SIN_ENTRADA;
        if (pm->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
            // A rectangular section has its four corner bars in any case, hence the fixed count;
            // the faces pass their own count, and a face with 0 bars gets no entry.
            iE = entrada(lista, propias, 4, pm->rr.esq.indDiam);
            iX = entrada(lista, propias, pm->rr.caraX.numBarras, pm->rr.caraX.indDiam);
            iY = entrada(lista, propias, pm->rr.caraY.numBarras, pm->rr.caraY.indDiam);
        }
        // Labels use propias rather than the list's totals; with the totals, a second piece
        // sharing an entry would be labelled with the bars of both pieces.
        const int lineas = dibcpu_rotula_seccion(s, pl, pm, opc, obra, co, se, lista, iE, iX, iY, CIERTO, propias.data());
        // The ties join the list only after the labels are drawn. propias has one count for each
        // entry that existed after the vertical bars, so entries added before the labelling would
        // have no count to read.
        srv.barras_horizontales(l, obra, g, t, ang);
        double xm, ym;
        dibcpu_extension_seccion(pl, opc, CIERTO, co, se, &xm, &ym);
        // For other sections the lower limit is taken from the slot width, as half the larger
        // side.
        if (descpiez_tipo(pl) != DESCPIEZ_HORMIGON_RECTANGULAR) ym = -(w - 2.0 * HUECO_PIEZAS) / 2.0;
        // Each of the legend lines just drawn takes 1.2 text heights, so the tie zones begin below
        // the last one.
        yz = ym - opc->desplaz_leyenda - opc->desplaz_rotulo - opc->alto_rotulo - lineas * 1.2 * opc->alto_leyenda;
        // the piece's tie zones, top down: head, rest, foot
        ind_diam_sep_t z{};
        if (con_zonas && descpiez_tipo(pl) != DESCPIEZ_METALICA && dibcpumed_zonas(obra, g, t, &z)) {
            const char *d = obra_nombre_diametro(obra_diametros_estr_pilares(obra), z.indDiam);
            const struct {
                uint32_t c;
                double l, s;
            } zonas[3] = {{z.c2, z.l2, z.s2}, {z.c3, z.l3, z.sepEstribo}, {z.c1, z.l1, z.s1}};
            dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[5]));
            for (const auto &zz : zonas) {
                // A zone without ties gets no line, and the next zone moves up into its place.
                if (zz.c == 0) continue;
                char r[48];
                // The label takes a 16-bit count. Without the limit a larger count would wrap
                // round: 70000 would be printed as 4464.
                opcdib_rotulo_barras_longitud_separacion(r, sizeof r, (uint16_t)std::min<uint32_t>(zz.c, 65534u), d, zz.l,
                                                         1, 0, zz.s);
                vplan_texto(s, r, xm, yz, 8, opc->alto_estribos, opc->ancho_estribos, 1.0, 0.0, opc->letra);
                yz -= 1.2 * opc->alto_estribos;
            }
        }
    }
    // Both heights are measured from the piece's own origin. The caller uses them to stack what
    // goes above and below the whole row of pieces.
    if (abajo != NULL) *abajo = yz;
    if (arriba != NULL) *arriba = alto_titulo + opc->alto_cota;
    return CIERTO;
}

// Draws the piece's ties apart, without the longitudinal bars, around the current origin. It
// returns CIERTO only when ties were really drawn, so the caller can give the block's room to the
// next piece otherwise. completo puts the legend under the block and draws it even when the plan
// shows no spacings.
BOOL dibcpu_estribos_pilar(vplan_salida_t *s, obra_t *obra, const pildib_grupo_t *g, uint16_t t, const opcDib_t *opc,
                           BOOL completo)
{
    const descpiez_t *pl = NULL;
    const tramo_result_t *pm = NULL;
    const planta_pilar_t *pp = NULL;
    // Steel pieces have no ties, and the test of the piece comes first because pl is read in the
    // same condition.
    if (s == NULL || !dibcpumed_pieza(obra, g, t, &pl, &pm, &pp) || descpiez_tipo(pl) == DESCPIEZ_METALICA) return FALSO;
    if (dibsecc_comprueba(pl, pm, NULL, obra) != DIBSECC_BIEN) return FALSO;   // said with the section
    // the piece's ties over all its runs (the measurement's counts)
    ind_diam_sep_t z{};
    const BOOL con_zonas = dibcpumed_zonas(obra, g, t, &z);
    const uint32_t total = con_zonas ? dibcpu_num_estribos(&z) : 0u;
    // each tie apart by its step, as the tie list numbers them; the list is
    // the block's own, the drawing's bars are measured once elsewhere
    lista_barras_t propia{};
    opcDib_t *o = const_cast<opcDib_t *>(opc);
    const BOOL antes = o->solo_cercos;
    // o and opc are the same structure, so the drawing call sees the flag through opc. It must go
    // back to its earlier value before the function returns, or the sections drawn later with
    // these options would inherit it.
    o->solo_cercos = CIERTO;
    // The column count and the tie count are passed apart. When the zones are unknown, or the
    // total does not fit an int, a count of 1 stands in.
    const dibsecc_estado_t e = dibcpu_dibuja_armado_seccion(s, pl, pm, pp, opc, obra, 1.0, 0.0, CIERTO, &propia,
                                                            (int)g->numpil_o_pant,
                                                            total > 0 && total <= INT32_MAX ? (int)total : 1);
    o->solo_cercos = antes;
    const BOOL hecho = e.motivo == DIBSECC_BIEN && !e.sin_cercos ? CIERTO : FALSO;
    // the block's legend under it: its ties by diameter (its own list does
    // not number as the drawing's), with the rest spacing when the plan
    // draws spacings
    if (hecho && con_zonas && (completo || opc->dibujarSeparacionEstribos)) {
        double x = 0.0, y = 0.0;
        if (descpiez_tipo(pl) == DESCPIEZ_HORMIGON_CIRCULAR) {
            // A circular section's lower edge is its radius at the drawing's scale: a diameter of
            // 0.40 at 1:20 lies 0.01 below the centre, and the legend starts a margin under that.
            y = -(descpiez_hdiam(pl) / 2.0 * opc->escala) - DIBCPU_MARGEN_LEYENDA_ESTRIBOS;
        } else {
            dibcpu_extension_seccion(pl, opc, FALSO, 1.0, 0.0, &x, &y);
            y -= DIBCPU_MARGEN_LEYENDA_ESTRIBOS + opc->alto_rotulo;
        }
        // Without completo the height worked out above is dropped and the legend sits half a text
        // height above the origin; x is kept.
        if (!completo) y = opc->alto_estribos / 2.0;
        dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[5]));
        // n is the number of legend lines, needed below to put the note under the last of them.
        const int n = dibcpu_rotulos_estribos(s, &propia, x, y, opc, obra, opc->dibujarSeparacionEstribos,
                                              z.sepEstribo, TROT_DIAMETRO);
        // a run whose foot is tied wider than its rest: said under the legend
        std::vector<dibcpumed_tanda_t> tandas;
        BOOL pie_separado = FALSO;
        if (dibcpumed_tandas(obra, g, t, &tandas))
            for (const dibcpumed_tanda_t &r : tandas)
                if (dibcpu_pie_mas_separado(&r.zonas)) pie_separado = CIERTO;
        if (pie_separado) {
            char *nota = msg_expande_entorno("#1081#");
            vplan_texto(s, nota != NULL ? nota : "", x, y - n * 1.2 * opc->alto_estribos, 8, opc->alto_estribos,
                        opc->ancho_estribos, 1.0, 0.0, opc->letra);
            msg_libera(nota);
        }
    }
    // propia belongs to this function and is released whether or not the block could be drawn; the
    // returns above all come before it is filled.
    dibcpu_libera_lista_barras(&propia, NULL, obra);
    return hecho;
}

// Lays the whole detail out with a cursor x that runs left to right over the pieces, their stirrup
// blocks and the bar table, while y_min and y_max gather the heights reached. The texts that
// belong to the whole column then go below y_min, and the elevations to the right of x. Missing
// arguments or an empty group give back zero counts and draw nothing.
dibdpil_estado_t dibcpu_dibuja_pilar(vplan_salida_t *s, obra_t *obra, const pildib_grupo_t *g, const opcDib_t *opc)
{
    dibdpil_estado_t e{};
    if (s == NULL || obra == NULL || g == NULL || g->numpil_o_pant == 0) return e;
    const lstmedpl_servicios_t srv = dibcpumed_servicios();
    double x = 0.0, y_min = 0.0, y_max = 0.0;
    std::vector<std::string> notas;
    // one bar list for the whole drawing (the bar table numbers its rows);
    // each piece labels the pieces it added
    pildib_barras_t *l = srv.crea_barras();
    for (uint16_t t = 0; t < g->numTramos; t++) {
        if (!g->es_pilar) {   // a wall floor: its section from its design's layout
            double x0, y0, x1, y1;
            if (!dibcpu_extension_pantalla(obra, g, t, &x0, &y0, &x1, &y1)) continue;
            const double margen = opc->desplaz_rotulo + 2.0 * opc->alto_rotulo + 8.0 * opc->ancho_rotulo;
            const double w = (x1 - x0) * opc->escala + 2.0 * (margen + HUECO_PIEZAS);
            const double arriba = (y1 - y0) * opc->escala / 2.0 + margen;
            // The origin is put at the middle of the slot, because sections are drawn around their
            // centre.
            vplan_pon_origen(s, x + w / 2.0, 0.0);
            char *titulo = obra_nombre_planta(obra, g->tramo[t].plfin);
            dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[5]));
            vplan_texto(s, titulo != NULL ? titulo : "", 0.0, arriba, 2, opc->alto_rotulo, opc->ancho_rotulo, 1.0, 0.0,
                        opc->letra);
            cad_libera(titulo);
            double abajo = 0.0;
            // The wall's bars go into the same list as those of the other pieces, so the bar table
            // and the tie lines below include them.
            if (dibcpu_dibuja_pantalla(s, obra, g, t, opc, const_cast<lista_barras_t *>(dibcpumed_lista(l)), CIERTO,
                                       &abajo)) {
                e.secciones++;
                y_min = std::min(y_min, abajo);
                y_max = std::max(y_max, arriba + 1.2 * opc->alto_rotulo);
            }
            // The slot is used up even when the wall could not be drawn.
            x += w;
            continue;
        }
        const double w = dibcpu_ancho_tramo(obra, g, t, opc);
        if (w <= 0.0) continue;
        vplan_pon_origen(s, x + w / 2.0, 0.0);
        double abajo = 0.0, arriba = 0.0;
        // The count from before the call shows afterwards whether this piece's section failed; the
        // return value alone does not tell that.
        const int antes = e.no_dibujables;
        if (dibcpu_dibuja_tramo(s, obra, g, t, opc, l, CIERTO, CIERTO, &e, &notas, &abajo, &arriba)) {
            // A section that could not be drawn does not push the texts under the drawing further
            // down, though its title still counts for the top.
            if (e.no_dibujables == antes) y_min = std::min(y_min, abajo);
            y_max = std::max(y_max, arriba);
        }
        x += w;
        // the piece's stirrup block at its right: its ties apart, without the bars
        if (e.no_dibujables == antes) {
            vplan_pon_origen(s, x + w / 2.0, 0.0);
            // The block takes a slot as wide as its section. Without a block x stays where it is,
            // and the next piece is placed there.
            if (dibcpu_estribos_pilar(s, obra, g, t, opc, CIERTO)) x += w;
        }
    }
    // the bar table to the right of the pieces, its top level with theirs
    if (opc->con_despiece_en_detalle) {
        const lista_barras_t *lista = dibcpumed_lista(l);
        dibtbar_columnas_t c;
        dibcpu_columnas_tabla_barras(g->numpil_o_pant, opc, obra, lista, &c);
        // The table's origin is its lower edge, so its height must be known before it is placed.
        // With 10 entries it is 12 text heights plus the header, and the origin goes that far
        // below y_max.
        const double alto = lista->numbarras * 1.2 * opc->alto_tabla + c.alto_cabecera;
        vplan_pon_origen(s, x + HUECO_PIEZAS, y_max - alto);
        dibcpu_tabla_barras(s, g->numpil_o_pant, opc, obra, lista);
        // A table longer than the pieces are tall lowers the limit, so the names and notes do not
        // run into it.
        y_min = std::min(y_min, y_max - alto);
        x += HUECO_PIEZAS + c.ancho;
    }
    // the names of the equal columns and the notes under the drawing
    vplan_pon_origen(s, 0.0, 0.0);
    char *nombres = dibcpu_nombres_pil_o_pant(obra, g);
    uint16_t n = 0;
    char **lineas = dibdpil_parte_nombres(nombres, ANCHO_NOMBRES, &n);
    // From here yt only goes down: names, ties and notes each start where the block before them
    // ended.
    double yt = y_min - 2.0 * opc->alto_leyenda;
    dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[5]));
    for (uint16_t i = 0; i < n; i++, yt -= 1.2 * opc->alto_rotulo) {
        // x / 2 is the middle of the width used by the pieces and the bar table; the elevations
        // come later and do not count.
        vplan_texto(s, lineas[i], x / 2.0, yt, 8, opc->alto_rotulo, opc->ancho_rotulo, 1.0, 0.0, opc->letra);
        cad_libera(lineas[i]);
    }
    mem_free(lineas);
    cad_libera(nombres);
    // the ties of the drawing, one line an entry
    {
        const lista_barras_t *lista = dibcpumed_lista(l);
        yt -= 0.5 * opc->alto_estribos;
        const int n_est = dibcpu_rotulos_estribos(s, lista, x / 2.0, yt, opc, obra, opc->dibujarSeparacionEstribos,
                                                  0.0, dibcpu_tipo_rotulo_barras(lista, opc, CIERTO));
        yt -= n_est * 1.2 * opc->alto_estribos;
    }
    // The last use of the shared list is the tie lines above, and lista points into it, so it
    // can't be released earlier.
    srv.libera_barras(l);
    for (const std::string &t : notas) {
        vplan_texto(s, t.c_str(), 0.0, yt, 7, opc->alto_nota, opc->ancho_nota, 1.0, 0.0, opc->letra);
        yt -= 1.2 * opc->alto_nota;
    }
    // each piece's bar elevation to the right, its foot level with the sections' centres
    if (opc->con_alzado) {
        double xe = x + HUECO_PIEZAS;
        for (uint16_t t = 0; t < g->numTramos; t++) {
            dibcpumed_niveles_t nv;
            if (!dibcpumed_niveles(obra, g, t, &nv)) continue;
            // room for the level marks left of the bars
            double izq = 0.0;
            // The wider of the two level marks decides the room, measured with the text size and
            // font of the dimensions. A level of 3.2 is written "+3.20"; the sign is written for
            // positive levels too.
            for (const double n : {nv.pie, nv.cabeza}) {
                char m[32];
                snprintf(m, sizeof m, "%+.2lf", n);
                double largo = 0.0;
                vfont_longitud_texto(m, opc->alto_cota, opc->ancho_cota, opc->letra, &largo);
                izq = std::max(izq, largo);
            }
            xe += izq + DIBCPU_DESPLAZ_NIVEL;
            // Each elevation gets a list with just its own piece's bars. The shared list held the
            // bars of all the pieces together and is already released.
            pildib_barras_t *b = srv.crea_barras();
            srv.barras_verticales(b, obra, g, t, 0.0);
            vplan_pon_origen(s, xe, 0.0);
            double a = 0.0, d = 0.0;
            if (dibcpu_alzado_barras(s, obra, g, t, opc, dibcpumed_lista(b), &a, &d)) xe += d + HUECO_PIEZAS;
            srv.libera_barras(b);
        }
        // Leaves the channel with its origin back at the corner of the drawing.
        vplan_pon_origen(s, 0.0, 0.0);
    }
    return e;
}

/* ---------------------------------------------------------------- the base plate */

BOOL dibcpu_hay_anclaje(const obra_t *obra, const pildib_grupo_t *g, uint16_t t)
{
    if (obra == NULL || g == NULL || !g->es_pilar || t >= g->numTramos || g->numpil_o_pant == 0) return FALSO;
    const pildib_tramo_t &y = g->tramo[t];
    // The order of the floors is checked first because their difference is used as an index just
    // below.
    if (y.plfin < y.plinic || y.z_abajo == NULL) return FALSO;
    // the piece must start at the column's foot (its first span)
    if (y.z_abajo[y.plfin - y.plinic + 1] != 0.0) return FALSO;
    const uint16_t j = g->indice[0];
    if (j >= obra->numPilares) return FALSO;
    const pilar_t *p = &obra->pilar[j];
    // planta[0] is the column's own first span, whatever piece of the group is asked about.
    if (p->planta == NULL || p->numPlantas == 0 || p->planta[0].pieza == NULL ||
        descpiez_tipo(p->planta[0].pieza) != DESCPIEZ_METALICA)
        return FALSO;
    // a plate asked for and dimensioned by the plate design
    return datancl_calcular_placa(p->dat_placa_anclaje) && p->dat_placa_anclaje->placa != NULL && p->result != NULL &&
                   resancl_hay_placa(p->result->res_placa_anclaje)
               ? CIERTO
               : FALSO;
}

// Draws the plate at escala, its own scale, and not at that of the column details; only layers and
// text sizes come from opc. The tests that return FALSO all come before the first stroke, so a
// refusal leaves the channel without a drawing and the caller can discard the file.
BOOL dibcpu_placa_anclaje(vplan_salida_t *s, obra_t *obra, const pildib_grupo_t *g, uint16_t t, const opcDib_t *opc,
                          double escala)
{
    if (!dibcpu_hay_anclaje(obra, g, t) || !(escala > 0.0)) return FALSO;
    const pilar_t *p = &obra->pilar[g->indice[0]];
    // the design of the column's foot: present, sufficient (with its
    // member), of constant section
    const planta_pilar_t *pp = &p->planta[0];
    // A foot without a design result leaves r NULL, which the test below turns into a refusal.
    const tramo_result_t *r =
        pp->result != NULL && pp->result->numTramos > 0 && pp->result->tramo != NULL ? &pp->result->tramo[0] : NULL;
    const descpiez_t *pl = pp->pieza;
    // The kind is tested again on the design result, as hay_anclaje looks only at the piece
    // itself, and rm is read only after that test has passed.
    if (r == NULL || r->tipoPil != DESCPIEZ_METALICA || r->insuficiente || r->rm.perfil == NULL ||
        !pzmetopr_seccion_constante(descpiez_piezamet(pl)) || !datancl_admite_placa_anclaje(pl, NULL))
        return FALSO;
    array_t *series = obra->datosRes.series_perfiles;
    dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[0]));
    dibancl_dibuja_pilar_placa(s, pl, obra_armado_pilar(p), series, 1, p->dat_placa_anclaje, p->result->res_placa_anclaje,
                               escala, 0.0, 0.0, 0.0, vplan_linea, vplan_circulo);
    // the columns it stands for under the plate
    double xi = 0.0, xf = 0.0, yi = 0.0, yf = 0.0;
    dibancl_anchos_anclaje(pl, NULL, series, CIERTO, p->dat_placa_anclaje, p->result->res_placa_anclaje, &xi, &xf, &yi,
                           &yf);
    char *nombres = dibcpu_nombres_pil_o_pant(obra, g);
    uint16_t n = 0;
    char **lineas = dibdpil_parte_nombres(nombres, ANCHO_NOMBRES, &n);
    dcpcapa_activa_capa(s, const_cast<opcCapa_t *>(&opc->capa[5]));
    // The names start two text heights under the plate's lower edge: with yi of -0.25 at 1:10 the
    // edge is 0.025 below the origin.
    double y = -std::fabs(yi) * escala - 2.0 * opc->alto_rotulo;
    for (uint16_t i = 0; i < n; i++, y -= 1.2 * opc->alto_rotulo) {
        vplan_texto(s, lineas[i], 0.0, y, 8, opc->alto_rotulo, opc->ancho_rotulo, 1.0, 0.0, opc->letra);
        cad_libera(lineas[i]);
    }
    mem_free(lineas);
    cad_libera(nombres);
    return CIERTO;
}

/* ---------------------------------------------------------------- the sheets */

BOOL dibdpil_contorno_dibujo(const char *ruta, vplan_contorno_t *c)
{
    // Done before the first return, so callers may release the contour on failure as well as on
    // success.
    vplan_inicia_contorno(c);
    if (!vdir_existe_fichero(ruta)) return FALSO;
    envolvente_t env;
    mt_envolvente_inicializa(&env);
    // An outline needs ordered limits and at least three vertices; a file with nothing drawn in it
    // counts as a failure.
    const BOOL ok = vplan_limites_plano(ruta, -1, 0, NULL, NULL, &env, 0, 0, NULL) != 0 && env.xmin <= env.xmax &&
                    env.numVertices >= 3;
    if (ok) {
        c->xmin = env.xmin;
        c->xmax = env.xmax;
        c->ymin = env.ymin;
        c->ymax = env.ymax;
        c->numVertices = env.numVertices;
        c->vertice = static_cast<vplan_punto_t *>(mem_malloc((size_t)env.numVertices * sizeof(vplan_punto_t)));
        // The points are copied because env and its vertices are released right after. The copy
        // belongs to c until vplan_libera_contorno.
        for (int32_t i = 0; i < env.numVertices; i++) c->vertice[i] = {env.vertice[i].x, env.vertice[i].y};
    }
    mt_envolvente_libera(&env);
    return ok;
}

// Whether the plot file can be made (the plot writer ends the program on a
// file it cannot open): a trial open for writing.
static BOOL se_puede_escribir(const char *ruta)
{
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sistema);
    // Opening with "wb" creates the file, or empties one that exists, so a successful trial leaves
    // an empty file behind for the plot writer to fill.
    FILE *f = fopen(sistema, "wb");
    if (f == NULL) return FALSO;
    fclose(f);
    return CIERTO;
}

// A finished drawing waiting for the floor's family to be written. Copying it copies the pointer
// to the contour's vertices, not the vertices. So once it is pushed into hechos the local one must
// not be released; the element in the vector is, after it has been written to the list.
typedef struct {
    std::string ruta, titulo;
    vplan_contorno_t contorno;
    // Left empty for anchorages, materials texts and quantity tables, which keeps them from
    // getting table rows.
    std::string base;                        // a detail's base name, for its block of table rows
    std::vector<entrada_barra_t> entradas;   // its bar-schedule entries
} dibujo_hecho_t;

// The bar-schedule entries of group g: its pieces' bars and ties as the
// measurement lists them.
std::vector<entrada_barra_t> dibcpu_entradas_grupo(obra_t *obra, const pildib_grupo_t &g)
{
    const lstmedpl_servicios_t srv = dibcpumed_servicios();
    pildib_barras_t *l = srv.crea_barras();
    for (uint16_t t = 0; t < g.numTramos; t++) {
        srv.barras_verticales(l, obra, &g, t, 0.0);
        srv.barras_horizontales(l, obra, &g, t, 0.0);
    }
    uint32_t n = 0;
    entrada_barra_t *e = NULL;
    dibcpu_entradas_lista_barras(dibcpumed_lista(l), obra, &n, &e);
    // The vector takes a copy, so the array can go at once; with no entries e stays NULL and n 0,
    // which gives an empty vector.
    std::vector<entrada_barra_t> v(e, e + n);
    mem_free(e);
    srv.libera_barras(l);
    return v;
}

// An index outside the steel table gives an empty name instead of reading past its end.
static std::string nombre_acero_perfiles(const obra_t *obra, BOOL conformado)
{
    const material_t &m = conformado ? obra->acero_perfiles_conf_pilares : obra->acero_perfiles_lam_pilares;
    if (conformado) return m.indice < DatMater.numAcerosPerfilConf ? DatMater.aceroPerfilConf[m.indice].nombre : "";
    return m.indice < acerolam_num_aceros() ? acerolam_nombre(m.indice) : "";
}

static std::string texto_entorno(const char *clave)
{
    char *t = msg_expande_entorno(clave);
    std::string r = t != NULL ? t : "";
    msg_libera(t);
    return r;
}

static std::string nombre_material(const material_t *m)
{
    char *n = obra_nombre_material(m);
    std::string r = n != NULL ? n : "";
    cad_libera(n);
    return r;
}

// Builds the lines shared by the materials texts, in a fixed order: bar steels, profile steels,
// scales. Lines with equal content are merged, so the number of lines varies and the caller must
// place them one by one.
std::vector<std::string> dibcpu_lineas_materiales(const obra_t *obra, BOOL hormigon, BOOL conformado, BOOL laminado,
                                                  double escalaH, double escalaV)
{
    std::vector<std::string> l;
    if (hormigon) {
        const std::string b = nombre_material(&obra->acero_barras_pilares), e = nombre_material(&obra->acero_estr_pilares);
        // Names are compared, not indices: longitudinal bars and ties of equally named steel share
        // one line.
        if (b != e) {
            l.push_back(texto_entorno("#276#") + ": " + b);
            l.push_back(texto_entorno("#277#") + ": " + e);
        } else {
            l.push_back(texto_entorno("#275#") + ": " + b);
        }
    }
    const std::string c = nombre_acero_perfiles(obra, CIERTO), r = nombre_acero_perfiles(obra, FALSO);
    if (conformado && laminado && c != r) {
        l.push_back(texto_entorno("#295#") + ":");
        l.push_back("  - " + texto_entorno("#975#") + ": " + c);
        l.push_back("  - " + texto_entorno("#976#") + ": " + r);
    } else if (conformado || laminado) {
        // When both kinds are present this is reached only if their names are equal, so taking c
        // serves for both.
        l.push_back(texto_entorno("#295#") + ": " + (conformado ? c : r));
    }
    // Turns a scale back into its divisor, 0.05 into 20. Adding 0.5 before the floor rounds to the
    // nearest whole number, as the reciprocal may come out a hair below it and would otherwise
    // lose one. A scale that is not positive gives 0.
    auto divisor = [](double e) { return e > 0.0 ? (int)std::floor(1.0 / e + 0.5) : 0; };
    const int h = divisor(escalaH), v = divisor(escalaV);
    if (h != v) {
        l.push_back(texto_entorno("#278#") + ": 1:" + std::to_string(h));
        l.push_back(texto_entorno("#279#") + ": 1:" + std::to_string(v));
    } else {
        l.push_back(texto_entorno("#280#") + ": 1:" + std::to_string(h));
    }
    return l;
}

// The floor's materials text "DPMT<plan><floor>", entered after the floor's
// details: the title, the floor, its column concrete when concrete columns
// end there, the steels and the scales.  Nothing for a floor without
// groups; a file that cannot be made is said with "#1574#".
static void materiales_planta(const char *dirBase, const char *nombreObra, obra_t *obra, int16_t numPlano, uint16_t f,
                              uint16_t num, const pildib_grupo_t *grupos, opcDib_t *opc, double escalaH,
                              double escalaV, std::vector<dibujo_hecho_t> &hechos)
{
    if (num == 0) return;
    BOOL h = FALSO, c = FALSO, la = FALSO;
    dibcpu_tipos_de_pilares(obra, num, grupos, f, &h, &c, &la);
    if (!h && !c && !la) return;
    char *nombre = dibcpu_tabla_materiales(numPlano, f);
    if (nombre == NULL) return;
    char ruta[VELK_MAX_PATH] = "";
    pil_nombre_fichero_fpl(dirBase, nombreObra, nombre, obra, ruta);
    // The trial open comes first because the plot writer would end the program; a NULL here covers
    // a missing path, a file that can't be opened and a refused channel.
    vplan_salida_t *s = ruta[0] != '\0' && se_puede_escribir(ruta) ? vplan_crea_salida_fpl(ruta) : NULL;
    if (s == NULL) {
        aviso_interno("#1574#", CIERTO, ruta[0] != '\0' ? ruta : nombre);
        cad_libera(nombre);
        return;
    }
    std::vector<std::string> l = {texto_entorno("#273#")};
    char *p = obra_nombre_planta(obra, f);
    l.push_back(p != NULL ? p : "");
    cad_libera(p);
    // Floors are numbered from 1 and the array from 0, so floor 1 reads planta[0].
    if (h) l.push_back(texto_entorno("#274#") + ": " + nombre_material(&obra->planta[f - 1].horm_pilares_y_pantallas));
    for (const std::string &x : dibcpu_lineas_materiales(obra, h, c, la, escalaH, escalaV)) l.push_back(x);
    // The options are reused for one plot file after another, and a new file has no layers defined
    // yet.
    dibsecc_reinicia_capas(opc);
    dcpcapa_activa_capa(s, &opc->capa[5]);
    double y = -opc->alto_rotulo;
    for (const std::string &x : l) {
        vplan_texto(s, x.c_str(), 0.0, y, 1, opc->alto_rotulo, opc->ancho_rotulo, 1.0, 0.0, opc->letra);
        y -= 1.2 * opc->alto_rotulo;
    }
    // The file must be closed before dibdpil_contorno_dibujo reads it back.
    vplan_cierra_salida(s);
    dibujo_hecho_t d;
    if (!dibdpil_contorno_dibujo(ruta, &d.contorno)) {
        aviso_interno("#1574#", CIERTO, ruta);
        vplan_libera_contorno(&d.contorno);
        cad_libera(nombre);
        return;
    }
    d.ruta = ruta;
    d.titulo = nombre;
    cad_libera(nombre);
    hechos.push_back(d);
}

// The floor's profile table of one kind in its plot file "PMCMED<floor>" or
// "PMLMED<floor>", entered after the details; nothing for an empty list, a
// file that cannot be made leaves it out with "#1574#".
BOOL dibcpu_fichero_tabla_perfiles(const char *dirBase, const char *nombreObra, obra_t *obra, const char *nombre,
                                   BOOL conformado, const dibcpu_lista_perfiles_t *lista, opcDib_t *opc,
                                   std::string *ruta_tabla, vplan_contorno_t *contorno)
{
    vplan_inicia_contorno(contorno);
    if (lista->numero == 0 || nombre == NULL) return FALSO;
    char ruta[VELK_MAX_PATH] = "";
    pil_nombre_fichero_fpl(dirBase, nombreObra, nombre, obra, ruta);
    vplan_salida_t *s = ruta[0] != '\0' && se_puede_escribir(ruta) ? vplan_crea_salida_fpl(ruta) : NULL;
    if (s == NULL) {
        aviso_interno("#1574#", CIERTO, ruta[0] != '\0' ? ruta : nombre);
        return FALSO;
    }
    dibsecc_reinicia_capas(opc);
    double ancho = 0.0, alto = 0.0;
    dibcpu_tabla_perfiles(s, opc, nombre_acero_perfiles(obra, conformado).c_str(), lista,
                          obra->datosRes.series_perfiles, &ancho, &alto);
    vplan_cierra_salida(s);
    if (!dibdpil_contorno_dibujo(ruta, contorno)) {
        aviso_interno("#1574#", CIERTO, ruta);
        vplan_libera_contorno(contorno);
        return FALSO;
    }
    *ruta_tabla = ruta;
    return CIERTO;
}

static void tabla_perfiles_planta(const char *dirBase, const char *nombreObra, obra_t *obra, uint16_t planta,
                                  BOOL conformado, const dibcpu_lista_perfiles_t *lista, opcDib_t *opc,
                                  std::vector<dibujo_hecho_t> &hechos)
{
    char nombre[DIBCP_MAX_NOMBRE];
    const int32_t n[1] = {planta};
    // The floor is the only number in the name: cold-formed profiles of floor 2 go to "PMCMED02"
    // and rolled ones to "PMLMED02". A refused name drops the table without a message.
    if (!dibcp_nombre_dibujo(nombre, sizeof nombre, "%s%02d", conformado ? "PMCMED" : "PMLMED", n, 1)) return;
    dibujo_hecho_t h;
    if (!dibcpu_fichero_tabla_perfiles(dirBase, nombreObra, obra, nombre, conformado, lista, opc, &h.ruta, &h.contorno))
        return;
    h.titulo = nombre;
    hechos.push_back(h);
}

// Works like dibcpu_fichero_tabla_perfiles, except that the table writer opens the plot file
// itself. pilares and pantallas only choose the title, but with neither set no table is made.
BOOL dibcpu_fichero_tabla_acero(const char *dirBase, const char *nombreObra, obra_t *obra, const char *nombre,
                                const char *nombre_tabla, BOOL pilares, BOOL pantallas,
                                const std::vector<entrada_barra_t> &entradas, std::string *ruta_tabla,
                                vplan_contorno_t *contorno)
{
    vplan_inicia_contorno(contorno);
    if (entradas.empty() || (!pilares && !pantallas) || nombre == NULL) return FALSO;
    char ruta[VELK_MAX_PATH] = "";
    pil_nombre_fichero_fpl(dirBase, nombreObra, nombre, obra, ruta);
    // The writer below is given the name and pil_nombre_fichero_fpl, the function that built ruta
    // here, so the path tried and the path written are the same.
    if (ruta[0] == '\0' || !se_puede_escribir(ruta)) {
        aviso_interno("#1574#", CIERTO, ruta[0] != '\0' ? ruta : nombre);
        return FALSO;
    }
    // Walls alone take "#1076#", columns and walls together "#1075#", columns alone "#298#".
    const std::string titulo = texto_entorno(!pilares ? "#1076#" : pantallas ? "#1075#" : "#298#");
    medicion_aceros_t m = {};
    contgrup_llena_medicion(&m, nombre_tabla != NULL ? nombre_tabla : "", titulo.c_str(), (int32_t)entradas.size(),
                            entradas.data());
    double merma = 0.0;
    mermas_lee(&merma, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    opcResumen_t *opc = medacero_crea_opciones(merma);
    double ancho = 0.0, alto = 0.0;
    const BOOL ok =
        medacero_dibuja_tabla(dirBase, nombreObra, obra, nombre, opc, &m, &ancho, &alto, pil_nombre_fichero_fpl);
    medacero_libera(&m);
    medacero_libera_opciones(opc);
    // medicion and options are already released at this point, so a failure has only the contour
    // left to give back.
    if (!ok || !dibdpil_contorno_dibujo(ruta, contorno)) {
        aviso_interno("#1574#", CIERTO, ruta);
        vplan_libera_contorno(contorno);
        return FALSO;
    }
    *ruta_tabla = ruta;
    return CIERTO;
}

// The floor's steel quantity table "PILMED<floor>", the floor's name its
// table name.
static void tabla_acero_planta(const char *dirBase, const char *nombreObra, obra_t *obra, uint16_t planta,
                               BOOL pilares, BOOL pantallas, const std::vector<entrada_barra_t> &entradas,
                               std::vector<dibujo_hecho_t> &hechos)
{
    char nombre[DIBCP_MAX_NOMBRE];
    const int32_t n[1] = {planta};
    if (!dibcp_nombre_dibujo(nombre, sizeof nombre, "%s%02d", "PILMED", n, 1)) return;
    char *np = obra_nombre_planta(obra, planta);
    dibujo_hecho_t h;
    const BOOL ok = dibcpu_fichero_tabla_acero(dirBase, nombreObra, obra, nombre, np, pilares, pantallas, entradas,
                                               &h.ruta, &h.contorno);
    // The floor's name is passed on as the table's name, so it is released only after the call.
    cad_libera(np);
    if (!ok) return;
    h.titulo = nombre;
    hechos.push_back(h);
}

// The anchorage drawing of group g's column in its plot file
// "<plan><floor><group>A", entered after the detail; a foot whose design
// cannot carry it is said with "#1576#" naming the column, a file that
// cannot be made with "#1574#".
static void anclaje_pilar(const char *dirBase, const char *nombreObra, obra_t *obra, int16_t numPlano, uint16_t f,
                          uint16_t g, const pildib_grupo_t &gr, opcDib_t *opc, double escala,
                          std::vector<dibujo_hecho_t> &hechos)
{
    char *nombre = dibcpu_nombre_anclaje(numPlano, f, g);
    if (nombre == NULL) return;
    char ruta[VELK_MAX_PATH] = "";
    pil_nombre_fichero_fpl(dirBase, nombreObra, nombre, obra, ruta);
    cad_libera(nombre);
    vplan_salida_t *s = ruta[0] != '\0' && se_puede_escribir(ruta) ? vplan_crea_salida_fpl(ruta) : NULL;
    if (s == NULL) {
        aviso_interno("#1574#", CIERTO, ruta);
        return;
    }
    dibsecc_reinicia_capas(opc);
    // Piece 0 is the one the caller tested with dibcpu_hay_anclaje; both must ask about the same
    // piece.
    const BOOL hecho = dibcpu_placa_anclaje(s, obra, &gr, 0, opc, escala);
    vplan_cierra_salida(s);
    dibujo_hecho_t h;
    if (!hecho) {
        // The channel was closed above, so the file can be removed; no drawing enters the list,
        // and nothing refers to it.
        vdir_borra_fichero(ruta);
        aviso_interno("#1576#", CIERTO, obra->pilar[gr.indice[0]].ref);
        return;
    }
    if (!dibdpil_contorno_dibujo(ruta, &h.contorno)) {
        aviso_interno("#1574#", CIERTO, ruta);
        vplan_libera_contorno(&h.contorno);
        return;
    }
    char *nombres = dibcpu_nombres_pil_o_pant(obra, &gr);
    h.ruta = ruta;
    h.titulo = nombres != NULL ? nombres : "";
    cad_libera(nombres);
    // The list's title field has a fixed width, and the names of many equal columns can be longer.
    if (h.titulo.size() > TPL_MAX_NOMBRE_PARTE) h.titulo.resize(TPL_MAX_NOMBRE_PARTE);
    hechos.push_back(h);
}

// Runs floor by floor: group the pieces, draw each group to its own plot file, add the texts and
// tables, then write the floor's family to the composition list. Drawings are first gathered in
// hechos because the family starts with their number, which is known only once the failures are
// out. It returns 0 only when the job, the list or the plan's data is missing.
int16_t pil_despiece_de_pilares(const char *dirBase, const char *nombreObra, obra_t *obra, int16_t numPlano,
                                FILE *lista, int32_t, void *datosPlano, const void *cajetin, const void *datosDetalles,
                                void *tablas, void *registroTablas, int16_t *, int16_t *tablaPorPlanta,
                                int16_t con_cuadro, int16_t, int16_t modo, array_t *)
{
    const columnas_tabla_t *columnas = static_cast<const columnas_tabla_t *>(tablas);
    lista_tablas_t *registro = static_cast<lista_tablas_t *>(registroTablas);
    double merma = 0.0;
    mermas_lee(&merma, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    if (obra == NULL || lista == NULL || datosPlano == NULL) return 0;
    const desp_pil_t *dp = static_cast<const desp_pil_t *>(datosPlano);
    const cajetin_plano_t *caj = static_cast<const cajetin_plano_t *>(cajetin);
    const det_detalles_t *detalles = static_cast<const det_detalles_t *>(datosDetalles);
    // the floors the list counted: 1..numPlantas, the ends USHRT_MAX for all
    if (obra->numPlantas < 1) return 1;
    // In a job of 5 floors, a plan from 0 to USHRT_MAX becomes floors 1 to 5: the upper end is
    // replaced here, and the two lines below bring both ends into the job.
    uint16_t f0 = dp->inicial == USHRT_MAX ? 1 : dp->inicial, f1 = dp->final == USHRT_MAX ? obra->numPlantas : dp->final;
    if (f0 < 1) f0 = 1;
    if (f1 > obra->numPlantas) f1 = obra->numPlantas;
    // the detail sheets' layers, pens and text sizes (their kind's layer
    // table with the user's changes, DESPPIL.PLT)
    opcpil_t op{};
    // A divisor of 0 or less would give no usable scale, so 1:20 is taken, and 1:50 for the
    // vertical scale below.
    op.dib.escala = 1.0 / (dp->divEscalaH > 0 ? dp->divEscalaH : 20);
    opcpil_crea(&op, CIERTO, CIERTO, FALSO, 1.0);
    opcpil_despiece(&op);
    opcDib_t &opc = op.dib;
    opc.con_despiece_en_detalle = dp->con_despiece_en_detalle != 0;
    opc.con_despiece_en_tabla = dp->con_despiece_en_tabla != 0;
    opc.con_alzado = CIERTO;
    opc.escala_vertical = 1.0 / (dp->divEscalaV > 0 ? dp->divEscalaV : 50);
    BOOL primero = CIERTO;
    // The second condition stops the loop if f wraps from 65535 to 0, since f <= f1 alone would
    // then hold for ever.
    for (uint16_t f = f0; f <= f1 && f >= f0; f++) {
        uint16_t num = 0;
        pildib_grupo_t *grupos = NULL;
        // First and last floor are the same, so the groups belong to this floor alone and are
        // released before the next one.
        dibcpumed_agrupa(&num, &grupos, obra, f, f, modo);
        std::vector<dibujo_hecho_t> hechos;
        std::vector<entrada_barra_t> acero;   // the concrete elements' bars, for the floor's steel table
        BOOL con_pilares = FALSO, con_pantallas = FALSO;
        for (uint16_t g = 0; g < num; g++) {
            const pildib_grupo_t &gr = grupos[g];
            // Skipped groups keep their index, so the numbers in the file names can have gaps:
            // with columns left out, the first wall may be group 004.
            if (gr.es_pilar && dp->dibujar == DESPPIL_SOLO_PANTALLAS) continue;   // the plan asks for walls only
            if (!gr.es_pilar && dp->dibujar == DESPPIL_SOLO_PILARES) continue;
            // only the pieces that end on this floor: piece mode hands over the
            // pieces whose last span lies in the range
            char *nombre = dibdpil_nombre_despiece(numPlano, f, g);
            if (nombre == NULL) continue;
            char ruta[VELK_MAX_PATH] = "";
            pil_nombre_fichero_fpl(dirBase, nombreObra, nombre, obra, ruta);
            vplan_salida_t *s = ruta[0] != '\0' && se_puede_escribir(ruta) ? vplan_crea_salida_fpl(ruta) : NULL;
            if (s == NULL) {
                // One file that can't be made costs only that drawing; the floor's other groups go
                // on.
                aviso_interno("#1574#", CIERTO, ruta[0] != '\0' ? ruta : nombre);
                cad_libera(nombre);
                continue;
            }
            dibsecc_reinicia_capas(&opc);   // a new channel defines its layers again
            dibcpu_dibuja_pilar(s, obra, &gr, &opc);
            vplan_cierra_salida(s);
            dibujo_hecho_t h;
            if (!dibdpil_contorno_dibujo(ruta, &h.contorno)) {
                aviso_interno("#1574#", CIERTO, ruta);
                vplan_libera_contorno(&h.contorno);
                cad_libera(nombre);
                continue;
            }
            char *nombres = dibcpu_nombres_pil_o_pant(obra, &gr);
            h.ruta = ruta;
            h.titulo = nombres != NULL ? nombres : "";
            cad_libera(nombres);
            if (h.titulo.size() > TPL_MAX_NOMBRE_PARTE) h.titulo.resize(TPL_MAX_NOMBRE_PARTE);
            h.base = nombre;
            // The entries serve two purposes, the bar table and the steel summary, and are built
            // once if either is wanted.
            if (dp->con_despiece_en_tabla || dp->con_resumen_medi) h.entradas = dibcpu_entradas_grupo(obra, gr);
            if (dp->con_resumen_medi && !h.entradas.empty()) {
                (gr.es_pilar ? con_pilares : con_pantallas) = CIERTO;
                acero.insert(acero.end(), h.entradas.begin(), h.entradas.end());
            }
            // Must follow the copy into acero above. Entries left in h would ask for table rows,
            // which a plan with only the summary does not want.
            if (!dp->con_despiece_en_tabla) h.entradas.clear();
            hechos.push_back(h);
            cad_libera(nombre);
            // a steel column on a dimensioned base plate: its anchorage after its detail
            if (dp->placas.con_placas_anclaje && dibcpu_hay_anclaje(obra, &gr, 0))
                anclaje_pilar(dirBase, nombreObra, obra, numPlano, f, g, gr, &opc,
                              1.0 / (dp->placas.divEscalaPlacas > 0 ? dp->placas.divEscalaPlacas : 10), hechos);
        }
        // with the plan's notes, the floor's materials text after its details
        if (con_cuadro && !hechos.empty())
            materiales_planta(dirBase, nombreObra, obra, numPlano, f, num, grupos, &opc, opc.escala,
                              opc.escala_vertical, hechos);
        if (dp->con_resumen_medi) {
            // the steel of the concrete columns and walls drawn here
            tabla_acero_planta(dirBase, nombreObra, obra, f, con_pilares, con_pantallas, acero, hechos);
            // the profiles of the steel columns ending on this floor
            dibcpu_lista_perfiles_t conf{}, lam{};
            dibcpu_perfiles_pilares(obra, num, grupos, f, &conf, &lam);
            tabla_perfiles_planta(dirBase, nombreObra, obra, f, CIERTO, &conf, &opc, hechos);
            tabla_perfiles_planta(dirBase, nombreObra, obra, f, FALSO, &lam, &opc, hechos);
            dibcpu_libera_lista_perfiles(&conf);
            dibcpu_libera_lista_perfiles(&lam);
        }
        // The drawings in hechos hold their own strings and entries, so nothing below needs the
        // groups.
        dibcpumed_libera_grupos(num, grupos);
        // the floor's quantity table, when the plan puts its bars into one
        const int16_t numTabla =
            dp->con_despiece_en_tabla && columnas != NULL && tablaPorPlanta != NULL ? tablaPorPlanta[f - 1] : -1;
        int32_t baseTablas = 0;
        // Written even for a floor without drawings, with the number 0. The number must match the
        // drawings written in the loop, so nothing may be added to or taken from hechos after
        // this.
        tpl_graba_familia(lista, (int32_t)hechos.size(), caj, numTabla >= 0 ? registro : NULL, &baseTablas);
        for (dibujo_hecho_t &h : hechos) {
            // The plan's detail drawings count as further parts of each drawing. primero is
            // declared outside the floor loop, so it holds for the first drawing of the whole
            // plan, not of each floor. This count and det_graba_detalles below must see the same
            // value, or the announced parts would not match those written.
            const int32_t partes = 1 + (detalles != NULL ? det_num_detalles(detalles, primero) : 0);
            tpl_graba_dibujo(lista, 0, partes, h.titulo.c_str(), FALSO);
            fputs("1\r\n", lista);
            // a detail's bars as rows of the table, or no table data
            if (numTabla < 0 || h.base.empty() || h.entradas.empty() ||
                !contgrup_tabla_barras(dirBase, nombreObra, obra, h.base.c_str(), h.titulo.c_str(), lista, columnas,
                                       numTabla, baseTablas, (int32_t)h.entradas.size(), h.entradas.data(), merma,
                                       NULL, pil_nombre_fichero_fpl))
                tpl_graba_datos_dibujo(lista, 0, 0, 0, 0, NULL, NULL);
            // The order of these writes is the record's layout: outline, title, path, closing
            // line, then the plan's details.
            tpl_graba_contorno(lista, &h.contorno, FALSO);
            tpl_graba_linea(lista, h.titulo.c_str(), TPL_MAX_NOMBRE_PARTE);
            tpl_graba_linea(lista, h.ruta.c_str(), TPL_MAX_RUTA_PLANO);
            fputs("0\r\n", lista);
            if (detalles != NULL) det_graba_detalles(lista, detalles, &primero);
            primero = FALSO;
            // The single release of the vertices, which the copies of this drawing have shared
            // since it was read back.
            vplan_libera_contorno(&h.contorno);
        }
    }
    opcpil_libera_capas(&op);
    opcpil_destruye(&op);
    return 1;
}
