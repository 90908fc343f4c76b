// lstpesim.cpp - the worst-case combinations of the column listing (lstpesim.h).
#define MODULO_FUENTE "lstarm (VU2DAV)"
#include "lstpesim.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "convers.h"
#include "dgedarm.h"
#include "dimenpil.h"
#include "dlginfo.h"
#include "dlgpes.h"
#include "esfpil.h"
#include "geoobra.h"
#include "hpesimo.h"
#include "lstarm.h"
#include "lstpil.h"
#include "obramat.h"
#include "obtramo.h"
#include "obtramo2.h"
#include "piezas.h"
#include "pilhilos.h"
#include "veassert.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

#define ENTPIL2 "/usr/VELK/Q8W/ENTPIL2"

static const char *E(uint16_t n) { return msg_texto(ENTPIL2, n); }

// Stands in both table headings; it starts at 1 and keeps the last number given through
// lstpesim_pon_capitulo, so the chapter has to be set before the tables are written.
static uint16_t s_capitulo = 1;

void lstpesim_pon_capitulo(uint16_t capitulo) { s_capitulo = capitulo; }

// A NULL floor record, or one without a piece, counts as not steel, so the caller may pass a
// missing upper floor directly.
static BOOL es_metalica(const planta_pilar_t *p) { return p != NULL && p->pieza != NULL && descpiez_tipo(p->pieza) == DESCPIEZ_METALICA; }

typedef char terna_t[3][LSTARM_TAM_NUMERO];   // N, Mx, My as the table shows them

// A row of the table as the span's check gives it, its numbers formatted
// (with the second row of a check of two axial forces): the first of its
// list names the floor and the span's levels (or, for the list of the
// head, the head's text).
struct fila_pesimo_t {
    // dos implies cumple: comprobada is filled when cumple is set and segunda when dos is set.
    // Otherwise those texts stay empty and must not be written to the table.
    BOOL primera, cabeza, cumple, dos;
    uint16_t numPlanta;
    terna_t comb, comprobada, segunda;
};

// Unit indices 6 (forces) and 7 (moments) are the ones the table heading passes to
// conv_texto_unidad; change them together or the figures and their units disagree.
static void formatea(terna_t t, double N, double Mx, double My)
{
    lstarm_formato_numero(conv_convierte(1, 6, N), t[0]);
    lstarm_formato_numero(conv_convierte(1, 7, Mx), t[1]);
    lstarm_formato_numero(conv_convierte(1, 7, My), t[2]);
}

// A column's rows, span after span in the order the table lists them
// (inicio[v]: the first row of the v-th span listed).
struct filas_pilar_t {
    std::vector<fila_pesimo_t> filas;
    // Holds one closing entry beyond the spans, so span v owns rows inicio[v] up to but not
    // including inicio[v + 1]. Two spans with 3 and 2 rows give {0, 3, 5}; two equal neighbours
    // mean a span without rows.
    std::vector<size_t> inicio;
};

// The table while it is written.
struct tabla_pesimos_t {
    listado_t *l;
    // Next free table row, carried on from one column to the next by escribe_pilar.
    uint16_t fila;
    // Sized for all the columns before the walk starts, so no element moves while threads hold
    // pointers into it.
    std::vector<filas_pilar_t> pilares;   // each column's, until its rows are written
};

// the column whose rows the span walk's callback adds to, each thread its own
static thread_local filas_pilar_t *s_filas = NULL;

// The entries of one list on floor planta, checked with the concrete indHorm.
static void filas(obra_t *obra, pilar_t *pilar, uint16_t tramo, planta_pilar_t *planta, pesimos_t *pes,
                  combs_pilar_t *conf, combs_pilar_t *lam, uint16_t indHorm, uint16_t indAcero, BOOL cabeza,
                  uint16_t numPlanta)
{
    const BOOL acero = es_metalica(planta);
    if (acero) ASERTO_TEXTO(conf != NULL || lam != NULL, "combsAceroConfPil != NULL || combsAceroLamPil != NULL");
    else ASERTO_TEXTO(pes != NULL, "trpil != NULL");
    // Steel needs at least one of its two combination lists, concrete needs pes; with nothing to
    // read, the span simply gets no rows from this list.
    if (acero ? conf == NULL && lam == NULL : pes == NULL) return;
    const uint16_t n = hpesimo_num_combs(obra, planta, pes, conf, lam);
    for (uint16_t i = 0; i < n; i++) {
        double N = 0, Mx = 0, My = 0, N1 = 0, Mx1 = 0, My1 = 0, N2 = 0, Mx2 = 0, My2 = 0;
        hpesimo_esfuerzos_comb(obra, planta, pes, conf, lam, i, &N, &Mx, &My);
        BOOL cumple = dlgpes_esfuerzos_combinacion(obra, pilar, tramo, planta, pes, conf, lam, indHorm, indAcero, i,
                                                   &N1, &Mx1, &My1, &N2, &Mx2, &My2);
        if (acero) {
            // For steel the check is expected to return FALSO and its output forces are not used.
            // The combination itself is copied into both results and cumple is forced to CIERTO,
            // so the row shows the same triple in both groups and, N1 being equal to N2, gets no
            // second line.
            ASERTO_TEXTO(cumple == FALSO, "cumple == FALSO");
            N1 = N2 = N, Mx1 = Mx2 = Mx, My1 = My2 = My;
            cumple = CIERTO;
        }
        if (s_filas == NULL) continue;
        s_filas->filas.emplace_back();
        fila_pesimo_t &f = s_filas->filas.back();
        // Marks the first row of a list, not of a span: a span with a foot list and a head list
        // has two such rows, told apart by cabeza.
        f.primera = i == 0 ? CIERTO : FALSO;
        f.cabeza = cabeza;
        f.numPlanta = numPlanta;
        f.cumple = cumple;
        // The axial force alone decides whether there is a second row. N1 = 500 and N2 = 480 give
        // two rows; equal axial forces give one, even if the moments differ.
        f.dos = cumple && std::fabs(N1 - N2) > 1e-9 ? CIERTO : FALSO;
        formatea(f.comb, N, Mx, My);
        if (cumple) formatea(f.comprobada, N1, Mx1, My1);
        if (f.dos) formatea(f.segunda, N2, Mx2, My2);
    }
}

// Called back by obtramo2_procesa_tramo for one span. It turns the span's foot list, and for
// concrete its head list, into rows through filas; the foot is checked with the concrete indHorm
// and the head with indHorSup.
static void lstarm_pesimos_tramo(planta_pilar_t *planta_inf, planta_pilar_t *planta_sup, pesimos_t *pesimos_inf,
                                 pesimos_t *pesimos_sup, combs_pilar_t *conf_inf, combs_pilar_t *conf_sup,
                                 combs_pilar_t *lam_inf, combs_pilar_t *lam_sup, tramo_result_t *, tramo_result_t *,
                                 obra_t *obra, pilar_t *pilar, uint16_t tramo)
{
    uint16_t indHorm = 0, indAcero = 0, indHorSup = 0;
    dimenpil_materiales_tramo(obra, pilar, tramo, &indHorm, &indAcero, &indHorSup);
    int indPlanta = 0;
    uint16_t t = 0;
    obtramo_planta_y_tramo(pilar, tramo, &indPlanta, &t);
    // Spans below the first floor come with a negative floor index and are shown under the first
    // floor. With primeraPlanta 2, index 1 gives 4, while -1 and 0 both give 3.
    const uint16_t numPlanta = (uint16_t)(pilar->primeraPlanta + (indPlanta < 0 ? 0 : indPlanta) + 1);
    filas(obra, pilar, tramo, planta_inf, pesimos_inf, conf_inf, lam_inf, indHorm, indAcero, FALSO, numPlanta);
    if (pesimos_sup != NULL && !es_metalica(planta_inf)) {
        // The head is checked with the upper floor's section, but where the column ends or turns
        // to steel above there is no concrete section there, so the lower floor's is taken.
        planta_pilar_t *p = es_metalica(planta_sup) || planta_sup == NULL ? planta_inf : planta_sup;
        filas(obra, pilar, tramo, p, pesimos_sup, conf_sup, lam_sup, indHorSup, indAcero, CIERTO, numPlanta);
    }
}

// The number of spans of floor k (the first floor's include those below
// it), the lines dgedarm_lineas_tramos_planta gives it.
static int32_t tramos_de_planta(const pilar_t *pilar, int k)
{
    // This count must match the lines dgedarm_lineas_tramos_planta returns, because calcula_pilar
    // numbers its spans with one and escribe_pilar with the other; a difference would put rows
    // beside the wrong levels.
    int32_t n = 0;
    for (uint16_t t = 0; t < obtramo_num_tramos(pilar); t++) {
        int p;
        obtramo_planta_y_tramo(pilar, t, &p, NULL);
        // For k = 0 the negative indices count too: spans on floors -1, 0, 0 and 1 give 3 for
        // floor 0 and 1 for floor 1.
        if (p == k || (k == 0 && p < 0)) n++;
    }
    return n;
}

// Column p's spans checked, on whichever thread (pilhilos.h).
static void calcula_pilar(obra_t *obra, uint16_t p, FILE *fEsf, FILE *fEnv, void *datos)
{
    filas_pilar_t *c = &((tabla_pesimos_t *)datos)->pilares[p];
    pilar_t *pilar = &obra->pilar[p];
    // inicio stays empty here; escribe_pilar makes the same test before it looks at the rows.
    if (pilar->result == NULL) return;   // not designed: the walk has no records to hand on
    // Put back at the end, so the thread does not keep a pointer to rows that escribe_pilar later
    // moves out and frees.
    filas_pilar_t *antes = s_filas;
    s_filas = c;
    for (int k = pilar->numPlantas - 1; k >= 0; k--) {
        const int32_t numLineas = tramos_de_planta(pilar, k);
        // t becomes the index of the floor's lowest span, spans being numbered from the bottom
        // with those of tramos_gpi first. With 1 span there, 2 on floor 0 and 3 on floor 1, floor
        // 1 starts at 3 and is visited as 5, 4, 3; floor 0 then gives 2, 1, 0.
        int32_t t = 0;
        for (int i = 0; i < k; i++) t += pilar->planta[i].tramos.numTramos;
        // On floor 0 the tramos_gpi spans are already inside numLineas, so the start stays at 0.
        if (k > 0) t += pilar->tramos_gpi.numTramos;
        // the floor's spans from the top down
        for (int32_t j = 0; j < numLineas; j++) {
            // Recorded before the walk and even when a results file is missing, so the visit count
            // in escribe_pilar stays in step; such a span just has no rows.
            c->inicio.push_back(c->filas.size());
            if (fEsf != NULL && fEnv != NULL)
                obtramo2_procesa_tramo(obra, pilar, (uint16_t)(t + numLineas - 1 - j), fEsf, fEnv, lstarm_pesimos_tramo);
        }
    }
    // The closing entry that ends the last span's range.
    c->inicio.push_back(c->filas.size());
    s_filas = antes;
}

static void terna(listado_t *l, uint16_t fila, uint16_t col, const terna_t t)
{
    for (uint16_t k = 0; k < 3; k++) vlist_celda_texto(l, VELKLIST_CENTRO, fila, (uint16_t)(col + k), 0, t[k]);
}

// Column p's rows, on the calling thread, its checks done.
static void escribe_pilar(obra_t *obra, uint16_t p, void *datos)
{
    tabla_pesimos_t *d = (tabla_pesimos_t *)datos;
    listado_t *l = d->l;
    filas_pilar_t c;
    // Takes the rows out of the shared table, so their memory is released when this function
    // returns and not at the end of the whole listing.
    std::swap(c, d->pilares[p]);
    pilar_t *pilar = &obra->pilar[p];
    vlist_linea_horizontal_completa(l, d->fila);
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, d->fila, 0, 0, pilar->ref != NULL ? pilar->ref : "");
    // A column that was not designed takes one row with its reference alone.
    if (pilar->result == NULL) {
        d->fila++;
        return;
    }
    // Counts spans across all the floors, in the same top-down order in which calcula_pilar pushed
    // them; changing either loop means changing both.
    size_t visita = 0;
    for (int k = pilar->numPlantas - 1; k >= 0; k--) {
        // Rules get shorter with the level they separate: full width between columns, from table
        // column 1 between floors, from 2 between spans.
        if (k != pilar->numPlantas - 1) vlist_linea_horizontal(l, d->fila, 1, 9);
        char **lineas = NULL;
        int32_t numLineas = 0;
        uint16_t numTramos = 0;
        dgedarm_lineas_tramos_planta(obra, pilar, (uint16_t)k, &lineas, &numLineas, "%5.2f/%-5.2f", &numTramos);
        for (int32_t j = 0; j < numLineas; j++, visita++) {
            if (j > 0) vlist_linea_horizontal(l, d->fila, 2, 9);
            ASERTO(visita + 1 < c.inicio.size());
            if (visita + 1 >= c.inicio.size()) continue;
            for (size_t r = c.inicio[visita]; r < c.inicio[visita + 1]; r++) {
                const fila_pesimo_t &f = c.filas[r];
                if (f.primera) {
                    // A head list follows the foot rows of its own span, so it shows the head text
                    // in place of the levels and does not repeat the floor number.
                    if (f.cabeza) {
                        vlist_celda_texto(l, VELKLIST_CENTRO, d->fila, 2, 0, E(1555));
                    } else {
                        vlist_celda_numero(l, VELKLIST_CENTRO, d->fila, 1, 0, f.numPlanta, 0);
                        vlist_celda_texto(l, VELKLIST_CENTRO, d->fila, 2, 0, lineas[j]);
                    }
                }
                // Without a valid check the three checked columns stay blank and the combination
                // still appears at its right.
                if (f.cumple) terna(l, d->fila, 3, f.comprobada);
                terna(l, d->fila, 6, f.comb);
                d->fila++;
                if (f.dos) {
                    // The second line repeats neither the combination nor the labels, since it
                    // belongs to the row above.
                    terna(l, d->fila, 3, f.segunda);
                    d->fila++;
                }
            }
        }
        if (lineas != NULL) cad_libera_lineas(numLineas, lineas);
    }
}

// Writes heading, notes and the two header rows, then lets pilhilos_por_pilares run calcula_pilar
// for the checks and escribe_pilar for the cells. The listing itself is touched by the writing
// step, which runs on the calling thread. The job must already be calculated.
void lstarm_pesimos_pilares(listado_t *l, obra_t *obra, uint16_t subcapitulo)
{
    ASERTO_TEXTO(obra->calculada, "obra->calculada");
    vlist_inicia_bloque_filas(l, 10);
    vlist_printf(l, E(1056), (int)s_capitulo, (int)subcapitulo);
    vlist_printf(l, "\n");
    for (uint16_t t : {1017, 1159, 1406, 1125, 1126, 1127, 1128}) vlist_printf(l, "%s", E(t));
    vlist_printf(l, "\n");
    vlist_termina_bloque(l);
    vlist_printf(l, "%s", E(1139));
    vlist_printf(l, "        N: (%s)    Mx,My: (%s)", conv_texto_unidad(6), conv_texto_unidad(7));
    vlist_printf(l, "\n");
    vlist_inicia_tabla(l, 1, 2, 0, 3, 0);
    vlist_linea_horizontal_completa(l, 0);
    // The lines leave columns 3 to 5 and 6 to 8 undivided, so that each N, Mx, My triple reads as
    // one group.
    for (uint16_t c : {0, 1, 2, 3, 6, 9}) vlist_linea_vertical_completa(l, c);
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 1, 0, 0, E(1376));
    vlist_celda_texto(l, VELKLIST_CENTRO, 1, 1, 0, E(1377));
    vlist_celda_texto(l, VELKLIST_CENTRO, 1, 2, 0, E(1378));
    vlist_agrupacion_columnas(l, E(1117), VELKLIST_CENTRO, 0, 3, 5, NULL);
    vlist_agrupacion_columnas(l, E(1121), VELKLIST_CENTRO, 0, 6, 8, NULL);
    const char *ns[3] = {"N", "Mx", "My"};
    for (uint16_t c = 0; c < 6; c++) vlist_celda_texto(l, VELKLIST_DERECHA, 1, (uint16_t)(3 + c), 0, ns[c % 3]);
    // Either file may fail to open. The table is still drawn, but calcula_pilar then leaves out
    // the span checks, and the closing below tests each pointer.
    FILE *fEsf = esfpil_abre_fichero_esfuerzos(obra->nombre);
    FILE *fEnv = esfpil_abre_fichero_pesimos(obra->nombre);
    // Rows 0 and 1 are the header, so the data start at row 2.
    tabla_pesimos_t d{l, 2, std::vector<filas_pilar_t>(obra->numPilares)};
    pilhilos_por_pilares(obra, fEsf, fEnv, CIERTO, calcula_pilar, escribe_pilar, &d);
    vlist_linea_horizontal_completa(l, d.fila);
    vlist_termina_tabla(l);
    if (fEsf != NULL) lc_fclose(fEsf);
    if (fEnv != NULL) lc_fclose(fEnv);
}

/* ---------------------------------------------------------------- concrete walls */

static lstarm2d_servicios_t s_lstarm2d;

// The table is copied, so the caller's structure need not outlive the call; NULL clears the slots
// and lstarm_muros_hormigon then writes its "not available" line.
void lstarm2d_registra_servicios(const lstarm2d_servicios_t *servicios)
{
    s_lstarm2d = servicios != NULL ? *servicios : lstarm2d_servicios_t{};
}

void lstarm_muros_hormigon(listado_t *listado, obra_t *obra)
{
    // A job without concrete walls writes nothing at all, not even the line about the missing
    // option.
    if (!lstarm_hay_muros_hormigon(obra)) return;
    const lstarm2d_servicios_t &sv = s_lstarm2d;
    if (sv.lstarm2d_crea_grupo == NULL || sv.lstarm2d_nombres_plantas == NULL || sv.lstarm2d_NuevoArmado == NULL ||
        sv.lstarm2d_lista_grupo == NULL || sv.lstarm2d_libera_grupo == NULL) {
        // \xA2 is the accented o in the DOS code pages 437 and 850. The escape ends by itself
        // before the n, which is not a hexadecimal digit; a following letter from a to f would be
        // swallowed.
        vlist_escribe_linea(listado, "Opci\xA2n no disponible en esta versi\xA2n");
        return;
    }
    lstarm2d_t *grupo = sv.lstarm2d_crea_grupo();
    // what is handed to the listing, kept until it is freed: per wall its
    // floor labels, its reinforcement and its two widths
    std::vector<array_t *> nombres, armados, izquierdos, derechos;
    array_t *muros = obra_muros(obra);
    for (uint32_t i = 0; i < arr_GetNumElementos(muros); i++) {
        muro_t *m = mur_muro(muros, i);
        if (mur_tipo_muro(m) != MURO_HA_SOTANO) {
            ASERTO_TEXTO(mur_tipo_muro(m) == MURO_FABRICA, "mur_tipo_muro(muro) == MURO_FABRICA");
            continue;
        }
        uint16_t primera = 0, num = 0;
        mur_rango_plantas(obra, m, &primera, &num);
        // With num at 0 the loop below does not read m->armados, and the wall reaches the group
        // with empty arrays.
        if (m->armados == NULL) num = 0;   // not designed: offered without pieces
        array_t *et = sv.lstarm2d_nombres_plantas(primera, num);
        array_t *arm = arr_Crear(0, elem_PUNTERO, 0);
        array_t *izq = arr_Crear(0, elem_DOUBLE, 0);
        array_t *der = arr_Crear(0, elem_DOUBLE, 0);
        for (uint16_t k = 0; k < num; k++) {
            double ai = 0.0, ad = 0.0;
            // The thickness is asked for by floor number counted from 1, while armados is indexed
            // from the wall's own first floor: with primera 2 and k 0 this is floor 3 and
            // armados[0].
            const double total = mur_espesor_planta((uint16_t)(primera + 1 + k), m, &ai, &ad);
            ASERTO_TEXTO(fabs(total - ai - ad) < .00001, "fabs(anchoTotal - anchoIzq - anchoDer) < .00001");
            arr_AnyadirPuntero(arm, m->armados[k]);
            arr_AnyadirDouble(izq, ai);
            arr_AnyadirDouble(der, ad);
        }
        sv.lstarm2d_NuevoArmado(grupo, m->referencia != NULL ? m->referencia : "", et, arm, izq, der, di_DlogInfo);
        // The four vectors grow together, so index k means the same wall in each of them when they
        // are freed.
        nombres.push_back(et);
        armados.push_back(arm);
        izquierdos.push_back(izq);
        derechos.push_back(der);
    }
    sv.lstarm2d_lista_grupo(listado, grupo, obra_diametros_barras_pilares(obra), obra_diametros_estr_pilares(obra));
    // The group goes first, since it was given these arrays; they are destroyed after it.
    sv.lstarm2d_libera_grupo(grupo);
    for (size_t k = 0; k < nombres.size(); k++) {
        arr_Destruir(nombres[k]);
        arr_DestruirPunteros(armados[k], [](void *) {});   // the records stay the wall's
        arr_Destruir(izquierdos[k]);
        arr_Destruir(derechos[k]);
    }
}

/* ---------------------------------------------------------------- shear walls */

static lstpesim_pantallas_t s_pantallas;

// Copies the slots as lstarm2d_registra_servicios does; without ARMP_comprueba_planta_pesimos the
// shear-wall table is replaced by a single line.
void lstpesim_registra_pantallas(const lstpesim_pantallas_t *servicios)
{
    s_pantallas = servicios != NULL ? *servicios : lstpesim_pantallas_t{};
}

// Fills textos by table position: 0 the criterion's name, 1 to 3 Nx, Ny, Nxy, 4 to 6 the moments,
// 7 and 8 the shears. Positions a criterion does not use stay empty, which the caller tests.
// valores is packed, without gaps: 5 numbers for criterion 6, 6 for the others; it is not read
// when con_valores is false.
void lstarm_textos_criterio(char textos[9][31], uint16_t criterio, const double *valores, BOOL con_valores)
{
    for (int i = 0; i < 9; i++) textos[i][0] = '\0';
    // The names are consecutive messages: criteria 0 to 6 take 1398 to 1404, and 1405 is the text
    // used in place of values. An eighth criterion would run into it.
    const char *nombre = E((uint16_t)(1398 + criterio));
    ASERTO_TEXTO(strlen(nombre) <= 30, "strlen(txt) <= 30");
    snprintf(textos[0], 31, "%s", nombre);
    if (!con_valores) {
        snprintf(textos[1], 31, "%s", E(1405));
        return;
    }
    // criterion 6: the in-plane forces and the shears; the others the
    // in-plane forces and the moments
    static const int pos6[5] = {1, 2, 3, 7, 8};
    const int n = criterio == 6 ? 5 : 6;
    for (int k = 0; k < n; k++) {
        // For criterion 6, valores[3] goes to position 7 (Qx); for the others it goes to position
        // 4 (Mx).
        const int pos = criterio == 6 ? pos6[k] : k + 1;
        // Positions 4 to 6 are moments and take unit 7; forces and shears take unit 6.
        const unsigned short tipo = pos >= 4 && pos <= 6 ? 7 : 6;
        char t[LSTARM_TAM_NUMERO];
        lstarm_formato_numero(conv_convierte(1, tipo, valores[k]), t);
        ASERTO_TEXTO(strlen(t) <= 30, "strlen(txt) <= 30");
        snprintf(textos[pos], 31, "%.30s", t);
    }
}

void lstarm_pesimos_pantallas(listado_t *l, obra_t *obra, uint16_t subcapitulo)
{
    const lstarm_servicios_t *sv = lstarm_servicios();
    // These slots are indispensable; texto_error_lado and cierra_pantallas are optional and are
    // tested where they are used.
    if (sv->abre_pantallas == NULL || sv->plantas_pantalla == NULL || sv->lados_pantalla == NULL ||
        sv->lee_lado == NULL || s_pantallas.ARMP_comprueba_planta_pesimos == NULL) {
        vlist_escribe_linea(l, "Opci\xA2n no disponible en esta versi\xA2n");
        return;
    }
    vlist_inicia_bloque_filas(l, 10);
    if (subcapitulo == 2) vlist_printf(l, "\n\n");
    vlist_printf(l, E(1255), (int)s_capitulo, (int)subcapitulo);
    vlist_printf(l, "\n");
    for (uint16_t t = 1407; t <= 1417; t++) vlist_printf(l, "%s", E(t));
    vlist_termina_bloque(l);
    vlist_printf(l, "%s", E(1418));
    vlist_printf(l, "        Nx,Ny,Nxy,Qx,Qy: %s/m", conv_texto_unidad(6));
    vlist_printf(l, "              Mx,My,Mxy: %s/m", conv_texto_unidad(7));
    vlist_printf(l, "\n");
    vlist_inicia_tabla(l, 0, 2, 0, 2, 0);
    for (uint16_t c : {0, 1, 2, 3, 4, 13}) vlist_linea_vertical_completa(l, c);
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 1, 0, 0, E(1196));
    vlist_celda_texto(l, VELKLIST_CENTRO, 1, 1, 0, E(1377));
    vlist_celda_texto(l, VELKLIST_CENTRO, 1, 2, 0, E(1270));
    vlist_celda_texto(l, VELKLIST_CENTRO, 1, 3, 0, E(1442));
    vlist_celda_texto(l, VELKLIST_DERECHA, 1, 4, 0, E(1160));
    const char *ns[8] = {"Nx", "Ny", "Nxy", "Mx", "My", "Mxy", "Qx", "Qy"};
    for (uint16_t c = 0; c < 8; c++) vlist_celda_texto(l, VELKLIST_DERECHA, 1, (uint16_t)(5 + c), 0, ns[c]);
    int16_t grupo = 0;
    // Groups columns 4 to 10 and keeps the group's number, with which a criterion without values
    // later writes one text across them.
    vlist_agrupacion_columnas(l, "  ", VELKLIST_CENTRO, 0, 4, 10, &grupo);
    void *f = sv->abre_pantallas(obra);
    uint16_t fila = 2;
    const geoObra_t *g = obra->pantallas;
    // With no shear walls in the job the table consists of its header alone.
    for (uint16_t u = 0; g != NULL && u < g->numGeoUsadas; u++) {
        const geoUsada_t *gu = &g->geoUsada[u];
        ASERTO_TEXTO(gu->pantUsada.result != NULL, "geoUsada->pantUsada.result != NULL");
        uint16_t primera = 0, num = 0;
        sv->plantas_pantalla(obra, u, &primera, &num);
        vlist_linea_horizontal_completa(l, fila);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, gu->pantUsada.ref != NULL ? gu->pantUsada.ref : "");
        for (int ip = (int)num - 1; ip >= 0; ip--) {
            if (ip < (int)num - 1) vlist_linea_horizontal(l, fila, 1, 13);
            // ip counts from the wall's own first floor, so with primera 0 and ip 2 the floor
            // shown is 3.
            vlist_celda_numero(l, VELKLIST_DERECHA, fila, 1, 0, primera + ip + 1, 0);
            const uint16_t lados = sv->lados_pantalla(f, obra, u, (uint16_t)ip);
            for (uint16_t lado = 0; lado < lados; lado++) {
                if (lado > 0) vlist_linea_horizontal(l, fila, 2, 13);
                lstarm_lado_pantalla_t d{};
                if (sv->lee_lado(f, obra, u, (uint16_t)ip, lado, &d)) {
                    vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 2, 0, "(%5.2lf, %5.2lf) (%5.2lf, %5.2lf)", d.x1,
                                       d.y1, d.x2, d.y2);
                    // A side with an error shows its message, wrapped to 14 characters, in the
                    // criterion column instead of the seven criteria. The text is released here
                    // once written.
                    if (d.error != 0) {
                        char *t = sv->texto_error_lado != NULL ? sv->texto_error_lado(d.error) : NULL;
                        if (t != NULL) {
                            vlist_celda_texto_partido(l, VELKLIST_IZQUIERDA, fila, 3, 0, t, 14);
                            cad_libera(t);
                        }
                    } else {
                        double valor[7] = {}, esf[7][6] = {};
                        BOOL estribos = FALSO;
                        s_pantallas.ARMP_comprueba_planta_pesimos(f, obra, u, (uint16_t)ip, lado, valor, esf, &estribos);
                        for (uint16_t c = 0; c < 7; c++) {
                            char tx[9][31];
                            // Criterion 6 has figures when the check reports estribos; the other
                            // six have them regardless.
                            const BOOL valores = c < 6 || estribos;
                            lstarm_textos_criterio(tx, c, esf[c], valores);
                            vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 3, c, tx[0]);
                            if (!valores) {
                                vlist_celda_agrupacion(l, grupo, VELKLIST_CENTRO, fila, c, E(1405));
                                continue;
                            }
                            char v[LSTARM_TAM_NUMERO];
                            snprintf(v, sizeof v, "%.2f", valor[c]);
                            vlist_celda_texto(l, VELKLIST_DERECHA, fila, 4, c, v);
                            for (uint16_t k = 1; k <= 6; k++)
                                vlist_celda_texto(l, VELKLIST_DERECHA, fila, (uint16_t)(4 + k), c, tx[k]);
                            // Filled for criterion 6 alone, whose moment columns 8 to 10 in turn
                            // receive empty texts from the loop above.
                            if (tx[7][0] != '\0') vlist_celda_texto(l, VELKLIST_DERECHA, fila, 11, c, tx[7]);
                            if (tx[8][0] != '\0') vlist_celda_texto(l, VELKLIST_DERECHA, fila, 12, c, tx[8]);
                        }
                    }
                }
                // Advances once per side, whether it showed criteria, an error or could not be
                // read, so the next side starts on a row of its own.
                fila++;
            }
        }
    }
    vlist_linea_horizontal_completa(l, fila);
    vlist_termina_tabla(l);
    if (f != NULL && sv->cierra_pantallas != NULL) sv->cierra_pantallas(f);
}
