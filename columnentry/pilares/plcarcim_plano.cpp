// plcarcim_plano.cpp - the foundation-load plan itself: its plot file, its
// entries in the composition list and the label-size dump (plcarcim.h).
#define MODULO_FUENTE "plcarcim (VU2DAV)"
#include "plcarcim.h"
#include "plcarcim_entorno.h"
#include "dgcarcim_dlg.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cmath>

#include "convers.h"
#include "detalesf.h"
#include "dlginfo.h"
#include "plumytam.h"
#include "esfpil.h"
#include "fncpilar.h"
#include "geoobra.h"
#include "mensajes.h"
#include "contpant.h"
#include "cotas.h"
#include "obrapil.h"
#include "piezas.h"
#include "tplopc.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

#define ENTPIL2 "/usr/VELK/Q8W/ENTPIL2"
// Byte A2 is the accented o of DOS code pages 437 and 850. The escape ends at the n because n is
// no hex digit; a letter from a to f there would be taken into it.
#define NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"
#define CAPA_CARGCIM 1

// Static storage starts zeroed, so each slot is NULL until the first registration and the plan
// refuses to draw.
static plcarcim_servicios_t s_servicios;
// Gathers the result over all labels of one plan. Once CIERTO, plcarcim_comprueba_solape hands it
// back unchanged, so the first overlap found settles the plan.
static BOOL s_se_solapan = FALSO;   // FALSO between plans

void plcarcim_registra_servicios(const plcarcim_servicios_t *servicios)
{
    // The whole table is replaced, not merged. A module that fills only some slots must start from
    // a copy of plcarcim_servicios(), or it empties the slots registered by others.
    s_servicios = servicios != NULL ? *servicios : plcarcim_servicios_t{};
}

const plcarcim_servicios_t *plcarcim_servicios(void) { return &s_servicios; }


// Covers exactly the slots that the plan calls without testing them first. The others (start
// marker, configuration, detail count, details and setting-out) are tested where they are used, so
// a newly called slot needs one or the other.
static BOOL dibujo_disponible(void)
{
    const plcarcim_servicios_t &s = s_servicios;
    return s.dim_referencia != NULL && s.dim_cuadro != NULL && s.dim_arranques != NULL && s.dibuja_rotulo != NULL &&
           s.dibuja_seccion != NULL && s.nombre_fichero_fpl != NULL && s.graba_cajetin != NULL &&
           s.graba_tablas != NULL && s.graba_dibujo != NULL && s.graba_datos_dibujo != NULL &&
           s.graba_contorno != NULL && s.graba_rectangulo != NULL;
}

/* ---------------------------------------------------------------- label sizes */

// The dump of the label sizes under \DIMENSIO, asked for by DEBUGCARGAS.
static void vuelca_dimensiones(const obra_t *obra, const dim_rotulos_t *dim_pil, const dim_rotulos_t *dim_pant)
{
    if (vdir_existe_fichero("/DIMENSIO") || !vdir_crea_directorio_si_no_existe("/DIMENSIO"))
        aviso_interno("No se puede crear el directorio DIMENSIO, ya existe", 0);
    FILE *f = lc_fopen("/DIMENSIO/dimpil", "w", MODULO_FUENTE, __LINE__);
    fprintf(f, " DIMENSIONES PILARES \n ");
    // k advances only on foundation columns, so it follows the foundation index by which dim_pil
    // is ordered, while p is the job index.
    uint16_t k = 0;
    for (uint16_t p = 0; p < obra->numPilares; p++) {
        if (!plcarcim_es_pilar_de_cimentacion(obra, p)) continue;
        const dim_rotulos_t &d = dim_pil[k++];
        fprintf(f, "PILAR %s \n", obra->pilar[p].ref);
        fprintf(f, " %.4lf %.4lf %.4lf %.4lf %.4lf %.4lf %hu\n", d.ancho_referencia, d.alto_referencia, d.ancho_cuadro,
                d.alto_cuadro, d.ancho_arranques, d.alto_arranques, d.lineas_arranques);
        // Flushed after each element, so the lines already written reach the file even if a later
        // element stops the program.
        fflush(f);
    }
    lc_fclose(f);
    f = lc_fopen("/DIMENSIO/dimpant", "w", MODULO_FUENTE, __LINE__);
    const uint16_t nt = obra->pantallas != NULL ? obra->pantallas->numGeoUsadas : 0;
    k = 0;
    for (uint16_t t = 0; t < nt; t++) {
        if (!plcarcim_es_pantalla_de_cimentacion(obra, t)) continue;
        const dim_rotulos_t &d = dim_pant[k++];
        fprintf(f, "PANTALLA  %s \n", obra->pantallas->geoUsada[t].pantUsada.ref);
        fprintf(f, " %.4lf %.4lf %.4lf %.4lf \n", d.ancho_referencia, d.alto_referencia, d.ancho_cuadro, d.alto_cuadro);
        fflush(f);
    }
    lc_fclose(f);
}

// Calls the three size slots without testing them, so the caller must know they are registered
// (dibujo_disponible or plcarcim_tamanyos_disponibles). Both loops must walk the elements in job
// order with the same foundation filter as the arrays' allocation, since k is the only link
// between an element and its record. A NULL array is never touched, as its kind then has no
// element that passes the filter.
void plcarcim_calcula_dimensiones(obra_t *obra, const plcarcim_plano_t *pl, const defplano_cargcim_t *config, dim_rotulos_t *dim_pil,
                                  dim_rotulos_t *dim_pant, FILE *fEsfPil, FILE *fEsfPant)
{
    const plcarcim_servicios_t &s = s_servicios;
    uint16_t k = 0;
    for (uint16_t p = 0; p < obra->numPilares; p++) {
        if (!plcarcim_es_pilar_de_cimentacion(obra, p)) continue;
        dim_rotulos_t &d = dim_pil[k++];
        s.dim_referencia(obra, CIERTO, p, pl, config, &d.ancho_referencia, &d.alto_referencia);
        s.dim_cuadro(obra, CIERTO, p, pl, config, fEsfPil, &d.ancho_cuadro, &d.alto_cuadro);
        s.dim_arranques(obra, p, pl, config, &d.ancho_arranques, &d.alto_arranques, &d.lineas_arranques);
    }
    const uint16_t nt = obra->pantallas != NULL ? obra->pantallas->numGeoUsadas : 0;
    // The shear walls have an array of their own, so their foundation index starts again from 0.
    k = 0;
    for (uint16_t t = 0; t < nt; t++) {
        if (!plcarcim_es_pantalla_de_cimentacion(obra, t)) continue;
        dim_rotulos_t &d = dim_pant[k++];
        s.dim_referencia(obra, FALSO, t, pl, config, &d.ancho_referencia, &d.alto_referencia);
        s.dim_cuadro(obra, FALSO, t, pl, config, fEsfPant, &d.ancho_cuadro, &d.alto_cuadro);
        // A shear wall has no starter label: etiquetas skips that kind for walls, and these small
        // non-zero values only keep the record filled.
        d.ancho_arranques = d.alto_arranques = 0.0001;
        d.lineas_arranques = 1;
    }
    // Only the presence of the variable counts; its value is not read.
    if (getenv("DEBUGCARGAS") != NULL) vuelca_dimensiones(obra, dim_pil, dim_pant);
}

/* ---------------------------------------------------------------- the drawing */

// A progress text of the environment's catalog on the message line.
static void plcarcim_avance(const char *texto)
{
    // The expanded text belongs to this function and is released once shown. Without an expansion
    // the raw code is shown instead.
    char *t = msg_expande_entorno(texto);
    met_info2(t != NULL ? t : texto, NULL);
    if (t != NULL) msg_libera(t);
}

namespace {
// Running extent of what is drawn, in paper units. It starts inverted, so the first point sets all
// four limits: after anyade(3, 2) both x limits are 3 and both y limits 2. vacio() is then FALSO,
// because 3 > 3 does not hold, so a single point already makes the plan count as drawn.
struct limites_t {
    double xmin = DBL_MAX, ymin = DBL_MAX, xmax = -DBL_MAX, ymax = -DBL_MAX;
    void anyade(double x, double y)
    {
        xmin = std::min(xmin, x);
        ymin = std::min(ymin, y);
        xmax = std::max(xmax, x);
        ymax = std::max(ymax, y);
    }
    BOOL vacio() const { return xmin > xmax; }
};
}   // namespace

// Tests the labels of one element for overlap, then draws them and widens the plan's extent. Boxes
// come out in metres of the job and are divided by the scale only for drawing: a corner at 12.5 m
// on a 1:50 plan lands at 0.25. opc must therefore hold the dimension-line lengths in job metres
// too, not the paper lengths of pl->opcDib.
static void etiquetas(vplan_salida_t *salida, obra_t *obra, BOOL es_pilar, uint16_t e, const dim_rotulos_t *dim_pil,
                      const dim_rotulos_t *dim_pant, const plcarcim_plano_t *pl, const dgcarcim_opc_dibujo_t *opc,
                      const defplano_cargcim_t *config, FILE *fEsf, limites_t *lim)
{
    plcarcim_opciones_t o{pl->con_ref, pl->con_arranques, pl->con_cotas};
    // The load table is drawn for each element whatever the options, so its test has no condition;
    // the other two kinds are tested only when they are switched on.
    s_se_solapan = plcarcim_comprueba_solape(obra, es_pilar, e, dim_pil, dim_pant, ROTULO_CUADRO, &o, opc, s_se_solapan);
    if (o.con_ref)
        s_se_solapan =
            plcarcim_comprueba_solape(obra, es_pilar, e, dim_pil, dim_pant, ROTULO_REFERENCIA, &o, opc, s_se_solapan);
    if (o.con_arranques)
        s_se_solapan =
            plcarcim_comprueba_solape(obra, es_pilar, e, dim_pil, dim_pant, ROTULO_ARRANQUES, &o, opc, s_se_solapan);
    // A divisor of 0 or less counts as 1, which avoids a division by zero for a record that was
    // left cleared.
    const double div = pl->divEscala > 0 ? pl->divEscala : 1;
    // Relies on the label kinds being consecutive values from ROTULO_REFERENCIA to
    // ROTULO_ARRANQUES.
    for (int tipo = ROTULO_REFERENCIA; tipo <= ROTULO_ARRANQUES; tipo++) {
        if (tipo == ROTULO_REFERENCIA && !o.con_ref) continue;
        if (tipo == ROTULO_ARRANQUES && (!es_pilar || !o.con_arranques)) continue;
        double x1, y1, x2, y2;
        plcarcim_rectangulo_rotulo(obra, e, dim_pil, dim_pant, es_pilar, tipo, o.con_cotas, opc, &x1, &y1, &x2, &y2);
        s_servicios.dibuja_rotulo(salida, obra, es_pilar, e, tipo, x1 / div, y1 / div, x2 / div, y2 / div, pl, config,
                                  fEsf);
        // Two opposite corners are enough to take the whole box into the extent.
        lim->anyade(x1 / div, y1 / div);
        lim->anyade(x2 / div, y2 / div);
    }
}

// Works through module-wide state: the displacements, the label index and s_se_solapan are set for
// this plan and must all be undone before returning, or the next plan would start with them. The
// order matters: displacements and sizes first, then the index built from them, then the drawing
// that tests against it.
static void dibuja_plano(vplan_salida_t *salida, obra_t *obra, const plcarcim_plano_t *pl, const defplano_cargcim_t *config,
                         FILE *fEsfPil, FILE *fEsfPant, limites_t *lim)
{
    dim_rotulos_t *dim_pil = NULL, *dim_pant = NULL;
    plcarcim_crea_dimensiones(obra, &dim_pil, &dim_pant);
    ASERTO_TEXTO(obra->datosPlanosEstr != NULL && pl->id < obra->datosPlanosEstr->numPlanosCargasCim,
                 "id < obra->datosPlanosEstr->numPlanosCargasCim");
    plcarcim_avance("#909#");
    // the plan's entry of every element's displacements
    const uint16_t nt = obra->pantallas != NULL ? obra->pantallas->numGeoUsadas : 0;
    // Indexed by job index, not foundation index, and zero-filled, so an element with no
    // displacements of its own keeps zeros.
    double (*dp)[6] = obra->numPilares > 0 ? (double (*)[6])mem_calloc(obra->numPilares, sizeof *dp) : NULL;
    double (*dt)[6] = nt > 0 ? (double (*)[6])mem_calloc(nt, sizeof *dt) : NULL;
    for (uint16_t p = 0; p < obra->numPilares; p++)
        if (obra->pilar[p].desplRotulos != NULL) memcpy(dp[p], obra->pilar[p].desplRotulos[pl->id], sizeof dp[p]);
    for (uint16_t t = 0; t < nt; t++) {
        const pantUsada_t &u = obra->pantallas->geoUsada[t].pantUsada;
        // Each wall carries its own count of entries; a plan beyond that count leaves the wall's
        // displacements at zero.
        if (u.desplRotulos != NULL && pl->id < u.numDesplRotulos) memcpy(dt[t], u.desplRotulos[pl->id], sizeof dt[t]);
    }
    dgcarcim_pon_despl_rotulos(dp, dt);
    plcarcim_calcula_dimensiones(obra, pl, config, dim_pil, dim_pant, fEsfPil, fEsfPant);
    met_fin_mensaje();
    plcarcim_avance("#910#");
    // the labels lean on the sections in metres of the job, as in the label
    // dialog: the paper lengths of the dimension lines times the divisor
    const double div = pl->divEscala > 0 ? pl->divEscala : 1;
    const dgcarcim_opc_dibujo_t opc = {pl->opcDib.separacion_cotas * div, pl->opcDib.altura_texto_cotas * div};
    plcarcim_opciones_t o{pl->con_ref, pl->con_arranques, pl->con_cotas};
    // Needs final sizes and displacements, and must exist before the loops, where etiquetas tests
    // each label against the whole plan.
    plcarcim_crea_indice(obra, dim_pil, dim_pant, &o, &opc);
    for (uint16_t p = 0; p < obra->numPilares; p++) {
        if (!plcarcim_es_pilar_de_cimentacion(obra, p)) continue;
        double x[4], y[4];
        obra_esquinas_pilar_planta(obra, p, obra->pilar[p].primeraPlanta, x, y);
        double xc = 0.0, yc = 0.0;
        for (int i = 0; i < 4; i++) {
            // The centre is the mean of the four corners: x values 2.0, 2.4, 2.4 and 2.0 add up to
            // 0.5 + 0.6 + 0.6 + 0.5 = 2.2.
            xc += x[i] / 4.0;
            yc += y[i] / 4.0;
            // Only the corners enter the extent, so dimension lines drawn around the section do
            // not widen the outline given to the composition list.
            lim->anyade(x[i] / div, y[i] / div);
        }
        vplan_comienza_bloque(salida);
        // The section is drawn centred on the origin, so the origin is moved to the column's
        // centre on paper. It has to go back to 0, 0 afterwards, because the labels use absolute
        // plan coordinates.
        vplan_pon_origen(salida, xc / div, yc / div);
        // Takes the paper lengths of pl->opcDib, whereas the label boxes take opc, the same
        // lengths multiplied by the divisor.
        s_servicios.dibuja_seccion(salida, obra, p, pl->con_cotas, &pl->opcDib);
        vplan_pon_origen(salida, 0.0, 0.0);
        vplan_termina_bloque(salida);
        // Selects the plan's layer again, so that the marker and labels go on it whatever layer
        // the section drawing left current.
        vplan_pon_capa(salida, CAPA_CARGCIM);
        if (s_servicios.dibuja_arranque != NULL)
            s_servicios.dibuja_arranque(salida, obra, obra->pilar[p].punto, pl->divEscala);
        etiquetas(salida, obra, CIERTO, p, dim_pil, dim_pant, pl, &opc, config, fEsfPil, lim);
    }
    for (uint16_t t = 0; t < nt; t++) {
        if (!plcarcim_es_pantalla_de_cimentacion(obra, t)) continue;
        const pantUsada_t &u = obra->pantallas->geoUsada[t].pantUsada;
        double px = 0.0, py = 0.0;
        cota_xy_punto(u.punto, &obra->puntos->PunBase, &px, &py);
        const double c = cos(u.giro), s = sin(u.giro);
        // The wall's offset is turned by its angle and added to its point. With the point at (5,
        // 3), an offset of (0.2, 0) and a turn of 90 degrees, the origin becomes (5, 3.2).
        const double x0 = px + u.desplazamiento_x * c - u.desplazamiento_y * s;
        const double y0 = py + u.desplazamiento_x * s + u.desplazamiento_y * c;
        contPant_t cont{};
        ip_contornos(&obra->pantallas->geoTipo[obra->pantallas->geoUsada[t].geoTipo].SegBase, 0, x0, y0, c, s, &cont,
                     FALSO);
        for (uint16_t k = 0; k < cont.numero; k++) {
            const contorno_pant_t &ct = cont.contorno[k];
            for (uint16_t v = 0; v < ct.numero; v++) {
                // The modulo closes the contour: with four vertices, the last one (3) is joined to
                // vertex 0. A contour without vertices never gets here, so there is no division by
                // zero.
                const uint16_t w = (uint16_t)((v + 1) % ct.numero);
                vplan_linea(salida, ct.vertice[v].x / div, ct.vertice[v].y / div, ct.vertice[w].x / div,
                            ct.vertice[w].y / div);
                lim->anyade(ct.vertice[v].x / div, ct.vertice[v].y / div);
            }
        }
        // Each wall fills its own contour list, so it is released inside the loop.
        ip_libera_contPant(&cont);
        cargcim_dibuja_centro_pantalla(salida, obra, t, pl->divEscala);
        if (s_servicios.dibuja_arranque != NULL) s_servicios.dibuja_arranque(salida, obra, u.punto, pl->divEscala);
        etiquetas(salida, obra, FALSO, t, dim_pil, dim_pant, pl, &opc, config, fEsfPant, lim);
    }
    // Released before the size arrays it was built from are freed below.
    plcarcim_libera_indice();
    // One message for the whole plan, however many labels overlap, and none in a batch run.
    if (s_se_solapan && !pl->en_lote) di_DlogInfoEntorno("#871#.");
    // Left at CIERTO, it would make the next plan skip its tests and report an overlap it may not
    // have.
    s_se_solapan = FALSO;
    // The displacement tables are withdrawn before their memory is freed.
    dgcarcim_pon_despl_rotulos(NULL, NULL);
    mem_free(dp);
    mem_free(dt);
    plcarcim_libera_dimensiones(&dim_pil, &dim_pant);
    met_fin_mensaje();
}

// The units-and-signs drawing of the plan into "UDSnn"; its size.
static BOOL unidades_y_signos(obra_t *obra, uint16_t num, const plcarcim_plano_t *pl, const defplano_cargcim_t *config,
                              char **ruta, double *ancho, double *alto)
{
    ASERTO_TEXTO(num < 100, "numPlanoCargCim < 100");
    const char *corto = plcarcim_nombre_unidades(num);
    // Leaves *ruta untouched, so the caller's pointer stays NULL and there is nothing to release.
    if (corto == NULL) return FALSO;
    *ruta = s_servicios.nombre_fichero_fpl(obra, corto);
    double h = 0.0;
    // Gives both the pen and the text height h for this scale; the drawing below takes its sizes
    // from h.
    const BYTE pluma = plumytam_altura_texto(pl->divEscala, config->unidades_y_signos_tam, &h);
    char *axil = msg_expande_entorno("#914#");
    char *mx = pl->con_momentos ? msg_expande_entorno("#917#") : NULL;
    char *my = pl->con_momentos ? msg_expande_entorno("#918#") : NULL;
    // Shear signs need the moments switched on as well; with cortantes alone both texts stay NULL.
    char *qx = pl->con_momentos && pl->cortantes ? msg_expande_entorno("#919#") : NULL;
    char *qy = pl->con_momentos && pl->cortantes ? msg_expande_entorno("#920#") : NULL;
    const BOOL ok = detalesf_dibuja_fichero(axil, mx, my, qx, qy, NULL, conv_texto_unidad(6),
                                            pl->con_momentos ? conv_texto_unidad(7) : NULL, 0.8 * h, h, pluma, *ruta,
                                            ancho, alto);
    for (char *t : {axil, mx, my, qx, qy})
        if (t != NULL) cad_libera(t);
    // *ruta is set even when the drawing fails, and the caller releases it in either case.
    return ok;
}

// Draws first and writes the composition list afterwards, because the list entry depends on
// whether anything was drawn and on the final extent. The refusals at the top return before any
// file is created or any line is written to lista.
BOOL plcarcim_plano_cargas_cimentacion(obra_t *obra, uint16_t numPlanoCargCim, FILE *lista, int32_t valor,
                                       const plcarcim_plano_t *pl, const void *cajetin, const void *detalles,
                                       const void *lineas, int32_t reservado, BOOL en_lote, array_t *ficheros)
{
    (void)valor;
    (void)reservado;
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return FALSO;
    const char *corto = plcarcim_nombre_plano(numPlanoCargCim);
    if (corto == NULL) return FALSO;   // refused before naming: no file of another plan's name
    if (!dibujo_disponible()) {
        di_DlogInfo("%s", NO_DISPONIBLE);
        return FALSO;
    }
    // Works on a copy because pl is read-only here and the en_lote argument replaces the value in
    // the record.
    plcarcim_plano_t opciones = *pl;
    opciones.en_lote = en_lote;
    if ((pl->pos_pilares || pl->punto_fijo_pilares) && (lineas == NULL || s_servicios.replanteo == NULL))
        di_DlogInfo("%s", NO_DISPONIBLE);   // the setting-out lines: the plan goes on without them
    defplano_cargcim_t config{};
    plcarcim_lee_configuracion(&config);
    char *ruta = s_servicios.nombre_fichero_fpl(obra, corto);
    // Added before drawing, so ficheros also names the plot file of a plan that turns out empty.
    if (ficheros != NULL) arr_AnyadirCADENA(ficheros, ruta);
    vplan_salida_t *salida = vplan_crea_salida_fpl(ruta);
    vplan_define_capa(salida, CAPA_CARGCIM, "CARGCIM", 2, 7, 0, 0);
    vplan_atributos(salida, 254, CAPA_CARGCIM, 254, 254, 254, 254);
    FILE *fEsfPil = NULL, *fEsfPant = NULL;
    // The forces file is opened only if it exists and the job has columns; otherwise the label
    // slots receive NULL. The shear walls follow the same rule below.
    if (dgcarcim_hay_fichero_ehp(obra->nombre) && obra->numPilares > 0)
        fEsfPil = esfpil_abre_fichero_esfuerzos(obra->nombre);
    if (dgcarcim_hay_fichero_epg(obra->nombre) && obra->pantallas != NULL && obra->pantallas->numGeoUsadas > 0)
        fEsfPant = esfpil_abre_fichero_esfuerzos_pantallas(obra->nombre);
    limites_t lim;
    dibuja_plano(salida, obra, &opciones, &config, fEsfPil, fEsfPant, &lim);
    if (fEsfPil != NULL) lc_fclose(fEsfPil);
    if (fEsfPant != NULL) lc_fclose(fEsfPant);
    // Must be closed before the setting-out step, which reopens the plot file by its path to add
    // its lines.
    vplan_cierra_salida(salida);
    // Skipped for an empty plan. The step is not given lim, so its lines do not enter the outline
    // written below.
    if ((pl->pos_pilares || pl->punto_fijo_pilares) && lineas != NULL && s_servicios.replanteo != NULL && !lim.vacio())
        s_servicios.replanteo(obra, ruta, &opciones, lineas, en_lote);
    const plcarcim_servicios_t &sv = s_servicios;
    const BOOL con_dibujo = !lim.vacio();
    if (con_dibujo) {
        fprintf(lista, "1, ");
        sv.graba_cajetin(lista, cajetin);
        sv.graba_tablas(lista);
        const uint16_t detalles_n = sv.num_detalles != NULL ? sv.num_detalles(detalles) : 0;
        char *titulo = cad_formato("%s n.%d", msg_texto(ENTPIL2, 1697), (int)numPlanoCargCim);
        // The header announces the number of drawings ahead of their entries: the plan, the units
        // and signs when switched on, and the details. With units and two details that is 1 + 1 +
        // 2 = 4.
        sv.graba_dibujo(lista, (uint16_t)(1 + (config.con_unidades_y_signos ? 1 : 0) + detalles_n), titulo, 0);
        fprintf(lista, "1\n");
        sv.graba_datos_dibujo(lista);
        // The extent as four corners, counterclockwise from the lower left; the closing side is
        // not repeated.
        const double x[4] = {lim.xmin, lim.xmax, lim.xmax, lim.xmin}, y[4] = {lim.ymin, lim.ymin, lim.ymax, lim.ymax};
        sv.graba_contorno(lista, x, y, 4);
        fprintf(lista, "%s\n", titulo);
        fprintf(lista, "%s\n", ruta);
        fprintf(lista, "0\n");
        cad_libera(titulo);
        // Counts the drawings written so far, starting with the plan itself; graba_detalles
        // receives it by address and carries on from there.
        uint16_t contador = 1;
        if (config.con_unidades_y_signos) {
            char *uds = NULL;
            double ancho = 0.0, alto = 0.0;
            if (unidades_y_signos(obra, numPlanoCargCim, pl, &config, &uds, &ancho, &alto)) {
                if (ficheros != NULL) arr_AnyadirCADENA(ficheros, uds);
                fprintf(lista, "1\n");
                sv.graba_datos_dibujo(lista);
                sv.graba_rectangulo(lista, ancho, alto);
                fprintf(lista, "Unidades y signos n.%d\n", (int)numPlanoCargCim);
                fprintf(lista, "%s\n", uds);
                fprintf(lista, "0\n");
                contador++;
            }
            // Outside the success branch because the path may have been allocated although the
            // drawing failed.
            if (uds != NULL) cad_libera(uds);
        }
        if (sv.graba_detalles != NULL && detalles_n > 0) sv.graba_detalles(lista, detalles, &contador);
    } else {
        // An empty plan still gets an entry, marked 0 instead of 1, with its title block and
        // tables but no drawing.
        di_DlogErrorEntorno("#911#.", 0);
        fprintf(lista, "0, ");
        sv.graba_cajetin(lista, cajetin);
        sv.graba_tablas(lista);
    }
    cad_libera(ruta);
    return con_dibujo;
}

/* ---------------------------------------------------------------- the plans' slot */

// The slot of the plans environment: the job must be given; the plan's
// options come as the environment's own entry (pl_cargas_cim_t), turned
// into this module's record.
static BOOL cargas_a_cimentacion(obra_t *obra, uint16_t numPlanoCargCim, FILE *lista, int32_t valor, const void *pl,
                                 const void *cajetin, const void *detalles, const void *lineas, int32_t reservado,
                                 BOOL en_lote, array_t *ficheros)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || pl == NULL) return FALSO;
    // The converted record lives on this stack frame, which is enough because the plan is complete
    // when the call returns. Its en_lote stays FALSO here; the real value travels as a separate
    // argument.
    plcarcim_plano_t plano{};
    plcarcim_plano_de_entorno(static_cast<const pl_cargas_cim_t *>(pl), &plano);
    return plcarcim_plano_cargas_cimentacion(obra, numPlanoCargCim, lista, valor, &plano, cajetin, detalles, lineas,
                                             reservado, en_lote, ficheros);
}

void plcarcim_dibuja_contenido_rotulo(vplan_salida_t *salida, obra_t *obra, BOOL es_pilar, uint16_t e, int tipo,
                                      double x1, double y1, double x2, double y2, const plcarcim_plano_t *pl,
                                      const defplano_cargcim_t *config, FILE *fEsf)
{
    if (s_servicios.dibuja_rotulo != NULL)
        s_servicios.dibuja_rotulo(salida, obra, es_pilar, e, tipo, x1, y1, x2, y2, pl, config, fEsf);
}

BOOL plcarcim_tamanyos_disponibles(void)
{
    // Asks for less than dibujo_disponible: sizes can be measured while the plot-file and
    // composition-list slots are still empty.
    return s_servicios.dim_referencia != NULL && s_servicios.dim_cuadro != NULL && s_servicios.dim_arranques != NULL;
}

void plcarcim_lee_configuracion(defplano_cargcim_t *config)
{
    defplano_cargcim_defecto(config);   // the installation's defaults until the file is read
    // The result is not looked at: whatever the reader does not set keeps its default.
    if (s_servicios.lee_configuracion != NULL) s_servicios.lee_configuracion(config);
}

void plcarcim_registra_fnc_pilares(void)
{
    // Sets only this slot of the shared table and leaves the other entries as they are. It has to
    // run before the plans environment first asks for the plan.
    fncpil_tabla()->pil_cargcim_cargas_a_cimentacion = cargas_a_cimentacion;
}
