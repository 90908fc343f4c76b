// expacim.cpp - the export of the founded columns' starts (expacim.h).
#define MODULO_FUENTE "expacim (VU2DAV)"
#include "expacim.h"
#include "configpl.h"
#include "descperf.h"
#include "obrapil.h"
#include "piezas.h"
#include "pzmetopr.h"
#include "pzmetstr.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "cotas.h"
#include "datcalc.h"
#include "dgcalc.h"
#include "dlginfo.h"
#include "ep2menu.h"
#include "esfpil.h"
#include "obcmbtab.h"
#include "obra.h"
#include "obtramo.h"
#include "pilares.h"
#include "piezas.h"
#include "placas.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"

#define EXPACIM_CATALOGO_CIM "/usr/VELK/GRUNDEL/PROGRAMA/GRUND"
#define EXPACIM_CATALOGO "/usr/VELK/Q8W/ENTPIL2"
#define EXPACIM_TEXTO_SIN_RESULTADOS 2561
#define NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"

// Two separate answers: the output is the code to export under, the return value whether the bars
// go along with it. Codes 3 and 4 are exported as 1 with their bars, 6 and 7 as 1 without them,
// both after a message.
BOOL expacim_norma_horm_a_exportar(int32_t normaHorm, int32_t *normaHormAExportar)
{
    ASERTO_PUNTERO(normaHormAExportar);
    switch (normaHorm) {
    case 1: case 2: case 5:
        *normaHormAExportar = normaHorm;
        return CIERTO;
    case 3: case 4:
        *normaHormAExportar = 1;
        di_DlogError("%s", 0, msg_texto(EXPACIM_CATALOGO_CIM, 612));
        return CIERTO;
    case 6: case 7:
        *normaHormAExportar = 1;
        di_DlogError("%s", 0, msg_texto(EXPACIM_CATALOGO_CIM, 657));
        return FALSO;
    // An unknown code is reported as an internal error but still passed on unchanged, with the
    // bars.
    default:
        *normaHormAExportar = normaHorm;
        ERROR_INTERNO();
        return CIERTO;
    }
}

// NULL gives an empty string of its own rather than NULL, so the result can always be released
// with mem_free; the extra zeroed byte is the terminator.
static char *s_copia(const char *c)
{
    const size_t n = c != NULL ? strlen(c) : 0;
    char *r = (char *)mem_calloc(n + 1, 1);
    if (n > 0) memcpy(r, c, n);
    return r;
}

// Releases what the record owns, not the record itself, which sits in the caller's array.
// Everything ends at zero, so a second call on the same record finds nothing to free.
void expacim_libera_pilar(pilarExportacion *p)
{
    if (p->referencia != NULL) mem_free(p->referencia);
    if (p->datosPlaca != NULL) datancl_libera(p->datosPlaca);
    if (p->pieza != NULL) descpiez_libera(p->pieza, NULL);
    double **a[6] = {&p->axiles, &p->momentosX, &p->momentosY, &p->cortantesX, &p->cortantesY, &p->torsores};
    for (double **v : a) {
        if (*v != NULL) mem_free(*v);
        *v = NULL;
    }
    memset(p, 0, sizeof *p);
}

void expacim_libera(obraExportacion *e)
{
    if (e == NULL) return;
    if (e->comentario != NULL) mem_free(e->comentario);
    if (e->tipoHipotesis != NULL) mem_free(e->tipoHipotesis);
    if (e->conf_placas != NULL) configpl_libera(e->conf_placas);
    memset(e, 0, sizeof *e);
}

// This one test drives the design check, the count that sizes the array and the filling loop; they
// must go on sharing it, or the array could be overrun or a column without results reached.
static BOOL s_exportado(const pilar_t *p)
{
    return p->gpi == 0 || p->cimentacion_o_apeo == 'C';
}

// The start's piece as designed: a steel start on its designed profile (of
// the piece's own series), any other a copy of the piece.
static descpiez_t *pieza_disenyada(const pilar_t *p, array_t *series)
{
    const descpiez_t *pieza = p->planta[0].pieza;
    const descr_perfil_t *perfil = obra_armado_pilar(p);
    const miembro_metalico_t *propio = descpiez_tipo(pieza) == DESCPIEZ_METALICA ? descpiez_piezamet(pieza) : NULL;
    // The designed profile is only an index within a series, so it can replace the piece's own
    // only when both come from the same series; in every other case the piece is copied as it
    // stands.
    if (perfil != NULL && propio != NULL && propio->perfil != NULL && perfil->tipo_datos_perfil == DESCPERF_DE_SERIES &&
        propio->perfil->tipo_datos_perfil == DESCPERF_DE_SERIES && perfil->indice_serie == propio->perfil->indice_serie) {
        miembro_metalico_t *m = pzmetopr_pieza_con_perfil(propio, series, perfil->indice_perfil);
        if (m != NULL) return descpiez_crea_metalica(m, descpiez_traspuesta(pieza));
    }
    return descpiez_copia(pieza, series);
}

static void s_par(expacim_barras_t *par, const grupo_barras_t *g)
{
    // Without bars the group's diameter index means nothing, so it is exported as 0.
    par->indDiam = g->numBarras > 0 ? g->indDiam : 0;
    par->numBarras = g->numBarras;
}

// On CIERTO the caller owns the contents of e and the column array and must release both. Both
// FALSO returns come before the first allocation, so a refused call leaves nothing to free; keep
// new checks above that point.
BOOL expacim_recoge(obra_t *obra, obraExportacion *e, pilarExportacion **pilares, uint32_t *numPilares)
{
    ASERTO_PUNTERO(obra);
    memset(e, 0, sizeof *e);
    *pilares = NULL;
    *numPilares = 0;
    if (!obra_comprueba_resultados(obra, CIERTO)) return FALSO;

    // Every founded column must have been designed before anything is gathered.
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        const pilar_t *p = &obra->pilar[i];
        if (s_exportado(p) && p->result == NULL) {
            // Stops at the first undesigned column and names it; the catalogue text is itself the
            // format that takes the reference.
            di_DlogError(msg_texto(EXPACIM_CATALOGO, EXPACIM_TEXTO_SIN_RESULTADOS), 0, p->ref != NULL ? p->ref : "");
            return FALSO;
        }
    }

    int32_t norma = 0;
    // FALSO here does not stop the export: geometry and forces are still gathered and only the bar
    // fields stay at zero.
    const BOOL conArmado = expacim_norma_horm_a_exportar(obra->normaHorm, &norma);
    ASERTO(obra->horm_forjados_cimentacion.tipo == MAT_HORMIGON);
    ASERTO(obra->acero_barras_pilares.tipo == MAT_ACERO);

    size_t n1 = obra->titulo_1 != NULL ? strlen(obra->titulo_1) : 0;
    size_t n2 = obra->titulo_2 != NULL ? strlen(obra->titulo_2) : 0;
    // Two bytes beyond the titles, for the space between them and the terminator: titles of 5 and
    // 3 characters take 10 bytes.
    e->comentario = (char *)mem_calloc(n1 + n2 + 2, 1);
    if (n1 > 0) memcpy(e->comentario, obra->titulo_1, n1);
    e->comentario[n1] = ' ';
    if (n2 > 0) memcpy(e->comentario + n1 + 1, obra->titulo_2, n2);
    e->normaHorm = norma;
    e->normaAceroConf = obra->normaAceroConf;
    e->normaAceroLam = obra->normaAceroLam;
    const datosCalc_t *d = obra->datosCalc;
    ASERTO_PUNTERO(d);
    // Two hypothesis counts are in play: this one sizes the exported arrays, while numHipFront,
    // the solver's, sizes the block read from the force file. They are not interchangeable.
    const uint16_t numHip = obcmb_numHipRealTotal(d);
    ASERTO(numHip >= 1);
    e->numHipotesis = numHip;
    e->tipoHipotesis = (uint16_t *)mem_calloc(numHip > 0 ? numHip : 1, sizeof(uint16_t));
    for (uint16_t h = 0; h < numHip; h++) e->tipoHipotesis[h] = (uint16_t)obcmb_naturaleza_hipotesis(d, h, NULL);
    e->indHormCimentacion = obra->horm_forjados_cimentacion.indice;
    e->indAceroBarras = obra->acero_barras_pilares.indice;
    // The job's plate settings are copied because expacim_libera frees whatever e holds; sharing
    // the pointer would destroy the job's own.
    e->conf_placas = obra->configPlacas != NULL ? configpl_copia(obra->configPlacas) : configpl_lee_por_defecto();

    uint32_t cuantos = 0;
    for (uint16_t i = 0; i < obra->numPilares; i++)
        if (s_exportado(&obra->pilar[i])) cuantos++;
    *pilares = (pilarExportacion *)mem_calloc(cuantos > 0 ? cuantos : 1, sizeof(pilarExportacion));
    // Leaves before the force file is opened, since a missing file stops the program; the caller
    // still gets an array it can free.
    if (obra->numPilares == 0) return CIERTO;

    FILE *f = esfpil_abre_fichero_esfuerzos(obra->nombre);
    const uint16_t numHipFront = obcmb_numHipFrontTotal(d);
    double *buffer = (double *)mem_calloc((size_t)numHipFront * 6 + 6, sizeof(double));
    double maximo[NUM_MAX_HIP_AMPLIAR] = {};
    const BOOL ampl = obcmb_factores_ampl_maximos(d, obra->sismo, maximo) > 0;

    for (uint16_t i = 0; i < obra->numPilares; i++) {
        const pilar_t *p = &obra->pilar[i];
        if (!s_exportado(p)) continue;
        // The output index advances only for exported columns, so the array is packed and its
        // positions do not match the job's column numbers.
        pilarExportacion *r = &(*pilares)[(*numPilares)++];
        // The result can be followed without a test because the first loop refused the job if any
        // exported column lacked one.
        const tramo_result_t *a = &p->result->arranque;
        const descpiez_t *pieza = p->planta[0].pieza;
        r->tipoPieza = descpiez_tipo(pieza);
        r->pieza = pieza_disenyada(p, obra->datosRes.series_perfiles);
        if (r->tipoPieza == DESCPIEZ_METALICA) {
            ASERTO(!a->insuficiente || a->rm.perfil == NULL);
            if (p->dat_placa_anclaje != NULL) r->datosPlaca = datancl_copia(p->dat_placa_anclaje);
        } else if (r->tipoPieza != DESCPIEZ_HORMIGON_RECTANGULAR && r->tipoPieza != DESCPIEZ_HORMIGON_CIRCULAR) {
            ERROR_INTERNO();
        }

        double x0 = 0, y0 = 0;
        cota_xy_punto(p->punto, &obra->puntos->PunBase, &x0, &y0);
        // The offset is given in the column's own axes and is turned by its angle before being
        // added. At 90 degrees an offset of (2, 0) moves the column by 2 along the building's Y.
        const double ca = cos(p->giro), sa = sin(p->giro);
        r->x = x0 + p->desplazamiento_x * ca - p->desplazamiento_y * sa;
        r->y = y0 + p->desplazamiento_x * sa + p->desplazamiento_y * ca;
        r->angulo = p->giro;
        r->fijacion = p->fijacion;

        double **v[6] = {&r->axiles, &r->momentosX, &r->momentosY, &r->cortantesX, &r->cortantesY, &r->torsores};
        for (double **w : v) *w = (double *)mem_calloc(numHip, sizeof(double));
        const calc_tramo_t *c = obtramo_calculo(p, 0);
        // The buffer is shared by all columns; without clearing it, a column with no calculated
        // span would export the forces of the one before.
        memset(buffer, 0, ((size_t)numHipFront * 6 + 6) * sizeof(double));
        if (c != NULL) fr_lee_valores_punto(numHipFront, 0, 6, c->numPuntosEsf, c->posEsfuerzos, buffer, f);
        for (uint16_t h = 0; h < numHip; h++) {
            // The six values follow the file's order, N, Qy, -Qx, T, Mx, My. The export turns the
            // sign of both moments and both shears against the section's convention; shear x is
            // copied as it is because it is already stored negated.
            double s[6] = {0, 0, 0, 0, 0, 0};
            obcmb_esf6_hipotesis(s, h, d, obra->sismo, buffer, ampl ? maximo : NULL);
            r->axiles[h] = s[0];
            r->momentosX[h] = -s[4];
            r->momentosY[h] = -s[5];
            r->cortantesX[h] = s[2];
            r->cortantesY[h] = -s[1];
            r->torsores[h] = s[3];
        }

        // An insufficient start has no valid bars to hand over, so its groups keep the zeros of
        // the allocation, as they do under a code exported without reinforcement.
        if (conArmado && !a->insuficiente) {
            if (r->tipoPieza == DESCPIEZ_HORMIGON_RECTANGULAR) {
                ASERTO(a->rr.esq.numBarras == 4);
                r->armEsquinas.indDiam = a->rr.esq.indDiam;
                r->armEsquinas.numBarras = a->rr.esq.numBarras;
                s_par(&r->armCaraX, &a->rr.caraX);
                s_par(&r->armCaraY, &a->rr.caraY);
            } else if (r->tipoPieza == DESCPIEZ_HORMIGON_CIRCULAR) {
                s_par(&r->armCircular, &a->rc.barras);
            }
        }
        r->referencia = s_copia(p->ref);
    }
    mem_free(buffer);
    lc_fclose(f);
    return CIERTO;
}

// Zero until something is registered, which is why each service is tested for NULL before it is
// called.
static expacim_servicios_t s_servicios;

void expacim_registra_servicios(const expacim_servicios_t *servicios)
{
    // The table is copied, so the caller's need not outlive the call; NULL withdraws all the
    // services.
    if (servicios != NULL)
        s_servicios = *servicios;
    else
        memset(&s_servicios, 0, sizeof s_servicios);
}

// Gathers the data, hands them to the registered exporter and releases everything whether or not
// it succeeded. FALSO covers a refused gathering, a missing exporter and the exporter's own
// failure.
BOOL expacim_exporta(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    obraExportacion e;
    pilarExportacion *pilares = NULL;
    uint32_t num = 0;
    if (!expacim_recoge(obra, &e, &pilares, &num)) return FALSO;
    BOOL ok = FALSO;
    if (s_servicios.exporcim_exporta == NULL) {
        di_DlogInfo("%s", NO_DISPONIBLE);
    } else {
        // The exporter receives the job's name without its extension.
        char *base = vdir_cambia_extension(obra->nombre, "");
        ok = s_servicios.exporcim_exporta(base, &e, obra->datosRes.series_perfiles, pilares, num);
        cad_libera(base);
    }
    // The service releases its part first, because expacim_libera zeroes the structure and would
    // leave it nothing to find. Whatever the service frees it must also set to NULL, or it would
    // be freed again here.
    if (s_servicios.exporcim_libera_obra_exportacion != NULL)
        s_servicios.exporcim_libera_obra_exportacion(&e);
    expacim_libera(&e);
    for (uint32_t i = 0; i < num; i++) {
        if (s_servicios.exporcim_libera_pilar != NULL) s_servicios.exporcim_libera_pilar(&pilares[i]);
        expacim_libera_pilar(&pilares[i]);
    }
    mem_free(pilares);
    return ok;
}

// The mode's foundations row, offered on any open job: the export, its
// answer shown by its own boxes; a job not calculated has no results to
// export, which its message says (the export itself asserts a calculated
// job).
static void exporta_desde_el_modo(obra_t *obra)
{
    if (!obra->calculada) {
        char *t = msg_expande("#817#");
        di_DlogError("%s", 0, t);
        cad_libera(t);
        return;
    }
    (void)expacim_exporta(obra);
}

void expacim_registra_opcion(void)
{
    // Registration replaces the whole table, so the current one is copied and only this entry
    // changed; starting from an empty table would drop the services others have registered.
    ep_servicios_t s = *ep_servicios();
    s.exporta_cimentacion = exporta_desde_el_modo;
    ep_registra_servicios(&s);
}
