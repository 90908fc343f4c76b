// lstpilesf.cpp - the forces chapters of the column listing (lstpilesf.h).
//
// Mended on purpose: a span or wall floor whose forces the result file
// cannot give (a record past its end) was listed with whatever the read
// left; here the reader warns naming the file and the lines show dashes,
// never zeros that look like results.
#define MODULO_FUENTE "lstarm (VU2DAV)"
#include "lstpilesf.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "convers.h"
#include "datcalc.h"
#include "dgedarm.h"
#include "esfpil.h"
#include "geoobra.h"
#include "lstarm.h"
#include "obcmbtab.h"
#include "obranom.h"
#include "obtramo.h"
#include "veassert.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

#define ENTPIL2 "/usr/VELK/Q8W/ENTPIL2"
#define LSTPILESF_ETIQUETA 40   // characters of a hypothesis or mode label

// Hands back the catalog's own pointer without copying it, so a text must be used before E is
// called again. The calls in this file keep to one E in each statement.
static const char *E(uint16_t n) { return msg_texto(ENTPIL2, n); }

static const char *const s_componentes[6] = {"N", "Mx", "My", "Qx", "Qy", "T"};
// Indexed like s_componentes, by place in the display order and not by the solver's order: kind 6
// for the forces N, Qx and Qy, kind 7 for the moments Mx, My and T. Both line writers convert with
// it, so their values must already have gone through orden_listado.
static const uint16_t s_unidad[6] = {6, 7, 7, 6, 6, 7};   // kind of each component in display order

static BOOL hay_pantallas(const obra_t *obra) { return obra->pantallas != NULL && obra->pantallas->numGeoUsadas > 0; }

/* ---------------------------------------------------------------- values */

// The solver's stored six in display order.
static void orden_listado(const double st[6], double v[6])
{
    // st and v must be different arrays, because later lines still read places of st that an
    // overlapping v would already have changed. With st = {100, 5, 7, 0.5, 20, 30}, v becomes N
    // 100, Mx 20, My 30, Qx -7, Qy 5, T 0.5; Qx is the one component whose sign turns.
    v[0] = st[0];
    v[1] = st[4];
    v[2] = st[5];
    v[3] = -st[2];
    v[4] = st[1];
    v[5] = st[3];
}

// The participation factor of mode m in dynamic hypothesis din times the
// mode's coefficient: 0 means the mode does not act in that direction.
static double factor_modo(const obra_t *obra, uint16_t din, uint16_t m)
{
    const datosCalc_t *d = obra->datosCalc;
    ASERTO_TEXTO(d->coefParticipacion_calculados, "obra->datosCalc->coefParticipacion_calculados");
    ASERTO_TEXTO(d->coefParticipacion != NULL, "obra->datosCalc->coefParticipacion != NULL");
    // Coefficients that were not calculated give the same 0 as a mode that does not act, so the
    // mode's line shows dashes and no pointer is followed. Otherwise a participation of 0.8 with a
    // mode coefficient of 0.5 gives 0.4.
    if (!d->coefParticipacion_calculados || d->coefParticipacion == NULL) return 0.0;
    return coefpart_participacion(d->coefParticipacion, obra->sismo, m, din) *
           d->coefParticipacion->hip[din].modo[m].coefModo;
}

// The label of mode m (from 0) of a dynamic hypothesis.
static void etiqueta_modo(char texto[LSTPILESF_ETIQUETA + 1], const char *nombre, uint16_t m)
{
    char modo[LSTPILESF_ETIQUETA + 1];
    // Modes count from 0 in the data and from 1 on paper, so m = 0 is printed as mode 1. The cast
    // to int fits the argument to the catalog text, which serves as the format here; a changed
    // text must still take exactly one int.
    const int n = snprintf(modo, sizeof modo, E(1206), (int)m + 1);
    ASERTO_TEXTO(n > 0, "carsLeidos > 0");
    std::string t = std::string(nombre != NULL ? nombre : "") + " " + (n > 0 ? modo : "");
    // Name and mode text are joined first and cut together, so a long name can push the mode text
    // out of the label. After the cut at 40 characters the copy takes at most 41 bytes with its
    // terminator, which is exactly the size of texto.
    t.resize(std::min(t.size(), (size_t)LSTPILESF_ETIQUETA));   // the label's room
    memcpy(texto, t.c_str(), t.size() + 1);
}

// Every line of one real hypothesis at (fila, *linea) on: one for a static
// hypothesis, one a mode for a dynamic one.  escribe gets the label and the
// display values (NULL: no values) of each line.
template <typename F>
static void lineas_de_hipotesis(obra_t *obra, uint16_t h, const char *nombre, const double *inf, const double *sup,
                                F escribe)
{
    const datosCalc_t *d = obra->datosCalc;
    BOOL dinamica = FALSO;
    uint16_t ind = 0;
    // Turns the running number h of a real hypothesis into its kind and its index within that
    // kind. From here on ind, not h, selects the coefficients, for static and dynamic hypotheses
    // alike.
    obcmb_hip_est_o_din(d, h, &dinamica, &ind);
    double st[6], vi[6], vs[6];
    if (!dinamica) {
        // A NULL inf stands for forces that could not be read. The line is still handed over with
        // its label, so the hypothesis keeps its place in the cell and the writer puts dashes.
        if (inf == NULL) {
            escribe(nombre, (const double *)NULL, (const double *)NULL);
            return;
        }
        obcmb_esf_hip_estatica(d, 6, inf, ind, st);
        orden_listado(st, vi);
        // A caller with only one set of forces passes sup as NULL, as the chapter of the starts
        // does. The bottom set is then used twice, so escribe gets two usable pointers whenever it
        // gets values, and a NULL vi alone is enough to tell that there are none.
        obcmb_esf_hip_estatica(d, 6, sup != NULL ? sup : inf, ind, st);
        orden_listado(st, vs);
        escribe(nombre, (const double *)vi, (const double *)vs);
        return;
    }
    // The loop writes a line for each mode even when there is nothing to show, so a span without
    // forces takes as many lines as one with them. With 3 modes a dynamic hypothesis takes 3
    // lines; with none it takes no line.
    for (uint16_t m = 0; m < d->numModos; m++) {
        char etiqueta[LSTPILESF_ETIQUETA + 1];
        etiqueta_modo(etiqueta, nombre, m);
        // The test of inf comes first, so the asserts of factor_modo are not reached when there
        // are no forces to scale. A factor of exactly 0 gives dashes, which tells a mode that does
        // not act from one whose forces happen to come out as 0.00.
        if (inf == NULL || factor_modo(obra, ind, m) == 0.0) {
            escribe(etiqueta, (const double *)NULL, (const double *)NULL);
            continue;
        }
        obcmb_esf_modo_hip_dinamica(d, obra->sismo, 6, inf, ind, m, st);
        orden_listado(st, vi);
        obcmb_esf_modo_hip_dinamica(d, obra->sismo, 6, sup != NULL ? sup : inf, ind, m, st);
        orden_listado(st, vs);
        escribe(etiqueta, (const double *)vi, (const double *)vs);
    }
}

// The display names of every real hypothesis (cad_libera each).
static std::vector<char *> nombres_hipotesis(obra_t *obra)
{
    std::vector<char *> n(obcmb_numHipRealTotal(obra->datosCalc));
    // The names are built once for a whole table, since each span, wall floor and start repeats
    // them. The position in the vector is the real hypothesis number h that lineas_de_hipotesis
    // expects; the vector owns the strings until libera_nombres.
    for (uint16_t h = 0; h < n.size(); h++) n[h] = obra_nombre_hipotesis(obra, h);
    return n;
}

static void libera_nombres(std::vector<char *> &n)
{
    for (char *s : n)
        if (s != NULL) cad_libera(s);
    // Emptying the vector drops the pointers just released, so a second call finds nothing to
    // free.
    n.clear();
}

/* ---------------------------------------------------------------- lines */

void lstarm_linea_esfuerzos(const double *inf, const double *sup, const char *texto, listado_t *l, uint16_t fila,
                            uint16_t linea, BOOL con_valores)
{
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 3, linea, texto);
    for (uint16_t k = 0; k < 6; k++) {
        for (uint16_t lado = 0; lado < 2; lado++) {
            // The bottom end fills columns 4 to 9 and the top end 10 to 15. For My (k = 2) at the
            // top (lado = 1) this gives 4 + 6 + 2 = 12. The headings and vertical lines of
            // lstarm_esfuerzos_hipotesis rest on the same layout.
            const uint16_t col = (uint16_t)(4 + 6 * lado + k);
            // Without values neither inf nor sup is looked at, so both may be NULL;
            // lstarm_lineas_hipotesis relies on this when a read has failed.
            if (!con_valores) {
                vlist_celda_texto(l, VELKLIST_DERECHA, fila, col, linea, "------");
                continue;
            }
            char n[LSTARM_TAM_NUMERO];
            lstarm_formato_numero(conv_convierte(1, s_unidad[k], (lado == 0 ? inf : sup)[k]), n);
            vlist_celda_texto(l, VELKLIST_DERECHA, fila, col, linea, n);
        }
    }
}

void lstarm_lineas_hipotesis(obra_t *obra, char *const *nombres, const double *valoresInf, const double *valoresSup,
                             listado_t *l, uint16_t *fila, uint16_t *linea)
{
    // nombres must hold at least this many entries, since it is indexed with the same h;
    // nombres_hipotesis sizes its vector from the same count.
    const uint16_t n = obcmb_numHipRealTotal(obra->datosCalc);
    for (uint16_t h = 0; h < n; h++)
        lineas_de_hipotesis(obra, h, nombres[h], valoresInf, valoresSup,
                            [&](const char *texto, const double *vi, const double *vs) {
                                lstarm_linea_esfuerzos(vi, vs, texto, l, *fila, *linea, vi != NULL);
                                (*linea)++;
                            });
    (*fila)++;
}

void lstarm_linea_arranque(BOOL con_valores, const double *valores, BOOL *con_ref, const char *const *ref,
                           const char *texto, listado_t *l, uint16_t fila, uint16_t linea)
{
    // The flag is read before the end of this call can clear it, so the first line with values
    // still carries the reference. Lines with dashes leave the flag as it was, and the line after
    // them writes the reference too.
    if (*con_ref) vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, linea, *ref != NULL ? *ref : "");
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 1, linea, texto);
    for (uint16_t k = 0; k < 6; k++) {
        // valores is read only in this branch, so it may be NULL when con_valores is false. The
        // values are in display order and fill columns 2 to 7, T (k = 5) landing in column 7.
        if (con_valores)
            vlist_celda_numero(l, VELKLIST_DERECHA, fila, (uint16_t)(2 + k), linea,
                               conv_convierte(1, s_unidad[k], valores[k]), 2);
        else
            vlist_celda_texto(l, VELKLIST_CENTRO, fila, (uint16_t)(2 + k), linea, "-----");
    }
    if (con_valores) *con_ref = FALSO;
}

/* ---------------------------------------------------------------- chapter 1122 */

static void unidades(listado_t *l)
{
    vlist_printf(l, "%s", E(1139));
    // Kinds 6 and 7 are the ones s_unidad uses for the cells; the two must change together, or the
    // heading would name units the numbers are not in.
    vlist_printf(l, "        N,Qx,Qy: (%s)    Mx,My,T: (%s)", conv_texto_unidad(6), conv_texto_unidad(7));
    vlist_printf(l, "\n");
}

// The rows of one column: floors from the top down, each floor's spans
// from the top down (the first floor's include those below it).
static void filas_pilar(obra_t *obra, uint16_t p, char *const *nombres, FILE *f, listado_t *l, uint16_t *fila)
{
    pilar_t *pilar = &obra->pilar[p];
    const uint16_t numHipFront = obcmb_numHipFrontTotal(obra->datosCalc);
    // Each solver hypothesis takes six numbers in a point's record. The six extra places keep
    // data() from being NULL even with no hypotheses, which matters because a NULL further down
    // means that the forces were not read.
    std::vector<double> inf((size_t)numHipFront * 6 + 6), sup((size_t)numHipFront * 6 + 6);
    vlist_linea_horizontal_completa(l, *fila);
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, *fila, 0, 0, pilar->ref != NULL ? pilar->ref : "");
    // k is a signed int so that the count down can pass 0 and stop at -1. The upper floors come
    // first in the table, although spans and floors are numbered from the bottom.
    for (int k = pilar->numPlantas - 1; k >= 0; k--) {
        if (k != pilar->numPlantas - 1) vlist_linea_horizontal(l, *fila, 1, 16);
        vlist_celda_numero(l, VELKLIST_DERECHA, *fila, 1, 0, pilar->primeraPlanta + k + 1, 0);
        char **lineas = NULL;
        int32_t numLineas = 0;
        uint16_t numTramos = 0;
        dgedarm_lineas_tramos_planta(obra, pilar, (uint16_t)k, &lineas, &numLineas, "%5.2f/%-5.2f", &numTramos);
        // t0 is the column-wide number of the lowest span in this floor's block. Spans below the
        // first floor come first, then those of each floor upwards. With 1 span below and floors
        // of 2, 1 and 1 spans, k = 2 starts at 1 + 2 + 1 = 4, while k = 0 starts at 0 and so takes
        // in the span below.
        int32_t t0 = k > 0 ? pilar->tramos_gpi.numTramos : 0;
        for (int i = 0; i < k; i++) t0 += pilar->planta[i].tramos.numTramos;
        for (int32_t j = 0; j < numLineas; j++) {
            if (j > 0) vlist_linea_horizontal(l, *fila, 2, 16);
            vlist_celda_texto(l, VELKLIST_CENTRO, *fila, 2, 0, lineas[j]);
            const calc_tramo_t *c = obtramo_calculo(pilar, (uint16_t)(t0 + numLineas - 1 - j));
            BOOL leido = c != NULL && c->numPuntosEsf > 0 && f != NULL;
            // Point 0 is the bottom of the span and point numPuntosEsf - 1 the top; with a single
            // point both reads give the same values. The check for more than 0 points has to come
            // first, as the index of the last point would otherwise wrap round. If either read
            // fails both ends are dropped, so no half-filled row appears.
            if (leido) leido = fr_lee_valores_punto(numHipFront, 0, 6, c->numPuntosEsf, c->posEsfuerzos, inf.data(), f);
            if (leido)
                leido = fr_lee_valores_punto(numHipFront, (uint16_t)(c->numPuntosEsf - 1), 6, c->numPuntosEsf,
                                             c->posEsfuerzos, sup.data(), f);
            // Each span has a table row of its own, so its cell lines start again from 0.
            uint16_t linea = 0;
            lstarm_lineas_hipotesis(obra, nombres, leido ? inf.data() : NULL, leido ? sup.data() : NULL, l, fila,
                                    &linea);
        }
        if (lineas != NULL) cad_libera_lineas(numLineas, lineas);
    }
}

// The rows of one used shear wall: one a floor, from the top down.
static void filas_pantalla(obra_t *obra, uint16_t w, char *const *nombres, FILE *f, listado_t *l, uint16_t *fila)
{
    const pantalla_t *pt = geo_pantalla_usada(obra->pantallas, w);
    const char *ref = obra->pantallas->geoUsada[w].pantUsada.ref;
    const uint16_t numHipFront = obcmb_numHipFrontTotal(obra->datosCalc);
    std::vector<double> inf((size_t)numHipFront * 6 + 6), sup((size_t)numHipFront * 6 + 6);
    vlist_linea_horizontal_completa(l, *fila);
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, *fila, 0, 0, ref != NULL ? ref : "");
    // A wall without geometry still uses up one row, the one holding its reference. Without the
    // step the next wall would write over it.
    if (pt == NULL) {
        (*fila)++;
        return;
    }
    for (int ip = pt->numPlantas - 1; ip >= 0; ip--) {
        if (ip != pt->numPlantas - 1) vlist_linea_horizontal(l, *fila, 1, 16);
        // ip counts within the wall and planta within the job. A wall starting at floor index 1
        // has, for ip = 2, planta 3; it is shown as floor 4 and runs from the height of index 3 to
        // that of index 4.
        const uint16_t planta = (uint16_t)(pt->primeraPlanta + ip);
        vlist_celda_numero(l, VELKLIST_DERECHA, *fila, 1, 0, planta + 1, 0);
        vlist_celda_printf(l, VELKLIST_CENTRO, *fila, 2, 0, "%5.2f/%-5.2f", obra_cota_planta(obra, planta),
                           obra_cota_planta(obra, (uint16_t)(planta + 1)));
        const uint16_t ri = esfpil_registro_pantalla_inf(obra, w, (uint16_t)ip);
        const uint16_t rs = esfpil_registro_pantalla_sup(obra, w, (uint16_t)ip);
        // A wall's two ends are separate records, unlike the points of a column span, so each is
        // read as point 0 of a group of one. Records hold six components, hence the factor: record
        // 5 starts at position 30.
        BOOL leido = f != NULL && fr_lee_valores_punto(numHipFront, 0, 6, 1, 6 * (int32_t)ri, inf.data(), f);
        if (leido) leido = fr_lee_valores_punto(numHipFront, 0, 6, 1, 6 * (int32_t)rs, sup.data(), f);
        uint16_t linea = 0;
        lstarm_lineas_hipotesis(obra, nombres, leido ? inf.data() : NULL, leido ? sup.data() : NULL, l, fila,
                                &linea);
    }
}

void lstarm_esfuerzos_hipotesis(listado_t *l, obra_t *obra)
{
    ASERTO_TEXTO(l != NULL, "(listadoEsfuerzosPilares) != NULL");
    ASERTO_PUNTERO(obra);
    if (l == NULL || obra == NULL) return;
    const BOOL pilares = obra->numPilares > 0, pantallas = hay_pantallas(obra);
    ASERTO_TEXTO(pilares || pantallas, "obra->numPilares > 0 || obra->pantallas->numGeoUsadas > 0");
    ASERTO_TEXTO(obra->calculada == CIERTO, "obra->calculada == CIERTO");
    // Everything is checked before the first line is written, so a job that cannot be listed
    // leaves no heading or open table behind.
    if (!(pilares || pantallas) || !obra->calculada || obra->datosCalc == NULL) return;

    vlist_inicia_bloque_filas(l, 10);
    vlist_printf(l, "%s", E(1017));
    vlist_printf(l, "%s", E(1159));
    if (pilares) vlist_printf(l, "%s", E(1021));
    if (pantallas) vlist_printf(l, "%s", E(1736));
    vlist_printf(l, "\n");
    vlist_termina_bloque(l);
    unidades(l);

    vlist_inicia_tabla(l, 0, 2, 0, 4, 0);
    // The lines fence off reference, floor, heights and label, then the bottom block (4 to 9) and
    // the top block (10 to 15). A change to the columns in lstarm_linea_esfuerzos has to be
    // followed here and in the grouped headings.
    for (uint16_t c : {0, 1, 2, 3, 4, 10, 16}) vlist_linea_vertical_completa(l, c);
    for (uint16_t c = 0; c < 4; c++) vlist_celda_texto(l, VELKLIST_CENTRO, 1, c, 0, E((uint16_t)(1376 + c)));
    vlist_agrupacion_columnas(l, E(1380), VELKLIST_CENTRO, 0, 4, 9, NULL);
    vlist_agrupacion_columnas(l, E(1381), VELKLIST_CENTRO, 0, 10, 15, NULL);
    for (uint16_t c = 0; c < 12; c++)
        vlist_celda_texto(l, VELKLIST_DERECHA, 1, (uint16_t)(4 + c), 0, s_componentes[c % 6]);

    std::vector<char *> nombres = nombres_hipotesis(obra);
    // Rows 0 and 1 hold the headings. The count then runs on from the columns into the walls, so
    // both share one table and one set of names.
    uint16_t fila = 2;
    if (pilares) {
        // A file that does not open does not end the chapter: f stays NULL, the row writers test
        // it, and the rows come out complete with dashes.
        FILE *f = esfpil_abre_fichero_esfuerzos(obra->nombre);
        for (uint16_t p = 0; p < obra->numPilares; p++) filas_pilar(obra, p, nombres.data(), f, l, &fila);
        if (f != NULL) lc_fclose(f);
    }
    if (pantallas) {
        FILE *f = esfpil_abre_fichero_esfuerzos_pantallas(obra->nombre);
        for (uint16_t w = 0; w < obra->pantallas->numGeoUsadas; w++)
            filas_pantalla(obra, w, nombres.data(), f, l, &fila);
        if (f != NULL) lc_fclose(f);
    }
    libera_nombres(nombres);
    // fila is now one past the last row written, so this line closes the table at the bottom.
    vlist_linea_horizontal_completa(l, fila);
    vlist_termina_tabla(l);
}

/* ---------------------------------------------------------------- chapter 1123 */

static BOOL arranca_en_cimentacion(const pilar_t *p) { return p->gpi == 0 || p->cimentacion_o_apeo == 'C'; }

void lstarm_esfuerzos_arranques(listado_t *l, obra_t *obra)
{
    ASERTO_TEXTO(l != NULL, "(listadoEsfuerzosPilares) != NULL");
    ASERTO_PUNTERO(obra);
    if (l == NULL || obra == NULL || obra->numPilares == 0) return;
    ASERTO_TEXTO(obra->calculada, "obra->calculada");
    if (!obra->calculada || obra->datosCalc == NULL) return;

    vlist_inicia_bloque_filas(l, 10);
    unidades(l);
    vlist_termina_bloque(l);

    vlist_inicia_tabla(l, 1, 2, 0, 2, 0);
    vlist_linea_horizontal_completa(l, 0);
    vlist_linea_horizontal_completa(l, 2);
    for (uint16_t c : {0, 1, 2, 8}) vlist_linea_vertical_completa(l, c);
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 1, 0, 0, E(1118));
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 1, 1, 0, E(1119));
    vlist_agrupacion_columnas(l, E(1120), VELKLIST_CENTRO, 0, 2, 7, NULL);
    for (uint16_t c = 0; c < 6; c++) vlist_celda_texto(l, VELKLIST_DERECHA, 1, (uint16_t)(2 + c), 0, s_componentes[c]);

    std::vector<char *> nombres = nombres_hipotesis(obra);
    const uint16_t numHipFront = obcmb_numHipFrontTotal(obra->datosCalc);
    std::vector<double> valores((size_t)numHipFront * 6 + 6);
    FILE *f = esfpil_abre_fichero_esfuerzos(obra->nombre);
    uint16_t fila = 2;
    for (uint16_t p = 0; p < obra->numPilares; p++) {
        const pilar_t *pilar = &obra->pilar[p];
        // Skipping happens before fila moves, so a column that is not listed leaves no empty row.
        if (!arranca_en_cimentacion(pilar)) continue;
        const calc_tramo_t *c = obtramo_calculo(pilar, 0);
        // Span 0 is the lowest and its point 0 the bottom end, which is where the column starts.
        // The tests run from left to right, so c is not followed while NULL and nothing is read
        // for a span without points.
        BOOL leido = f != NULL && c != NULL && c->numPuntosEsf > 0 &&
                     fr_lee_valores_punto(numHipFront, 0, 6, c->numPuntosEsf, c->posEsfuerzos, valores.data(), f);
        // Set again for each column, since lstarm_linea_arranque clears it once the reference
        // stands beside a line with values.
        BOOL con_ref = CIERTO;
        const char *ref = pilar->ref;
        uint16_t linea = 0;
        // All hypotheses of a column share one table row, with linea counting on across them. The
        // NULL in place of the top forces makes lineas_de_hipotesis repeat the bottom ones, which
        // the lambda leaves unnamed and unused.
        for (uint16_t h = 0; h < nombres.size(); h++)
            lineas_de_hipotesis(obra, h, nombres[h], leido ? valores.data() : NULL, NULL,
                                [&](const char *texto, const double *v, const double *) {
                                    lstarm_linea_arranque(v != NULL, v, &con_ref, &ref, texto, l, fila, linea);
                                    linea++;
                                });
        fila++;
        vlist_linea_horizontal_completa(l, fila);
    }
    if (f != NULL) lc_fclose(f);
    libera_nombres(nombres);
    vlist_termina_tabla(l);
}
