// plreplan.cpp - the setting-out sheets of a plan (see plreplan.h).
#define MODULO_FUENTE "plreplan"
#include "plreplan.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "cgresp.h"
#include "defplano.h"
#include "dibcp.h"
#include "dibrepl.h"
#include "lincota.h"
#include "lineasrep.h"
#include "medivig.h"
#include "obra.h"
#include "planuni.h"
#include "plplanta.h"
#include "tplcaj.h"
#include "tpllista.h"
#include "tplrepl.h"
#include "veassert.h"
#include "velkcapa.h"
#include "velkdet.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan_contorno.h"

namespace {

// Group 0 has one floor and no entry in numPlantasGrupo, so group g reads entry g - 1. Without the
// table each group counts as one floor, which makes group and floor numbers coincide.
int16_t plantas_de(int16_t g, const int16_t *numPlantasGrupo)
{
    return g == 0 ? 1 : (numPlantasGrupo != NULL ? numPlantasGrupo[g - 1] : 1);
}
// Floors are numbered straight through the groups, with floor 0 in group 0, so the last floor of g
// is the sum of the floors of groups 1 to g. With the table {1, 3, 2}, group 1 ends at floor 1,
// group 2 at 1 + 3 = 4 and group 3 at 6. For g = 0 the loop does not run and the answer is 0.
int16_t ultima_planta(int16_t g, const int16_t *numPlantasGrupo)
{
    int32_t p = 0;
    for (int16_t k = 1; k <= g; k++) p += plantas_de(k, numPlantasGrupo);
    return (int16_t)p;
}
// One past the last floor of the group before: with {1, 3, 2}, group 2 starts at 1 + 1 = 2 and
// group 3 at 4 + 1 = 5. Group 0 is answered apart because no group comes before it.
int16_t primera_planta(int16_t g, const int16_t *numPlantasGrupo)
{
    return g == 0 ? 0 : (int16_t)(ultima_planta((int16_t)(g - 1), numPlantasGrupo) + 1);
}
// The first group whose last floor reaches f, which relies on the last floors not going down from
// group to group. With {1, 3, 2}, floor 3 passes groups 0 and 1 (last floors 0 and 1) and stops at
// group 2 (last floor 4). A floor beyond the job falls to the last group.
int16_t grupo_de_planta(int16_t f, int16_t numGrupos, const int16_t *numPlantasGrupo)
{
    for (int16_t g = 0; g <= numGrupos; g++)
        if (ultima_planta(g, numPlantasGrupo) >= f) return g;
    return numGrupos;
}
// A plan's end: USHRT_MAX (or anything above) the default, clamped to 0..tope.
int16_t extremo(uint16_t v, int16_t defecto, int16_t tope)
{
    // Tested before the clamp: otherwise an open first end would become tope instead of its
    // default. For the rest, with tope 6 a 4 stays 4 and a 9 becomes 6. tope is compared as
    // unsigned, so it must not be negative.
    if (v == USHRT_MAX) return defecto;
    return v > (uint16_t)tope ? tope : (int16_t)v;
}

// A missing array or a missing entry reads as an empty string, so the result can go straight to a
// %s.
const char *nombre_de(char *const *nombres, int16_t i)
{
    return nombres != NULL && nombres[i] != NULL ? nombres[i] : "";
}

}   // namespace

// A group without a lines record counts as zero lines both ways and gets the "#312#" box. The
// caller uses the 1 to stop checking further groups, so a plan shows at most one of these boxes.
int16_t cgresp_comprueba_lineas_replanteo(obra_t *, char *const *nombreGrupo, const char *nombreCim, int16_t grupo,
                                          const lineasReplanteo_t *lineasGrupo)
{
    const uint32_t h = lineasGrupo != NULL ? lineasGrupo->numHorizontales : 0;
    const uint32_t v = lineasGrupo != NULL ? lineasGrupo->numVerticales : 0;
    if (h > 0 && v > 0) return 0;
    const char *texto = h == 0 && v == 0 ? "#312#\n#940#" : h == 0 ? "#313#\n#940#" : "#314#\n#940#";
    const char *nombre = grupo == 0 ? (nombreCim != NULL ? nombreCim : "") : nombre_de(nombreGrupo, grupo - 1);
    aviso_interno(texto, CIERTO, (int)grupo, nombre);
    return 1;
}

namespace {

// The floor program's dimension polylines as the overlay's contour list (new
// arrays, replant_libera_lista_contornos).
listaContornos_t lista_contornos(const sp_lista_poligonales_t &p)
{
    // Starts empty, so a floor without polylines gives a list of zero contours with no array
    // behind it.
    listaContornos_t l = {};
    if (p.num <= 0 || p.poligonales == NULL) return l;
    l.contorno = static_cast<poligonoReplanteo_t *>(mem_calloc((size_t)p.num, sizeof(poligonoReplanteo_t)));
    l.numContornos = p.num;
    for (int32_t i = 0; i < p.num; i++) {
        const sp_poligonal_acota_t &a = p.poligonales[i];
        poligonoReplanteo_t &c = l.contorno[i];
        c.esContorno = a.esContorno;
        // A polyline without points keeps its place in the list, with its contour flag set and no
        // vertices.
        if (a.numPuntos == 0 || a.puntos == NULL) continue;
        c.vertice = static_cast<verticeReplanteo_t *>(mem_calloc(a.numPuntos, sizeof(verticeReplanteo_t)));
        c.numVertices = (int)a.numPuntos;
        for (uint32_t k = 0; k < a.numPuntos; k++)
            c.vertice[k] = {a.puntos[k].x, a.puntos[k].y, a.puntos[k].tipo, a.puntos[k].pilar, 0, 0};
    }
    return l;
}

// Copies the two sides of each beam edge as the two faces of one beam, in the same order and
// without changing units. The result owns its own array, so the floor program's list can be freed
// independently of it.
listaVigas_t lista_vigas(const sp_lista_bordes_t &b)
{
    listaVigas_t l = {};
    if (b.num <= 0 || b.bordes == NULL) return l;
    l.viga = static_cast<vigaReplanteo_t *>(mem_calloc((size_t)b.num, sizeof(vigaReplanteo_t)));
    l.numVigas = b.num;
    for (int32_t i = 0; i < b.num; i++)
        for (int k = 0; k < 2; k++) {
            const sp_segmento_t &s = b.bordes[i].lado[k];
            l.viga[i].cara[k] = {s.x1, s.y1, s.x2, s.y2};
        }
    return l;
}

// The floor program's lists freed as it allocates them.
void libera_poligonales(sp_lista_poligonales_t &p)
{
    // The points go first, since the array about to be freed holds the pointers to them. The list
    // is then reset to empty, so freeing it a second time does nothing.
    for (int32_t i = 0; p.poligonales != NULL && i < p.num; i++)
        if (p.poligonales[i].puntos != NULL) mem_free(p.poligonales[i].puntos);
    if (p.poligonales != NULL) mem_free(p.poligonales);
    p = sp_lista_poligonales_t{};
}

void libera_bordes(sp_lista_bordes_t &b)
{
    if (b.bordes != NULL) mem_free(b.bordes);
    b = sp_lista_bordes_t{};
}

}   // namespace

// Works in three stages: it settles the group and floor range, reads the layers and dimension
// options once for the whole plan, then makes each sheet in turn. A sheet is the floor's plot
// file, the overlay added to that file, and the sheet's family written to lista. The answer is 0
// when an argument is missing or the range is empty, before anything goes to lista; a sheet that
// fails later leaves an empty family and the answer is still 1.
int16_t pln_plano_replanteo(const char *dirBase, const char *nombreObra, obra_t *obra, int16_t numGrupos,
                            int16_t numPlantas, const int16_t *numPlantasGrupo, int16_t numPlano, FILE *lista, int32_t,
                            void *datosPlano, defplano_planta_t *defPlanos, char *const *nombreGrupo,
                            char *const *nombrePlanta, int16_t dxf, int16_t con_cosmetica, const void *cajetin,
                            const void *datosDetalles, lineasReplanteo_t *lineas, int16_t con_cuadro, int16_t modo,
                            array_t *nombreFPLs, pln_plano_de_planta_t plano_de_planta)
{
    ASERTO_PUNTERO(obra);
    replanteo_t *pl = static_cast<replanteo_t *>(datosPlano);
    if (plano_de_planta == NULL || obra == NULL || lista == NULL || defPlanos == NULL || pl == NULL) return 0;
    // Quiet mode silences the missing-lines box and the "#311#" notice; the other notices of this
    // function are shown in either mode.
    const BOOL callado = modo != 0;
    char *tituloExp = msg_expande_entorno("#672#");
    // titulo may point to a literal, so it is tituloExp that gets released on the way out.
    const char *titulo = tituloExp != NULL ? tituloExp : "";
    // the ranges, clamped to the job's groups and floors
    int16_t g0, g1, f0, f1;
    // Both pairs are filled whichever way the plan is defined, because the loops below need groups
    // and floors. With {1, 3, 2}, a plan of group 2 gives floors 2 to 4, while a plan of floors 3
    // to 5 gives groups 2 to 3.
    if (pl->por_grupo) {
        g0 = extremo(pl->primero, 0, numGrupos);
        g1 = extremo(pl->ultimo, numGrupos, numGrupos);
        f0 = primera_planta(g0, numPlantasGrupo);
        f1 = ultima_planta(g1, numPlantasGrupo);
    } else {
        f0 = extremo(pl->primero, 0, numPlantas);
        f1 = extremo(pl->ultimo, numPlantas, numPlantas);
        g0 = grupo_de_planta(f0, numGrupos, numPlantasGrupo);
        g1 = grupo_de_planta(f1, numGrupos, numPlantasGrupo);
    }
    // Checked before the layers and options are read, so the expanded title is the one thing to
    // release here.
    if (g0 > g1 || f0 > f1) {
        aviso_interno("El plano de replanteo %d va de %u a %u: no se dibuja", FALSO, (int)numPlano,
                      (unsigned)pl->primero, (unsigned)pl->ultimo);
        if (tituloExp != NULL) msg_libera(tituloExp);
        return 0;
    }
    capas_t capas = {};
    capa_lee_capas_usuario(4, &capas);
    opcCota_t opc;
    replant_opciones_cota(&opc, &capas, pl, NULL, 1.0);
    const cajetin_plano_t *caj = static_cast<const cajetin_plano_t *>(cajetin);
    const det_detalles_t *detalles = static_cast<const det_detalles_t *>(datosDetalles);
    // The options that dimension to the group's lines; with none of them set, missing lines are no
    // reason to warn.
    const BOOL conCotas = pl->pos_pilares || pl->punto_fijo_pilares || pl->contornos_y_huecos || pl->pos_contornos;
    // primero stays set until a sheet has been written in full, so if the first sheet fails the
    // next one still counts as first for the detail drawings. The other flags keep each notice to
    // once a plan.
    BOOL comprobado = FALSO, primero = CIERTO, medicionDicha = FALSO, listasDichas = FALSO;
    const plplanta_servicios_t *sv = plplanta_servicios();
    for (int16_t g = g0; g <= g1; g++) {
        // The group's lines serve all its floors: they are taken once here and released after the
        // floor loop, which a failed sheet also reaches because it continues only the inner loop.
        lineasReplanteo_t *lg = lineas != NULL ? replant_lineas_grupo(lineas, (uint16_t)g, (uint16_t)numGrupos) : NULL;
        if (conCotas && !callado && !comprobado)
            comprobado = cgresp_comprueba_lineas_replanteo(obra, nombreGrupo, nombre_de(nombrePlanta, 0), g, lg) != 0;
        const int16_t n = plantas_de(g, numPlantasGrupo);
        // A one-floor group is named and titled as a group even in a plan by floors. This flag
        // also picks the number used in names, titles and legend, so they agree with each other.
        const BOOL comoGrupo = pl->por_grupo || n == 1;
        for (int16_t f = primera_planta(g, numPlantasGrupo); f <= ultima_planta(g, numPlantasGrupo); f++) {
            // In a plan by floors the end groups may stick out of the range: for floors 3 to 5
            // with {1, 3, 2}, group 2 starts at floor 2, which is skipped here.
            if (f < f0 || f > f1) continue;
            if (pl->por_grupo && f != primera_planta(g, numPlantasGrupo)) continue;
            char nombre[DIBCP_MAX_NOMBRE];
            const int32_t numeros[2] = {numPlano, comoGrupo ? g : f};
            // An empty path marks a sheet that could not be named. It stops the drawing below and
            // leads to the same empty family as a failed drawing. With plan 3 and group 2 the name
            // is RE03GR02.
            char ruta[VELK_MAX_PATH] = "";
            if (dibcp_nombre_dibujo(nombre, sizeof nombre, comoGrupo ? "%s%02dGR%02d" : "%s%02dPL%02d", "RE", numeros,
                                    2))
                pil_nombre_fichero_fpl(dirBase, nombreObra, nombre, obra, ruta);
            else
                aviso_interno("El plano %d no puede nombrar el dibujo de la planta %d: no se dibuja", FALSO,
                              (int)numPlano, (int)f);
            // the measurement record the sheet's table asks for, filled while the floor is drawn
            const BOOL conMedicion = pl->con_medicion_forjados && comoGrupo && sv->tabla_medicion_grupo != NULL &&
                                     (sv->con_salidas != NULL || sv->medicion_grupo != NULL);
            if (pl->con_medicion_forjados && !conMedicion && !medicionDicha) {
                aviso_interno(comoGrupo ? "Las tablas de medici\xA2n del plano %d no est\xA0n disponibles"
                                        : "El plano %d va por plantas de un grupo de varias: su tabla de medici\xA2n "
                                          "es la del grupo y no se dibuja",
                              FALSO, (int)numPlano);
                medicionDicha = CIERTO;
            }
            // the dimension lists the overlay's contour, dimension-line and beam-face steps ask for
            const BOOL conListas = sv->con_salidas != NULL;
            if ((pl->contornos_y_huecos || pl->lineas_acotacion || pl->filos_vigas) && !conListas && !listasDichas) {
                aviso_interno("Las cotas de contornos, l\xA1neas de acotaci\xA2n y caras de vigas del plano %d no "
                              "est\xA0n disponibles",
                              FALSO, (int)numPlano);
                listasDichas = CIERTO;
            }
            // These start empty and are filled through salidas if at all, so the conversions and
            // releases below also work for lists that were not asked for.
            sp_lista_poligonales_t contornos = {}, secciones = {};
            sp_lista_bordes_t bordes = {};
            mediRepl_t medicion = {};
            int32_t numLineas = 0;   // the floor drawing's own legend lines
            char **lineasLeyenda = NULL;
            sp_salidas_hoja_t salidas = {};
            salidas.medicion = conMedicion && sv->con_salidas != NULL ? &medicion : NULL;
            salidas.replanteo = pl;
            salidas.numLineasArmBase = &numLineas;
            salidas.lineasArmBase = &lineasLeyenda;
            if (conListas && pl->contornos_y_huecos) salidas.contornos = &contornos;
            if (conListas && pl->lineas_acotacion) salidas.secciones = &secciones;
            if (conListas && pl->filos_vigas) salidas.listaVigas = &bordes;
            // the floor program draws the sheet with the plan's setting-out options whenever it can
            const BOOL conSalidas = sv->con_salidas != NULL;
            // loads off while the floor is drawn, put back after
            const int16_t cargas = defPlanos->ot_cargas;
            defPlanos->ot_cargas = 0;
            BOOL dibujado =
                ruta[0] != '\0' &&
                (conSalidas ? sv->con_salidas(nombre, obra, g, f, defPlanos, (double)pl->divEscala, dxf, con_cosmetica,
                                              0, &salidas)
                             : plano_de_planta(nombre, obra, g, f, defPlanos, (double)pl->divEscala, dxf, con_cosmetica,
                                               0)) != 0;
            defPlanos->ot_cargas = cargas;
            // a floor drawn without the floor program's outputs: the group measured on its own
            // (a record it could not fill stays empty: the sheet goes without its table, said below)
            if (dibujado && conMedicion && !conSalidas) (void)sv->medicion_grupo(obra, g, &medicion);
            // Entered as soon as the floor is drawn, so the plot file is in the list even when its
            // outline or the overlay then fails.
            if (dibujado && nombreFPLs != NULL) arr_AnyadirCADENA(nombreFPLs, ruta);
            vplan_contorno_t contorno;
            dibujado = dibujado && pln_contorno_dibujo(ruta, &contorno);
            if (dibujado) {
                // The overlay takes its limits as whole ten-thousandths of the outline's unit,
                // rounded to the nearest: 12.34567 becomes 123457.
                const replant_limites_t lim = {(int32_t)std::lround(contorno.xmin * 10000),
                                               (int32_t)std::lround(contorno.xmax * 10000),
                                               (int32_t)std::lround(contorno.ymin * 10000),
                                               (int32_t)std::lround(contorno.ymax * 10000)};
                // This first outline only gives the limits. It is released now because the same
                // variable receives the outline read again after the overlay, which may have
                // enlarged the drawing. That second reading also runs when there are no lines,
                // since the sheet needs an outline to be written.
                vplan_libera_contorno(&contorno);
                listaContornos_t listaContornos = lista_contornos(contornos), listaAcotar = lista_contornos(secciones);
                listaVigas_t listaVigas = lista_vigas(bordes);
                dibujado = (lg == NULL ||   // without the job's lines the sheet is the floor alone
                            replant_dibuja_replanteo(
                                ruta, nombreObra, obra, f == 0 ? (int16_t)-1 : f, &lim, pl->punto_fijo_pilares,
                                pl->pos_pilares, NULL, pl->dim_pilares,
                                (int16_t)(salidas.contornos != NULL ? pl->contornos_y_huecos : 0), pl->pos_contornos,
                                pl->pos_huecos, pl->dim_huecos,
                                (int16_t)(salidas.secciones != NULL ? pl->lineas_acotacion : 0),
                                (int16_t)(salidas.listaVigas != NULL ? pl->filos_vigas : 0), pl->divEscala, lg, &opc,
                                salidas.contornos != NULL ? &listaContornos : NULL,
                                salidas.secciones != NULL ? &listaAcotar : NULL,
                                salidas.listaVigas != NULL ? &listaVigas : NULL, NULL,
                                pil_anade_cotas_de_pilares)) &&
                           pln_contorno_dibujo(ruta, &contorno);
                replant_libera_lista_contornos(&listaContornos);
                replant_libera_lista_contornos(&listaAcotar);
                replant_libera_lista_vigas(&listaVigas);
            }
            // Outside the block above because the floor program may have handed back lists even
            // when the sheet failed.
            libera_poligonales(contornos);
            libera_poligonales(secciones);
            libera_bordes(bordes);
            if (!dibujado) {
                if (!callado) aviso_interno("#311#", CIERTO, titulo, (int)g, nombre_de(nombreGrupo, g - 1));
                // A failed sheet still writes a family, an empty one. The record and the legend
                // lines may have been filled before the failure, so they are released here before
                // going on to the next floor.
                tpl_graba_familia(lista, 0, caj, NULL, NULL);
                if (conMedicion && sv->libera_medicion != NULL) sv->libera_medicion(&medicion);
                cad_libera_lineas(numLineas, lineasLeyenda);
                continue;
            }
            // the measurement table "ME<nn>GR<gg>" in its own plot file, before the parts are counted
            char rutaMedicion[VELK_MAX_PATH] = "";
            double anchoMedicion = 0., altoMedicion = 0.;
            BOOL tabla = FALSO;
            if (conMedicion) {
                char nombreMed[DIBCP_MAX_NOMBRE];
                // A record not marked as calculated is not drawn. numeros holds the group here,
                // because conMedicion requires comoGrupo, so RE03GR02 gets its table in ME03GR02.
                if (medicion.calculado && dibcp_nombre_dibujo(nombreMed, sizeof nombreMed, "%s%02dGR%02d", "ME",
                                                              numeros, 2)) {
                    pil_nombre_fichero_fpl(dirBase, nombreObra, nombreMed, obra, rutaMedicion);
                    tabla = rutaMedicion[0] != '\0' && sv->tabla_medicion_grupo(&medicion, g, obra, rutaMedicion,
                                                                               &anchoMedicion, &altoMedicion);
                    if (tabla && nombreFPLs != NULL) arr_AnyadirCADENA(nombreFPLs, rutaMedicion);
                } else if (!medicion.calculado) {
                    aviso_interno("La planta del grupo %d no dio su medici\xA2n: la hoja %s va sin tabla", FALSO,
                                  (int)g, nombre);
                }
                // From here on the table needs just its path and size, so the record can go.
                if (sv->libera_medicion != NULL) sv->libera_medicion(&medicion);
            }
            char tituloDibujo[TPL_MAX_NOMBRE_PARTE + 1];
            snprintf(tituloDibujo, sizeof tituloDibujo, comoGrupo ? "%s Gr.%d" : "%s Pl.%d", titulo,
                     (int)(comoGrupo ? g : f));
            char rutaLeyenda[VELK_MAX_PATH] = "";
            double anchoLeyenda = 0., altoLeyenda = 0.;
            BOOL leyenda = FALSO;
            // The floor's own legend lines are enough to call for a legend, even when the plan
            // asks for no box.
            if (con_cuadro || numLineas > 0)
                leyenda = cgresp_dibuja_leyenda(comoGrupo ? "LPGR" : "LPPL", numPlano, titulo, comoGrupo ? g : f,
                                                comoGrupo ? (g == 0 ? nombre_de(nombrePlanta, 0) : nombre_de(nombreGrupo, g - 1))
                                                          : nombre_de(nombrePlanta, f),
                                                (double)pl->divEscala, 0., NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                                                NULL, dirBase, nombreObra, obra, con_cuadro, numLineas, lineasLeyenda,
                                                nombreFPLs, rutaLeyenda, &anchoLeyenda, &altoLeyenda);
            cad_libera_lineas(numLineas, lineasLeyenda);
            // This count is written ahead of the parts, so each part written below needs its term
            // here under the same condition. The floor with a legend, a table and two details
            // gives 1 + 1 + 1 + 2 = 5. The details are counted with the same primero they are
            // later written with.
            const int32_t partes = 1 + (leyenda ? 1 : 0) + (tabla ? 1 : 0) +
                                   (detalles != NULL ? det_num_detalles(detalles, primero) : 0);
            tpl_graba_familia(lista, 1, caj, NULL, NULL);
            tpl_graba_dibujo(lista, 0, partes, tituloDibujo, FALSO);
            if (leyenda) cgresp_graba_parte(lista, rutaLeyenda, anchoLeyenda, altoLeyenda, tituloDibujo);
            // Same frame as the floor part below, from "1" to "0", but with a plain rectangle of
            // the table's size in place of an outline.
            if (tabla) {
                fputs("1\r\n", lista);
                tpl_graba_datos_dibujo(lista, 0, 0, 0., 0, NULL, NULL);
                tpl_graba_rectangulo(lista, anchoMedicion, altoMedicion);
                tpl_graba_linea(lista, cad_formato_texto("Med. %s", tituloDibujo).c_str(), TPL_MAX_NOMBRE_PARTE);
                tpl_graba_linea(lista, rutaMedicion, TPL_MAX_RUTA_PLANO);
                fputs("0\r\n", lista);
            }
            fputs("1\r\n", lista);
            tpl_graba_datos_dibujo(lista, 0, 0, 0, 0, NULL, NULL);
            tpl_graba_contorno(lista, &contorno, FALSO);
            char tituloParte[TPL_MAX_NOMBRE_PARTE + 1];
            snprintf(tituloParte, sizeof tituloParte, "%s Gr.%d", titulo, (int)g);
            tpl_graba_linea(lista, tituloParte, TPL_MAX_NOMBRE_PARTE);
            tpl_graba_linea(lista, ruta, TPL_MAX_RUTA_PLANO);
            fputs("0\r\n", lista);
            if (detalles != NULL) det_graba_detalles(lista, detalles, &primero);
            primero = FALSO;
            // The outline from the second reading, kept until the floor part had been written.
            vplan_libera_contorno(&contorno);
        }
        if (lg != NULL) replant_libera_lineas_replanteo(lg);
    }
    // Released in the reverse order of their creation, since the dimension options were built from
    // the layers.
    replant_libera_opciones_cota(&opc);
    capa_libera_capas(&capas);
    if (tituloExp != NULL) msg_libera(tituloExp);
    return 1;
}
