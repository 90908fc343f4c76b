// plplanta.cpp - the floor plan sheets of a plan (see plplanta.h).
#define MODULO_FUENTE "plplanta"
#include "plplanta.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cgresp.h"
#include "convers.h"
#include "dibcarga.h"
#include "medacero.h"
#include "medfilas.h"
#include "medv.h"
#include "mermas.h"
#include "planuni.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "datmater.h"
#include "defplano.h"
#include "obra.h"
#include "dibcp.h"
#include "tipopl.h"
#include "tplcaj.h"
#include "tpllista.h"
#include "veassert.h"
#include "velkdet.h"
#include "velkdir.h"
#include "velkmath_envolvente.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_contorno.h"
#include "vplan_primitivas.h"
#include "vplan_plano.h"

#include <string>
#include <vector>

BOOL pln_contorno_dibujo(const char *ruta, vplan_contorno_t *c)
{
    vplan_inicia_contorno(c);
    if (!vdir_existe_fichero(ruta)) return FALSO;
    envolvente_t env;
    mt_envolvente_inicializa(&env);
    const BOOL ok = vplan_limites_plano(ruta, -1, 0, NULL, NULL, &env, 0, 0, NULL) != 0 && env.xmin <= env.xmax &&
                    env.numVertices >= 3;
    if (ok) {
        c->xmin = env.xmin;
        c->xmax = env.xmax;
        c->ymin = env.ymin;
        c->ymax = env.ymax;
        c->numVertices = env.numVertices;
        c->vertice = static_cast<vplan_punto_t *>(mem_malloc((size_t)env.numVertices * sizeof(vplan_punto_t)));
        for (int32_t i = 0; i < env.numVertices; i++) c->vertice[i] = {env.vertice[i].x, env.vertice[i].y};
    }
    mt_envolvente_libera(&env);
    return ok;
}

static plplanta_hipotesis_t s_hipotesis = NULL;   // the floor program's query of a group's load hypotheses

void plplanta_registra_hipotesis(plplanta_hipotesis_t hipotesis) { s_hipotesis = hipotesis; }

static plplanta_servicios_t s_servicios = {};

void plplanta_registra_servicios(const plplanta_servicios_t *servicios)
{
    s_servicios = servicios != NULL ? *servicios : plplanta_servicios_t{};
}

const plplanta_servicios_t *plplanta_servicios(void) { return &s_servicios; }

namespace {

// One drawing of a group: its hypothesis index, plot file and outline.
struct dibujo_t {
    int32_t indice = 0;
    char nombre[DIBCP_MAX_NOMBRE] = "";   // the base name
    char ruta[VELK_MAX_PATH] = "";
    vplan_contorno_t contorno = {};
    int16_t numBarras = 0;              // the floor's measured bars (asked with the quantities)
    sp_barra_medicion_t *barras = NULL;
    int32_t numLineas = 0;              // the floor drawing's own legend lines
    char **lineas = NULL;
};

void libera_salidas(dibujo_t &d)
{
    if (d.barras != NULL) mem_free(d.barras);
    d.barras = NULL;
    d.numBarras = 0;
    cad_libera_lineas(d.numLineas, d.lineas);
    d.lineas = NULL;
    d.numLineas = 0;
}

// The one steel of the group's slab bars: the floor's bar entries carry no
// steel, so the steels of the group's slab kinds (the foundation's for group
// 0) must be one; FALSO when they are several or outside the materials.
BOOL acero_de_las_barras(const obra_t *obra, int16_t g, uint16_t *indice)
{
    const material_t *cim[3] = {&obra->acero_inf_losas_cimentacion, &obra->acero_sup_losas_cimentacion,
                                &obra->acero_punzonamiento_cimentacion};
    const material_t *pl[5] = {&obra->acero_inf_losas, &obra->acero_sup_losas, &obra->acero_punzonamiento,
                               &obra->acero_inf_forjados, &obra->acero_sup_forjados};
    const material_t *const *m = g == 0 ? cim : pl;
    const int n = g == 0 ? 3 : 5;
    for (int k = 0; k < n; k++)
        if (m[k]->indice != m[0]->indice || m[k]->indice >= DatMater.numAceros) return FALSO;
    *indice = m[0]->indice;
    return CIERTO;
}

/* ---------------------------------------------------------------- loads legend */

#define CG_ALTO 0.0025                // text height h
#define CG_HUECO (CG_ALTO / 2)        // gap q
#define CG_PASO (1.5 * CG_ALTO)       // line pitch
#define CG_COLOR 13
#define TEXTO_GRUPO 2642              // "Grupo"
#define TEXTO_LEYENDA_CARGAS 1506
#define TEXTO_CARGA_LINEAL 1507       // then the point and surface loads' names
#define TEXTO_CARGA_MUERTA 2640       // then the live load's
#define TEXTO_TITULO_CARGAS 2262
#define TEXTO_CAPA_CARGAS 2263

const char *entorno(uint16_t n) { return msg_texto(MSG_CATALOGO_ENTORNO, n); }

// A text's width at the legend's character width h/2.
double ancho_texto(const std::string &t) { return (double)t.size() * CG_ALTO / 2; }

void linea_leyenda(vplan_salida_t *s, const std::string &t, double x, double y, double *ancho)
{
    vplan_texto(s, t.c_str(), x, y, 7, CG_ALTO, CG_ALTO / 2, 1., 0., 0);
    *ancho = std::max(*ancho, x + ancho_texto(t));
}

// The loads legend "CG<nn><gg>00" of group g into its plot file: the group,
// the heading, the three kinds of load each with its symbol for the value 1
// of the current units and its unit, and for a group of floors its two
// uniform surface loads; framed.  FALSO (said) when it cannot be made.
BOOL leyenda_cargas(const char *dirBase, const char *nombreObra, obra_t *obra, int16_t numPlano, int16_t g,
                    const char *grupo, char *ruta)
{
    char nombre[DIBCP_MAX_NOMBRE];
    const int32_t numeros[3] = {numPlano, g, 0};
    if (!dibcp_nombre_dibujo(nombre, sizeof nombre, "%s%02d%02d%02d", "CG", numeros, 3)) {
        aviso_interno("El plano %d no puede nombrar la leyenda de cargas del grupo %d", FALSO, (int)numPlano, (int)g);
        return FALSO;
    }
    pil_nombre_fichero_fpl(dirBase, nombreObra, nombre, obra, ruta);
    if (ruta[0] == '\0') return FALSO;
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(ruta, sistema);
    FILE *prueba = fopen(sistema, "wb");   // the plot writer ends the program on a file it cannot make
    if (prueba == NULL) {
        aviso_interno("No se puede escribir la leyenda de cargas %s", FALSO, ruta);
        return FALSO;
    }
    fclose(prueba);
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta);
    if (s == NULL) return FALSO;
    vplan_define_capa(s, 1, entorno(TEXTO_CAPA_CARGAS), 1, CG_COLOR, 0, 0);
    vplan_pon_capa(s, 1);
    const double h = CG_ALTO, q = CG_HUECO;
    double ancho = 0., y = 0.;
    linea_leyenda(s, cad_formato_texto("%s: %s", entorno(TEXTO_GRUPO), grupo), 0., y, &ancho);
    y -= CG_PASO;
    linea_leyenda(s, entorno(TEXTO_LEYENDA_CARGAS), 0., y, &ancho);
    double anchoNombres = 0.;
    for (int k = 0; k < 3; k++)
        linea_leyenda(s, entorno((uint16_t)(TEXTO_CARGA_LINEAL + k)), 0., y - (k + 1) * CG_PASO,
                      &anchoNombres);
    ancho = std::max(ancho, anchoNombres);
    const double xs = anchoNombres + 2 * q;   // the symbols' column, 3q wide
    const unsigned short tipos[3] = {2, 1, 30};   // line, point, surface load values
    for (int k = 0; k < 3; k++) {
        const double yk = y - (k + 1) * CG_PASO, yc = yk - h / 2;
        const double valor = conv_convierte(0, tipos[k], 1.0);   // the value 1 in the current units
        vplan_pon_color(s, CG_COLOR);
        if (k == 0) dibcarga_carga_lineal(s, valor, 1., xs, yc, xs + 3 * q, yc, h / 3, CG_COLOR, 1);
        else if (k == 1) dibcarga_carga_puntual(s, valor, 1., xs + 1.5 * q, yc, h / 3, CG_COLOR, h / 6);
        else {
            const dibcarga_punto_t r[4] = {{xs, yk - h}, {xs + 3 * q, yk - h}, {xs + 3 * q, yk}, {xs, yk}};
            dibcarga_carga_superficial(s, valor, 1., r, 4, xs + 1.5 * q, yc, h / 3, CG_COLOR, CG_COLOR, 1);
        }
        linea_leyenda(s, cad_formato_texto("(%s)", conv_texto_unidad(tipos[k])), xs + 4 * q, yk, &ancho);
    }
    y -= 4 * CG_PASO;
    if (g > 0 && obra->grupo != NULL && g <= (int16_t)obra->numGrupos) {
        const grupo_t &gr = obra->grupo[g - 1];
        const double cargas[2] = {gr.cargasMuertas, gr.sobrecargaUso};
        for (int k = 0; k < 2; k++, y -= CG_PASO)
            linea_leyenda(s,
                          cad_formato_texto("%s = %g %s", entorno((uint16_t)(TEXTO_CARGA_MUERTA + k)),
                                            conv_convierte(1, 30, cargas[k]), conv_texto_unidad(30)),
                          0., y, &ancho);
    }
    const double yFin = y + CG_PASO - h - q;   // below the last line
    vplan_pon_color(s, CG_COLOR);
    const double x[5] = {-q, ancho + q, ancho + q, -q, -q}, yy[5] = {q, q, yFin, yFin, q};
    for (int i = 0; i < 4; i++) vplan_linea(s, x[i], yy[i], x[i + 1], yy[i + 1]);
    vplan_cierra_salida(s);
    return CIERTO;
}

// The bar entries of a drawing's measured bars, under the one steel of the
// group's slab kinds; FALSO (said, naming what the plan goes without) when
// the steel is not one or a bar cannot be measured.
BOOL entradas_de_barras(const dibujo_t &d, const obra_t *obra, int16_t numPlano, int16_t g, const char *falta,
                        std::vector<entrada_barra_t> &e)
{
    uint16_t acero = 0;
    if (!acero_de_las_barras(obra, g, &acero)) {
        aviso_interno("Las barras del grupo %d son de varios aceros y no dicen de cu\xA0l: el plano %d va sin %s",
                      FALSO, (int)g, (int)numPlano, falta);
        return FALSO;
    }
    e.clear();
    for (int16_t i = 0; i < d.numBarras; i++) {
        const sp_barra_medicion_t &b = d.barras[i];
        const double cm = std::floor(b.longitud * 100. + 0.5);
        if (b.diametro < 0 || b.numero <= 0 || b.numero > 65535 || !(cm > 0.) || cm > 65535.) {
            aviso_interno("La barra %d del grupo %d no se puede medir (%d barras de %.2f m): el plano %d va sin %s",
                          FALSO, (int)i + 1, (int)g, (int)b.numero, b.longitud, (int)numPlano, falta);
            return FALSO;
        }
        e.push_back({(uint16_t)b.numero, (uint16_t)b.diametro, (uint16_t)cm, MEDV_SIN_PATILLA, 0, acero, FALSO});
    }
    return CIERTO;
}

// The floors' waste percentage.
double merma_forjados(void)
{
    double pilares = 0, forjados = 0, vigas = 0, zapatas = 0, muros = 0, mensulas = 0, escaleras = 0, punzo = 0;
    mermas_lee(&pilares, &forjados, &vigas, &zapatas, &muros, &mensulas, &escaleras, &punzo);
    return forjados;
}

// The steel quantity table "RMGR<nn><gg>" of a drawing's bars into its plot
// file; FALSO (said) when it cannot be made.
BOOL tabla_de_barras(const dibujo_t &d, const char *dirBase, const char *nombreObra, obra_t *obra, int16_t numPlano,
                     int16_t g, const char *titulo, char *ruta, double *ancho, double *alto)
{
    char nombre[DIBCP_MAX_NOMBRE];
    const int32_t numeros[2] = {numPlano, g};
    if (!dibcp_nombre_dibujo(nombre, sizeof nombre, "%s%02d%02d", "RMGR", numeros, 2)) {
        aviso_interno("El plano %d no puede nombrar la tabla de acero del grupo %d", FALSO, (int)numPlano, (int)g);
        return FALSO;
    }
    std::vector<entrada_barra_t> e;
    if (!entradas_de_barras(d, obra, numPlano, g, "su tabla de acero", e)) return FALSO;
    const double forjados = merma_forjados();
    medicion_aceros_t m = {};
    const int32_t fuera = contgrup_llena_medicion(&m, titulo, NULL, (int32_t)e.size(), e.data());
    BOOL ok = fuera == 0;   // a bar left out of the table would make it short: no table
    opcResumen_t *opc = ok ? medacero_crea_opciones(forjados) : NULL;
    if (ok) {
        medacero_agrupa(&m);
        pil_nombre_fichero_fpl(dirBase, nombreObra, nombre, obra, ruta);
        ok = ruta[0] != '\0' &&
             medacero_dibuja_tabla(dirBase, nombreObra, obra, nombre, opc, &m, ancho, alto, pil_nombre_fichero_fpl);
    }
    if (!ok) aviso_interno("El plano %d va sin la tabla de acero del grupo %d", FALSO, (int)numPlano, (int)g);
    medacero_libera(&m);
    if (opc != NULL) medacero_libera_opciones(opc);
    return ok;
}

int16_t primera_planta(int16_t g, const int16_t *numPlantasGrupo)
{
    int32_t p = 1;
    for (int16_t k = 1; k < g; k++) p += numPlantasGrupo != NULL ? numPlantasGrupo[k - 1] : 1;
    return g == 0 ? 0 : (int16_t)p;
}

// Every distinct steel of the job's eight floor element kinds, by name in
// index order, joined by ", "; "" without any.
std::string aceros_forjados(const obra_t *obra)
{
    const material_t *m[8] = {&obra->acero_inf_losas,           &obra->acero_sup_losas,
                              &obra->acero_punzonamiento,       &obra->acero_inf_losas_cimentacion,
                              &obra->acero_sup_losas_cimentacion, &obra->acero_punzonamiento_cimentacion,
                              &obra->acero_inf_forjados,        &obra->acero_sup_forjados};
    bool usado[DATMATER_MAX_ACEROS + 1] = {};
    BOOL dicho = FALSO;
    for (const material_t *k : m) {
        if (k->indice < DatMater.numAceros && DatMater.acero != NULL) usado[k->indice] = true;
        else if (!dicho) {
            aviso_interno("Acero %u de los forjados fuera de los materiales: no se nombra", FALSO, (unsigned)k->indice);
            dicho = CIERTO;
        }
    }
    std::string r;
    for (uint16_t i = 0; i < DatMater.numAceros && i <= DATMATER_MAX_ACEROS; i++)
        if (usado[i]) r += (r.empty() ? "" : ", ") + std::string(DatMater.acero[i].nombre != NULL ? DatMater.acero[i].nombre : "");
    return r;
}

const char *nombre_grupo(int16_t g, char *const *nombreGrupo, char *const *nombrePlanta)
{
    const char *n = g == 0 ? (nombrePlanta != NULL ? nombrePlanta[0] : NULL) : (nombreGrupo != NULL ? nombreGrupo[g - 1] : NULL);
    return n != NULL ? n : "";
}

}   // namespace

int16_t pln_plano_planta(const char *dirBase, const char *nombreObra, obra_t *obra, int16_t numGrupos, int16_t,
                         const int16_t *numPlantasGrupo, int16_t numPlano, FILE *lista, int32_t, int16_t grupoInicial,
                         int16_t grupoFinal, defplano_planta_t *defPlano, char *const *nombreGrupo,
                         char *const *nombrePlanta, double divEscala, int16_t con_tabla_medi, int16_t con_resumen_medi,
                         int16_t dxf, int16_t con_cosmetica, const void *cajetin, const void *datosDetalles,
                         void *tablas, void *registroTablas, int16_t *, int16_t *tablaPorGrupo, int16_t con_cuadro, int16_t modo, array_t *nombreFPLs,
                         int16_t esPlanoCargas,
                         pln_plano_de_planta_t plano_de_planta)
{
    ASERTO_PUNTERO(plano_de_planta);
    ASERTO_PUNTERO(obra);
    if (plano_de_planta == NULL || obra == NULL || lista == NULL || defPlano == NULL) return 0;
    const int16_t g0 = grupoInicial < 0 ? 0 : grupoInicial;
    const int16_t g1 = grupoFinal < 0 ? numGrupos : grupoFinal;
    if (g0 > numGrupos || g1 > numGrupos || g0 > g1) {
        aviso_interno("El plano de planta %d va de %d a %d y la obra tiene los grupos 0 a %d: no se dibuja", FALSO,
                      (int)numPlano, (int)grupoInicial, (int)grupoFinal, (int)numGrupos);
        return 0;
    }
    const char *tipo = defPlano->nombre != NULL ? defPlano->nombre : "";
    const cajetin_plano_t *caj = static_cast<const cajetin_plano_t *>(cajetin);
    const det_detalles_t *detalles = static_cast<const det_detalles_t *>(datosDetalles);
    const BOOL callado = modo != 0;
    const columnas_tabla_t *columnas = static_cast<const columnas_tabla_t *>(tablas);
    lista_tablas_t *registro = static_cast<lista_tablas_t *>(registroTablas);
    BOOL primero = CIERTO;
    for (int16_t g = g0; g <= g1; g++) {
        const char *grupo = nombre_grupo(g, nombreGrupo, nombrePlanta);
        // the group's table of the composition's bar tables, when the plan puts its bars into one
        const int16_t numTabla = con_tabla_medi && columnas != NULL && registro != NULL && tablaPorGrupo != NULL
                                     ? tablaPorGrupo[g]
                                     : -1;
        const BOOL enTabla = numTabla >= 0;
        // the group's drawings: one a load hypothesis of a load plan, one (code 0) of a plain plan
        BYTE hipotesis[PLPLANTA_MAX_HIPOTESIS] = {0};
        int32_t numDibujos = 1;
        if (esPlanoCargas) {
            if (s_hipotesis == NULL) {
                aviso_interno("Planos de cargas no disponibles en esta versi\xA2n (plano %s, grupo %d)", FALSO, tipo,
                              (int)g);
                tpl_graba_familia(lista, 0, caj, NULL, NULL);
                continue;
            }
            numDibujos = s_hipotesis(obra, g, defPlano, hipotesis, PLPLANTA_MAX_HIPOTESIS);
            if (numDibujos < 0 || numDibujos > PLPLANTA_MAX_HIPOTESIS) numDibujos = 0;
        }
        // every drawing is drawn first: the family announces only those with data
        std::vector<dibujo_t> dibujos;
        for (int32_t i = 0; i < numDibujos; i++) {
            dibujo_t d;
            d.indice = i;
            char *nombre = d.nombre;
            BOOL nombrado;
            if (esPlanoCargas) {
                const int32_t numeros[3] = {numPlano, g, i};
                nombrado = dibcp_nombre_dibujo(nombre, sizeof d.nombre, "%s%02d%02d%02d", "PL", numeros, 3);
            } else {
                const int32_t numeros[2] = {numPlano, g};
                nombrado = dibcp_nombre_dibujo(nombre, sizeof d.nombre, "%s%02dGR%02d", "PL", numeros, 2);
            }
            if (!nombrado) {
                aviso_interno("El plano %d no puede nombrar el dibujo %d del grupo %d: no se dibuja", FALSO,
                              (int)numPlano, (int)i, (int)g);
                continue;
            }
            pil_nombre_fichero_fpl(dirBase, nombreObra, nombre, obra, d.ruta);
            // a plain floor plan shows no loads, a load plan shows them; the definition keeps its setting
            const int16_t cargas = defPlano->ot_cargas;
            defPlano->ot_cargas = esPlanoCargas ? 1 : 0;
            // with a quantity table asked, the floor gives its measured bars and its legend lines back
            const BOOL medir = (con_resumen_medi || enTabla) && s_servicios.con_salidas != NULL;
            sp_salidas_hoja_t salidas = {};
            salidas.numBarrasMedi = &d.numBarras;
            salidas.barrasMedi2 = &d.barras;
            salidas.numLineasArmBase = &d.numLineas;
            salidas.lineasArmBase = &d.lineas;
            const int16_t planta = primera_planta(g, numPlantasGrupo);
            BOOL dibujado =
                d.ruta[0] != '\0' &&
                (medir ? s_servicios.con_salidas(nombre, obra, g, planta, defPlano, divEscala, dxf, con_cosmetica,
                                                 hipotesis[i], &salidas)
                       : plano_de_planta(nombre, obra, g, planta, defPlano, divEscala, dxf, con_cosmetica,
                                         hipotesis[i])) != 0;
            defPlano->ot_cargas = cargas;
            if (dibujado && pln_contorno_dibujo(d.ruta, &d.contorno)) {
                dibujos.push_back(d);
                continue;
            }
            // a drawing its builder refused, or that holds nothing, leaves no
            // plot file behind that could pass for it (a redraw at a new
            // scale then keeps the old drawing)
            if (d.ruta[0] != '\0' && vdir_existe_fichero(d.ruta)) vdir_borra_fichero(d.ruta);
            libera_salidas(d);
            if (numDibujos > 1 && !callado)   // one of several drawings without data: said, the rest kept
                aviso_interno("#311#", CIERTO, tipo, (int)g, grupo);
        }
        if (dibujos.empty()) {
            if (!callado) aviso_interno("#311#", CIERTO, tipo, (int)g, grupo);
            tpl_graba_familia(lista, 0, caj, NULL, NULL);
            continue;
        }
        const int32_t multiplicidad = g == 0 ? 1 : (numPlantasGrupo != NULL ? numPlantasGrupo[g - 1] : 1);
        char titulo[TPL_MAX_NOMBRE_PARTE + 1];
        snprintf(titulo, sizeof titulo, "%s Gr.%d", tipo, (int)g);
        // the legend is drawn first, so that the parts announced are the parts written
        char rutaLeyenda[VELK_MAX_PATH] = "";
        double anchoLeyenda = 0., altoLeyenda = 0.;
        BOOL leyenda = FALSO;
        if (con_cuadro || dibujos[0].numLineas > 0) {
            const char *hf = obra->horm_forjados.nombre, *hc = obra->horm_forjados_cimentacion.nombre;
            const BOOL distinto = hc != NULL && (hf == NULL || strcmp(hf, hc) != 0);
            const std::string aceros = aceros_forjados(obra);
            leyenda = cgresp_dibuja_leyenda(esPlanoCargas ? "LPGC" : "LPGR", numPlano, tipo, g, grupo, divEscala, 0.,
                                            hf, distinto ? hc : NULL, NULL, aceros.empty() ? NULL : aceros.c_str(),
                                            NULL, NULL, NULL, NULL, dirBase, nombreObra, obra, con_cuadro,
                                            dibujos[0].numLineas, dibujos[0].lineas, nombreFPLs, rutaLeyenda,
                                            &anchoLeyenda, &altoLeyenda);
        }
        // the loads legend of a load plan whose type asks for it: one file, the same for every drawing
        char rutaCargas[VELK_MAX_PATH] = "";
        vplan_contorno_t contornoCargas = {};
        const BOOL cuadroCargas = esPlanoCargas && defPlano->ot_cuadro_de_cargas &&
                                  leyenda_cargas(dirBase, nombreObra, obra, numPlano, g, grupo, rutaCargas) &&
                                  pln_contorno_dibujo(rutaCargas, &contornoCargas);
        if (cuadroCargas && nombreFPLs != NULL) arr_AnyadirCADENA(nombreFPLs, rutaCargas);
        int32_t baseTablas = 0;
        tpl_graba_familia(lista, (int32_t)dibujos.size(), caj, enTabla ? registro : NULL, &baseTablas);
        for (dibujo_t &d : dibujos) {
            // the steel quantity table of the drawing's bars, drawn before the parts are counted
            char rutaTabla[VELK_MAX_PATH] = "";
            double anchoTabla = 0., altoTabla = 0.;
            const BOOL tabla = con_resumen_medi && d.numBarras > 0 &&
                               tabla_de_barras(d, dirBase, nombreObra, obra, numPlano, g, titulo, rutaTabla,
                                               &anchoTabla, &altoTabla);
            if (tabla && nombreFPLs != NULL) arr_AnyadirCADENA(nombreFPLs, rutaTabla);
            const int32_t partes = 1 + (cuadroCargas ? 1 : 0) + (leyenda ? 1 : 0) + (tabla ? 1 : 0) +
                                   (detalles != NULL ? det_num_detalles(detalles, primero) : 0);
            tpl_graba_dibujo(lista, 0, partes, titulo, FALSO);
            if (cuadroCargas) {
                fputs("1\r\n", lista);
                tpl_graba_datos_dibujo(lista, 0, 0, 0., 0, NULL, NULL);
                tpl_graba_contorno(lista, &contornoCargas, FALSO);
                tpl_graba_linea(lista,
                                cad_formato_texto("%s Gr.%d", entorno(TEXTO_TITULO_CARGAS), (int)g).c_str(),
                                TPL_MAX_NOMBRE_PARTE);
                tpl_graba_linea(lista, rutaCargas, TPL_MAX_RUTA_PLANO);
                fputs("0\r\n", lista);
            }
            if (leyenda) cgresp_graba_parte(lista, rutaLeyenda, anchoLeyenda, altoLeyenda, titulo);
            fprintf(lista, "%d\r\n", (int)multiplicidad);
            // the floor's bars as its block of rows of the group's table, or no table data
            std::vector<entrada_barra_t> e;
            if (!enTabla || d.numBarras <= 0 ||
                !entradas_de_barras(d, obra, numPlano, g, "sus barras en la tabla de medici\xA2n", e) ||
                !contgrup_tabla_barras(dirBase, nombreObra, obra, d.nombre, titulo, lista, columnas, numTabla,
                                       baseTablas, (int32_t)e.size(), e.data(), merma_forjados(), NULL,
                                       pil_nombre_fichero_fpl))
                tpl_graba_datos_dibujo(lista, 0, 0, 0, 0, NULL, NULL);
            tpl_graba_contorno(lista, &d.contorno, FALSO);
            char tituloParte[TPL_MAX_NOMBRE_PARTE + 1];
            snprintf(tituloParte, sizeof tituloParte, "%s Gr.%d Cr.%d", tipo, (int)g, (int)d.indice);
            tpl_graba_linea(lista, tituloParte, TPL_MAX_NOMBRE_PARTE);
            tpl_graba_linea(lista, d.ruta, TPL_MAX_RUTA_PLANO);
            fputs("0\r\n", lista);
            if (tabla) {
                fprintf(lista, "%d\r\n", (int)multiplicidad);
                tpl_graba_datos_dibujo(lista, 0, 0, 0., 0, NULL, NULL);
                tpl_graba_rectangulo(lista, anchoTabla, altoTabla);
                tpl_graba_linea(lista, cad_formato_texto("Res. Med. %s Gr.%d", tipo, (int)g).c_str(),
                                TPL_MAX_NOMBRE_PARTE);
                tpl_graba_linea(lista, rutaTabla, TPL_MAX_RUTA_PLANO);
                fputs("0\r\n", lista);
            }
            if (detalles != NULL) det_graba_detalles(lista, detalles, &primero);
            primero = FALSO;
            vplan_libera_contorno(&d.contorno);
            libera_salidas(d);
        }
        if (cuadroCargas) vplan_libera_contorno(&contornoCargas);
    }
    return 1;
}
