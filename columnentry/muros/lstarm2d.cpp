// lstarm2d.cpp - the listing of the reinforcement of walls (see lstarm2d.h).
#define MODULO_FUENTE "lstarm2d (ARMADO2D)"
#include "lstarm2d.h"

#include <cstdarg>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <set>
#include <string>

#include "compcrit.h"
#include "convers.h"
#include "datmater.h"
#include "dimarm2d.h"
#include "opcdib.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

// A missing catalog text comes back as an empty string, so callers can pass the result straight to
// printf-style functions and to std::string, neither of which accepts NULL. The listing then shows
// a blank where the text would be.
const char *M(uint16_t n)
{
    const char *t = msg_texto(LSTARM2D_CATALOGO, n);
    return t != NULL ? t : "";
}

// A NULL array counts as empty, so loops bounded by this are skipped and a NULL list passed to
// lstarm2d_NuevoArmado simply yields zero pieces.
uint32_t num(const array_t *a) { return a != NULL ? arr_GetNumElementos(a) : 0; }

std::string unidad(unsigned short tipo) { return conv_texto_unidad(tipo); }

// The attribute lets GCC and Clang check the arguments against a literal format at compile time.
// It needs a declaration of its own because it cannot follow the declarator of a definition.
std::string formato(const char *f, ...) __attribute__((format(printf, 1, 2)));
std::string formato(const char *f, ...)
{
    // Text longer than the buffer is cut to VELKLIST_TAM_TEXTO - 1 characters and still
    // terminated. The std::string built on return owns its copy, so nothing points at this local
    // array afterwards.
    char b[VELKLIST_TAM_TEXTO];
    va_list ap;
    va_start(ap, f);
    vsnprintf(b, sizeof b, f, ap);
    va_end(ap);
    return b;
}

// "%s %s": the drawing options' text of a diameter at a spacing, and the
// unit of the spacings.
std::string texto_barras(const serie_diametros_t *serie, uint16_t indDiam, double separacion)
{
    // Without a series or a name the label is still built, with an empty diameter name, so the
    // spacing is not lost.
    const char *nombre = serie != NULL ? dmater_nombre_diametro(serie, indDiam) : NULL;
    char b[80];
    // Starts as an empty string so that the std::string built below is valid even if the label
    // maker writes nothing.
    b[0] = '\0';
    opcdib_rotulo_barras_separacion(b, sizeof b, USHRT_MAX, nombre != NULL ? nombre : "", separacion);
    return std::string(b) + " " + unidad(13);
}

// Counterpart of texto_barras for ties: the number of legs and the diameter name, with no spacing
// and therefore no unit after it.
std::string texto_ramas(const serie_diametros_t *serie, uint16_t ramas, uint16_t indDiam)
{
    const char *nombre = serie != NULL ? dmater_nombre_diametro(serie, indDiam) : NULL;
    char b[80];
    b[0] = '\0';
    opcdib_rotulo_barras(b, sizeof b, ramas, nombre != NULL ? nombre : "");
    return b;
}

double redondea(double v, uint8_t decimales) { return prec_redondea_decimales(v, decimales); }

const armado2d_t *armado_de(const lstarm2d_entrada_t *e, uint32_t i)
{
    return (const armado2d_t *)arr_GetPuntero(e->armados, i);
}

// An index past the end and a NULL name both give an empty string, so a piece without a name still
// gets its row or its notice.
const char *nombre_de(const array_t *nombres, uint32_t i)
{
    const char *n = i < num(nombres) ? arr_GetCADENA(nombres, i) : NULL;
    return n != NULL ? n : "";
}

}   // namespace

/* ---------------------------------------------------------------- the group */

lstarm2d_t *lstarm2d_crea_grupo(void)
{
    // The group is zeroed and then given an empty list, so one that was never offered a wall can
    // be freed. Listing it, however, trips the assertion on se_ha_llamado_a_NuevoArmado.
    lstarm2d_t *g = (lstarm2d_t *)mem_calloc(1, sizeof(lstarm2d_t));
    g->entradas = arr_Crear(0, elem_PUNTERO, 0);
    g->avisado_errores = g->avisado_factor = g->se_ha_llamado_a_NuevoArmado = FALSO;
    return g;
}

// Frees the index list and the entry itself. The name and the four arrays the entry points to
// belong to the caller and are left alone.
static void libera_entrada(void *p)
{
    lstarm2d_entrada_t *e = (lstarm2d_entrada_t *)p;
    arr_Destruir(e->plantas_a_listar);
    mem_free(e);
}

void lstarm2d_libera_grupo(lstarm2d_t *grupo)
{
    if (grupo == NULL) return;
    arr_DestruirPunteros(grupo->entradas, libera_entrada);
    mem_free(grupo);
}

// Pieces are taken in order up to the first one that is missing or in error; later pieces are
// dropped even if they are sound. The entry keeps the caller's pointers and not copies, so the
// arrays and the wall's name must outlive the group's last listing.
void lstarm2d_NuevoArmado(lstarm2d_t *grupo, const char *nombreContenedor, const array_t *nombres,
                          const array_t *armados, const array_t *anchosIzq, const array_t *anchosDer,
                          lstarm2d_mensaje_t aviso)
{
    ASERTO_PUNTERO(grupo);
    if (grupo == NULL) return;
    ASERTO_PUNTERO(aviso);
    // Set before any piece is examined, so a wall that yields no rows still counts as offered and
    // the listing prints its "no walls" text instead of asserting.
    grupo->se_ha_llamado_a_NuevoArmado = CIERTO;
    const uint32_t n = num(armados);
    ASERTO_TEXTO(num(nombres) == n && num(anchosIzq) == n && num(anchosDer) == n,
                 "arr_GetNumElementos(nombres) == numMuros && arr_GetNumElementos(anchosIzq) == numMuros && "
                 "arr_GetNumElementos(anchosDer) == numMuros");
    // after an Ignore only the pieces every array has are looked at
    uint32_t piezas = n;
    // Takes the shortest length: with 5 reinforcements, 5 names and 4 widths on one side, pieces 0
    // to 3 are examined, and no array is indexed past its end.
    for (const array_t *a : {nombres, anchosIzq, anchosDer})
        if (num(a) < piezas) piezas = num(a);
    const char *muro = nombreContenedor != NULL ? nombreContenedor : "";
    array_t *listar = arr_Crear(0, elem_U_LONG, 0);
    for (uint32_t i = 0; i < piezas; i++) {
        const armado2d_t *a = (const armado2d_t *)arr_GetPuntero(armados, i);
        ASERTO_TEXTO(a != NULL, "armado != NULL");
        if (a == NULL) break;
        // The error test comes before the index is added, so a piece in error gets no row and its
        // factor and criteria are not looked at. Catalog text 177 serves as the format and
        // receives two strings, the wall and the piece.
        if (a->error != PANT_NO_ERROR) {
            if (aviso != NULL) aviso(M(177), muro, nombre_de(nombres, i));
            break;
        }
        arr_AnyadirULong(listar, i);
        // The margin keeps rounding noise from raising the notice: 0.999995 passes as complying,
        // 0.9999 does not. The flag is set even when there is no notice function, so the group
        // stays marked.
        if (!grupo->avisado_factor && a->factor_cumplimiento < 0.99999) {
            grupo->avisado_factor = CIERTO;
            if (aviso != NULL) aviso(M(178));
        }
        if (!grupo->avisado_errores && num(a->errores_criterios) > 0) {
            grupo->avisado_errores = CIERTO;
            if (aviso != NULL) aviso(M(179));
        }
    }
    // No entry is made for a wall without pieces to list. This keeps the rule that an entry holds
    // at least one index, and the temporary list is freed here because nobody takes it over.
    if (num(listar) == 0) {
        arr_Destruir(listar);
        return;
    }
    lstarm2d_entrada_t *e = (lstarm2d_entrada_t *)mem_calloc(1, sizeof(lstarm2d_entrada_t));
    e->nombreContenedor = muro;
    e->nombres = nombres;
    e->armados = armados;
    e->anchosIzq = anchosIzq;
    e->anchosDer = anchosDer;
    // Ownership of the index list passes to the entry here; libera_entrada releases it.
    e->plantas_a_listar = listar;
    arr_AnyadirPuntero(grupo->entradas, e);
}

/* ---------------------------------------------------------------- the tables */

namespace {

// The tie column of a piece: legs alone, or legs, bars and spacings on two
// lines with the second right-aligned under the first.
void celda_estribos(listado_t *l, uint16_t fila, const armado2d_t *a, const serie_diametros_t *serie_T)
{
    // Without legs the cell is just a centred "0", and the diameter and spacings, which mean
    // nothing then, are not read.
    std::string primera = formato("%d", (int)a->numRamas);
    if (a->numRamas == 0) {
        vlist_celda_texto(l, VELKLIST_CENTRO, fila, 4, 0, primera.c_str());
        return;
    }
    primera += " " + texto_barras(serie_T, a->indDiamTrans, a->sepVTrans) + " " + M(143);
    const std::string segunda =
        formato(" %g %s %s", conv_convierte(1, 13, a->sepHTrans), unidad(13).c_str(), M(142));
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 4, 0, primera.c_str());
    // The first line's length is used as a minimum width: if it has 30 characters, a 22-character
    // second line gets 8 spaces in front. A longer second line is not cut, it merely extends past
    // the first.
    vlist_celda_printf(l, VELKLIST_IZQUIERDA, fila, 4, 1, "%*s", (int)primera.size(), segunda.c_str());
}

// Writes one wall's table and adds the codes of the criteria its pieces break to codigos, which
// the caller shares between walls to build one legend at the end.
void tabla_muro(listado_t *l, const lstarm2d_entrada_t *e, const serie_diametros_t *serie_V,
                const serie_diametros_t *serie_T, std::set<uint16_t> *codigos)
{
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, 1, 0);
    vlist_tabla_linea_printf(l, "%s: %s", M(176), e->nombreContenedor);
    vlist_recuadro_tabla(l);
    vlist_marca_fila_y_columna(l, 1);
    // Catalog numbers of the headings in column order. The cells below are written by column
    // number, so reordering this list means renumbering them too.
    static const uint16_t cabeceras[7] = {117, 140, 132, 133, 141, 162, 65};
    for (uint16_t c = 0; c < 7; c++) vlist_celda_texto(l, VELKLIST_CENTRO, 0, c, 0, M(cabeceras[c]));
    uint16_t fila = 1;
    for (uint32_t k = 0; k < num(e->plantas_a_listar); k++, fila++) {
        // The row counter k and the piece index i are different things: names, widths and
        // reinforcement are all looked up by i, the index stored when the wall was offered.
        const uint32_t i = arr_GetULong(e->plantas_a_listar, k);
        const armado2d_t *a = armado_de(e, i);
        if (a == NULL) continue;
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, nombre_de(e->nombres, i));
        const double anchos[2] = {arr_GetDouble(e->anchosIzq, i), arr_GetDouble(e->anchosDer, i)};
        for (uint16_t lado = 0; lado < 2; lado++)
            vlist_celda_printf(l, VELKLIST_DERECHA, fila, 1, lado, "%g %s", conv_convierte(1, 18, anchos[lado]),
                               unidad(18).c_str());
        const cara2d_t *caras[2] = {&a->caraIzq, &a->caraDer};
        for (uint16_t lado = 0; lado < 2; lado++) {
            const cara2d_t *c = caras[lado];
            vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 2, lado,
                              texto_barras(serie_V, c->indDiamV, c->separacionV).c_str());
            // Horizontal bars take their diameter from serie_T, the series also used for ties,
            // while vertical bars use serie_V. An index looked up in the wrong series would name
            // another diameter.
            vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 3, lado,
                              texto_barras(serie_T, c->indDiamH, c->separacionH).c_str());
        }
        celda_estribos(l, fila, a, serie_T);
        vlist_celda_printf(l, VELKLIST_DERECHA, fila, 5, 0, "%g %%", lstarm2d_porcentaje(a->factor_cumplimiento));
        if (num(a->errores_criterios) == 0) {
            vlist_celda_texto(l, VELKLIST_CENTRO, fila, 6, 0, "---");
        } else {
            // The abbreviations come in a new array that is freed once the cell is written; the
            // codes themselves go into the set for the legend.
            array_t *abr = compcrit_abreviaturas(a->errores_criterios);
            vlist_celda_referencias(l, VELKLIST_IZQUIERDA, fila, 6, 0, abr, ",", 15, NULL);
            arr_Destruir(abr);
            for (uint32_t j = 0; j < num(a->errores_criterios); j++)
                codigos->insert(arr_GetUShort(a->errores_criterios, j));
        }
    }
    vlist_termina_tabla(l);
}

}   // namespace

void lstarm2d_lista_grupo(listado_t *l, const lstarm2d_t *grupo, const serie_diametros_t *serie_V,
                          const serie_diametros_t *serie_T)
{
    ASERTO_PUNTERO(grupo);
    if (grupo == NULL) return;
    ASERTO_TEXTO(grupo->se_ha_llamado_a_NuevoArmado == CIERTO, "grupo->se_ha_llamado_a_NuevoArmado == CIERTO");
    if (num(grupo->entradas) == 0) {
        vlist_escribe_linea(l, M(181));
        return;
    }
    // Being a set, it drops codes repeated across pieces and walls and yields them in ascending
    // order, so the legend explains each code once.
    std::set<uint16_t> codigos;
    for (uint32_t i = 0; i < num(grupo->entradas); i++) {
        if (i > 0) vlist_escribe_linea(l, " ");
        tabla_muro(l, (const lstarm2d_entrada_t *)arr_GetPuntero(grupo->entradas, i), serie_V, serie_T, &codigos);
    }
    vlist_inicia_bloque_filas(l, 5);
    vlist_escribe_linea(l, M(174));
    vlist_escribe_linea(l, " ");
    vlist_printf(l, "%s = %s", M(162), M(109));
    vlist_termina_bloque(l);
    // With no broken criteria there is nothing to explain, and the second legend block is not
    // opened.
    if (codigos.empty()) return;
    vlist_inicia_bloque_filas(l, (uint16_t)(codigos.size() + 1));
    vlist_escribe_linea(l, " ");
    vlist_escribe_linea(l, M(175));
    for (uint16_t c : codigos) {
        const char *a = compcrit_abreviatura_error(c);
        const char *t = compcrit_texto_error(c);
        vlist_printf(l, "%s = %s", a != NULL ? a : "", t != NULL ? t : "");
    }
    vlist_termina_bloque(l);
}

/* ---------------------------------------------------------------- one node */

namespace {

// The extra bars a face needs at factor f.
std::string refuerzo_barras(double f, const serie_diametros_t *serie, const tabla_armado_t *tabla, uint16_t indDiam,
                            double separacion)
{
    // A factor up to 1.00001 counts as complying and gets dashes, without calling the design
    // routine.
    if (f <= 1.00001) return "---";
    uint16_t ind = 0;
    double sep = 0.0, inc = 0.0;
    // A zero result means a diameter and spacing were found, and these are shown. Otherwise the
    // extra steel per width is shown as a figure, rounded to 6 decimals before conversion.
    if (!dimarm2d_RefuerzoLongitudinal(f, serie, tabla, indDiam, separacion, &ind, &sep, &inc))
        return texto_barras(serie, ind, sep);
    return formato("%g %s", conv_convierte(1, 62, redondea(inc, 6)), unidad(62).c_str());
}

std::string refuerzo_ramas(double f, const armado2d_t *a, const serie_diametros_t *serie_T, const uint16_t *usables,
                           uint16_t numUsables)
{
    if (f <= 1.00001) return "---";
    // Tested after the factor: a piece without ties that needs none shows dashes, one that does
    // need them shows text 186. It must precede the design call, which works from the existing
    // legs, diameter and spacings.
    if (a->numRamas == 0) return M(186);
    uint16_t ramas = 0, ind = 0;
    double inc = 0.0;
    if (!dimarm2d_RefuerzoTransversal(f, serie_T, usables, numUsables, a->numRamas, a->indDiamTrans, a->sepHTrans,
                                      a->sepVTrans, &ramas, &ind, &inc))
        return texto_ramas(serie_T, ramas, ind);
    return formato("%g %s", conv_convierte(1, 63, redondea(inc, 6)), unidad(63).c_str());
}

// Writes one row of the factor table: description, factor and remedy. The caller chooses the row,
// so the numbers it passes must follow on without gaps below the heading row.
void fila_punto(listado_t *l, uint16_t fila, uint16_t texto, const std::string &factor, const std::string &refuerzo)
{
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, M(texto));
    vlist_celda_texto(l, VELKLIST_DERECHA, fila, 1, 0, factor.c_str());
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 2, 0, refuerzo.c_str());
}

}   // namespace

void lstarm2d_lista_punto(listado_t *l, double espesor_m, const armado2d_t *a, const char *nombreMuro,
                          const char *nombrePieza, double area_total, const serie_diametros_t *serie_V,
                          const serie_diametros_t *serie_T, const tabla_armado_t *tablaPantV,
                          const tabla_armado_t *tablaPantH, const uint16_t *diamUtilizables, uint16_t numDiamsEstr,
                          const datos_punto *d, double x, double y)
{
    // Both records are checked before any table is opened, so a missing one leaves the listing
    // untouched.
    ASERTO_PUNTERO(a);
    ASERTO_PUNTERO(d);
    if (a == NULL || d == NULL) return;
    ASERTO_TEXTO(area_total > 0.0, "area_total > 0");
    // 1. where the node lies and how much of the piece it stands for
    vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 0, 0, 0, 0);
    vlist_tabla_linea_printf(l, "%s: %s (%s)", M(182), nombreMuro != NULL ? nombreMuro : "",
                             nombrePieza != NULL ? nombrePieza : "");
    const std::string u18 = unidad(18);
    const double lado = redondea(sqrt(d->area > 0.0 ? d->area : 0.0) / 2.0, 2);
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, M(166));
    vlist_celda_printf(l, VELKLIST_IZQUIERDA, 0, 1, 0, "= %g , %g %s", redondea(conv_convierte(1, 18, x), 2),
                       redondea(conv_convierte(1, 18, y), 2), u18.c_str());
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 1, 0, 0, M(183));
    vlist_celda_printf(l, VELKLIST_IZQUIERDA, 1, 1, 0, "= %g x %g %s", lado, lado, u18.c_str());
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 2, 0, 0, M(184));
    vlist_celda_printf(l, VELKLIST_IZQUIERDA, 2, 1, 0, "= %g %%",
                       area_total > 0.0 ? redondea(d->area * 100.0 / area_total, 2) : 0.0);
    vlist_termina_tabla(l);

    // 2. each factor and what it asks for
    vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 1, 0, 1, 0);
    vlist_recuadro_tabla(l);
    vlist_marca_fila_y_columna(l, 1);
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 1, 0, M(167));
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 2, 0, M(168));
    auto f2 = [](double f) { return formato("%.2f", f); };
    // Right face before left, the reverse of the wall table. Vertical rows pair serie_V with
    // tablaPantV and horizontal rows serie_T with tablaPantH; the face in the factor must match
    // the face whose bars are passed.
    fila_punto(l, 1, 169, f2(d->cf_arm_vert_der),
               refuerzo_barras(d->cf_arm_vert_der, serie_V, tablaPantV, a->caraDer.indDiamV, a->caraDer.separacionV));
    fila_punto(l, 2, 170, f2(d->cf_arm_vert_izq),
               refuerzo_barras(d->cf_arm_vert_izq, serie_V, tablaPantV, a->caraIzq.indDiamV, a->caraIzq.separacionV));
    fila_punto(l, 3, 171, f2(d->cf_arm_horz_der),
               refuerzo_barras(d->cf_arm_horz_der, serie_T, tablaPantH, a->caraDer.indDiamH, a->caraDer.separacionH));
    fila_punto(l, 4, 172, f2(d->cf_arm_horz_izq),
               refuerzo_barras(d->cf_arm_horz_izq, serie_T, tablaPantH, a->caraIzq.indDiamH, a->caraIzq.separacionH));
    // Without legs the factor cell shows dashes, yet the remedy is still worked out, so text 186
    // can appear beside them.
    fila_punto(l, 5, 58, a->numRamas == 0 ? std::string("---") : f2(d->cf_arm_transv),
               refuerzo_ramas(d->cf_arm_transv, a, serie_T, diamUtilizables, numDiamsEstr));
    // Thickness and oblique compression share a row, governed by the larger factor. The extra
    // thickness is the excess over 1 times the present one: a factor of 1.20 on 0.25 m asks for
    // 0.05 m more, then converted and rounded to a whole number of the shown unit.
    const double fh = d->cf_espesor > d->cf_compresion_oblicua ? d->cf_espesor : d->cf_compresion_oblicua;
    const std::string espesor = fh > COMPAR2D_TOLERANCIA_FACTOR
                                    ? formato("%g %s", redondea(conv_convierte(1, 13, (fh - 1.0) * espesor_m), 0),
                                              unidad(13).c_str())
                                    : std::string("---");
    fila_punto(l, 6, 54, f2(fh), espesor);
    vlist_termina_tabla(l);
    vlist_escribe_linea(l, " ");
    vlist_escribe_linea(l, M(185));
}

/* ---------------------------------------------------------------- floors and figures */

uint16_t lstarm2d_numero_planta(uint16_t primera, uint16_t i)
{
    // Added in 32 bits so that large values cannot wrap to a low floor. With primera 2 and i 0 the
    // result is 3; with primera 65534 and i 0 the sum is 65535, which asserts and, if ignored,
    // returns 65534.
    const uint32_t npl = (uint32_t)primera + i + 1;
    ASERTO_TEXTO(npl < USHRT_MAX, "npl < USHRT_MAX");
    return npl < USHRT_MAX ? (uint16_t)npl : (uint16_t)(USHRT_MAX - 1);
}

array_t *lstarm2d_nombres_plantas(uint16_t primera, uint16_t n)
{
    array_t *r = arr_Crear(0, elem_CADENA, 0);
    for (uint16_t i = 0; i < n; i++)
        arr_AnyadirCADENA(r, formato("%s %d", M(180), (int)lstarm2d_numero_planta(primera, i)).c_str());
    return r;
}

// Rounds by printing and reading back, so the value equals the text the user would see. A
// percentage of 99.96 prints as "100.0" and is turned into 99.9, while 99.94 becomes 99.9 by plain
// rounding. Values within 0.00001 of 100 are taken as 100.
double lstarm2d_porcentaje(double fraccion)
{
    const double p = conv_convierte(1, 60, fraccion);
    char b[64];
    snprintf(b, sizeof b, "%.1lf", p);
    const double leido = strtod(b, NULL);
    if (fabs(leido - 100.0) < 0.00001 && p < 100.0 - 0.00001) return 99.9;
    return leido;
}

// ---------------------------------------------------------------- masonry walls

BOOL armfab_lista_errores(const char *nombre, uint16_t npl, const array_t *nudos, double espesor_m, double c_cm,
                          double f, const datosCalc_t *datosCalc, const CoefsComb *coefs, FILE *fichero,
                          BOOL *se_grabaron_errores)
{
    ASERTO_PUNTERO(se_grabaron_errores);
    ASERTO_PUNTERO(fichero);
    if (se_grabaron_errores == NULL || fichero == NULL) return FALSO;
    BOOL compresiones = FALSO, tracciones = FALSO;
    // A refused level returns before anything is written, leaving the two result flags unused.
    if (!armfab_comprueba(nudos, espesor_m, c_cm, datosCalc, coefs, f, &compresiones, &tracciones)) return FALSO;
    // Tension comes first to match text 187, compression second to match 188; the two arrays must
    // be kept in step.
    const BOOL cumple[2] = {tracciones, compresiones};
    const uint16_t texto[2] = {187, 188};
    for (int k = 0; k < 2; k++) {
        if (cumple[k]) continue;
        // The catalog text is itself the format, so texts 187 and 188 must take a string and then
        // an unsigned number. The line end is written separately and is not part of the text.
        fprintf(fichero, M(texto[k]), nombre != NULL ? nombre : "", (unsigned)npl);
        fputs("\r\n", fichero);
        *se_grabaron_errores = CIERTO;
    }
    // Means that the check was carried out, not that the level complies; failures are reported
    // through se_grabaron_errores.
    return CIERTO;
}
