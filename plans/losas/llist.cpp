// llist.cpp - the node listings of the slab results (see llist.h).
#define MODULO_FUENTE "llist (BRALDEN)"
#include "llist.h"

#include <algorithm>
#include <string>
#include <vector>

#include "acciones.h"
#include "array.h"
#include "cursores.h"
#include "dlgllist.h"
#include "dlginfo.h"
#include "lce.h"
#include "ldib.h"
#include "llrec.h"
#include "lsttrab.h"
#include "obra.h"
#include "obragrup.h"
#include "obranom.h"
#include "obrapath.h"
#include "veassert.h"
#include "velkconf.h"
#include "velklist.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"

// Produces a listing of slab node results for a range of floors chosen in a dialog. llist_listado
// asks for the range, creates a work file, has llist_escribe fill it, shows it and deletes it.
// llist_escribe keeps the slab result files open around the floor loop, and tabla_planta builds a
// floor's table from the nodes of its group, either per hypothesis or as maximum, minimum and
// difference. The reading goes through the files and the mesh currently selected in the ldib
// module, so a floor table needs those files opened first.
enum {
    T_DESPLAZAMIENTO = 1133, T_GIRO = 1134, T_SUBTITULO_DESPL = 1135,
    T_CORTANTE = 1138, T_MOMENTO = 1139, T_SUBTITULO_ESF_1 = 1140, T_SUBTITULO_ESF_2 = 1141,
    T_TITULO_DESPL = 1408, T_TITULO_ESF = 1409,
    T_X = 1412, T_Y = 1413, T_MAXIMO = 1414, T_MINIMO = 1415, T_DIFERENCIA = 1416,
};
#define CATALOGO_ENTORNO "/usr/VELK/BRALDEN/ENTORNO"
#define T_FICHERO_IMPRESION 766
// Row 0 holds the headings, so node i takes row i + 1 and the line below it is numbered one more:
// 65534 nodes reach 65535, the largest uint16_t.
#define MAX_NUDOS_PLANTA 65534u

static std::string texto(uint16_t n) { return msg_texto(LLIST_CATALOGO, n); }

static std::string expande(const char *t)
{
    char *e = msg_expande_catalogo(LLIST_CATALOGO, t);
    // Without an expansion the text is used as it stands, so the heading still shows something.
    std::string s = e != NULL ? e : t;
    if (e != NULL) msg_libera(e);
    return s;
}

static std::string nombre_planta(const obra_t *obra, uint16_t p)
{
    char *n = p == 0 ? obra_nombre_grupo_o_cimentacion(obra, 0) : obra_nombre_planta(obra, p);
    std::string s = n != NULL ? n : "";
    cad_libera(n);
    return s;
}

namespace {
// Holds copies of the plan point and of the mesh and node index that valores_front needs, so it
// outlives the array the nodes are read from.
struct nudo_t {
    double x, y;
    uint16_t malla;
    int32_t nudo;
};
}  // namespace

// The calculation nodes of every mesh of group g, sorted by x then y.
static std::vector<nudo_t> nudos_grupo(uint16_t g)
{
    std::vector<nudo_t> v;
    const lc_datos_losas_t *d = ldib_datos_losas();
    // Leaves before the array is created, so there is nothing to release.
    if (d == NULL) return v;
    array_t *puntos = arr_Crear(0, elem_PUNTO2DX, 0);
    for (uint16_t m = 0; m < d->numMallas; m++)
        if (ldib_grupo_de_malla(m) == g) ldib_nudos_malla(puntos, m);   // a damaged mesh is reported and left out
    for (uint32_t i = 0; i < arr_GetNumElementos(puntos); i++) {
        double x, y;
        void *dato;
        arr_GetPunto2DX(puntos, i, &x, &y, &dato);
        const ldib_nudo_t *n = (const ldib_nudo_t *)dato;
        if (n != NULL) v.push_back({x, y, n->nmallaabs, n->indNudo});
    }
    // mem_free is handed over for the records behind the points, so v must not keep pointers into
    // them.
    arr_DestruirPunto2DX(puntos, mem_free);
    // Coordinates are compared exactly: x 2.0 and 2.0000001 sort as different although both print
    // as 2.000. Nodes on the same point keep their relative order.
    std::stable_sort(v.begin(), v.end(), [](const nudo_t &a, const nudo_t &b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    return v;
}

// The solver-hypothesis values of every floor of the node's group into buf
// (F x NH x componentes); FALSO when they cannot be read (reported).
static BOOL valores_front(const nudo_t &n, int componentes, std::vector<double> *buf)
{
    // The mesh is selected first because ldib_tabla_nudos takes no mesh argument.
    if (!ldib_selecciona_malla(n.malla)) return FALSO;
    uint16_t num = 0;
    const uint32_t *tabla = ldib_tabla_nudos(&num);
    const lc_datos_losas_t *d = ldib_datos_losas();
    // num < 2 protects the read of tabla[1], and a node index below tabla[1] would make the
    // unsigned r wrap to a huge record number.
    if (tabla == NULL || num < 2 || d == NULL || n.nudo < (int32_t)tabla[1]) return FALSO;
    const uint16_t g = ldib_grupo_de_malla(n.malla);
    // The readers take the mesh counted within its group: absolute mesh 7 with a group entry of 5
    // becomes 2.
    const uint16_t mg = (uint16_t)(n.malla - d->numMallasGrupo[g]);
    const size_t NH = lc_num_hip_front_total();
    // The extra element keeps the buffer from being empty even if a count is 0.
    buf->assign((size_t)lc_num_plantas_grupo(g) * NH * (size_t)componentes + 1, 0.0);
    const uint32_t r = (uint32_t)n.nudo - tabla[1];
    return componentes == 3 ? lc_lee_desplazamientos_nudo(ldib_fichero_desplazamientos(), g, mg, 0, r, buf->data())
                            : lc_lee_esfuerzos_nudo(ldib_fichero_esfuerzos(), g, mg, 0, r, buf->data());
}

// The floor table: componentes 3 (displacements) or 5 (forces).
static void tabla_planta(listado_t *l, const obra_t *obra, uint16_t planta, BOOL porHipotesis, const CoefsComb *coefs,
                         int componentes, double factor)
{
    const uint16_t g = obra_grupo_de_planta(obra, planta);
    const uint16_t primera = g == 0 ? 0 : obra_primera_planta_grupo(obra, g);
    const uint16_t indPlanta = (uint16_t)(planta - primera);
    // The first test must stay: for planta 2 and primera 3 the subtraction above has already
    // wrapped to 65535.
    if (planta < primera || indPlanta >= lc_num_plantas_grupo(g)) {
        di_DlogInfo("Planta %u: no est\xA0 en las losas calculadas de su grupo %u", (unsigned)planta, (unsigned)g);
        return;
    }
    std::vector<nudo_t> nudos = nudos_grupo(g);
    if (nudos.empty()) return;
    if (nudos.size() > MAX_NUDOS_PLANTA) {
        di_DlogInfo("Planta %u: se listan los primeros %u de sus %u nudos", (unsigned)planta, MAX_NUDOS_PLANTA,
                    (unsigned)nudos.size());
        nudos.resize(MAX_NUDOS_PLANTA);
    }
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, 3, 0);
    vlist_tabla_linea_printf(l, "%s", nombre_planta(obra, planta).c_str());
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, texto(T_X).c_str());
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 1, 0, texto(T_Y).c_str());
    // The order must follow the components in the value arrays, since c indexes both the heading
    // and the value.
    static const char *const cab_despl[3] = {"#1133# Z", "#1134# X", "#1134# Y"};
    static const char *const cab_esf[5] = {"#1138# X", "#1138# Y", "#1139# X", "#1139# Y", "#1139# XY"};
    for (int c = 0; c < componentes; c++)
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, (uint16_t)(3 + c), 0,
                          expande(componentes == 3 ? cab_despl[c] : cab_esf[c]).c_str());
    const datosCalc_t *dl = ldib_datos_calculo();
    const size_t NH = lc_num_hip_front_total();
    const uint16_t reales = ldib_valores_por_planta();
    std::vector<double> buf, r((size_t)reales * (size_t)componentes + 1);
    for (size_t i = 0; i < nudos.size(); i++) {
        const uint16_t fila = (uint16_t)(i + 1);
        vlist_celda_numero(l, VELKLIST_DERECHA, fila, 0, 0, nudos[i].x, 3);
        vlist_celda_numero(l, VELKLIST_DERECHA, fila, 1, 0, nudos[i].y, 3);
        // A node whose values cannot be read keeps its row, with the coordinates and blank cells.
        if (valores_front(nudos[i], componentes, &buf)) {
            // buf holds all the floors of the group one after another: with NH 4 and 3 components,
            // floor index 2 starts at element 24.
            const double *front = buf.data() + (size_t)indPlanta * NH * (size_t)componentes;
            if (porHipotesis) {
                if (componentes == 3) ldib_desplazamientos_reales(dl, obra->sismo, front, r.data());
                else ldib_esfuerzos_reales(dl, obra->sismo, front, r.data());
                // The hypotheses are lines h of one table row, printed from 1. Components of a
                // hypothesis lie together in r: h 2, c 1 of 3 is r[7].
                for (uint16_t h = 0; h < reales; h++) {
                    vlist_celda_numero(l, VELKLIST_DERECHA, fila, 2, h, h + 1, 0);
                    for (int c = 0; c < componentes; c++)
                        vlist_celda_numero(l, VELKLIST_DERECHA, fila, (uint16_t)(3 + c), h,
                                           factor * r[(size_t)h * (size_t)componentes + (size_t)c], 4);
                }
            } else {
                vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 2, 0, texto(T_MAXIMO).c_str());
                vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 2, 1, texto(T_MINIMO).c_str());
                vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 2, 2, texto(T_DIFERENCIA).c_str());
                for (int c = 0; c < componentes; c++) {
                    double mn = 0.0, mx = 0.0;
                    // A failure here leaves this component's three cells blank and goes on with
                    // the next one.
                    if (!obcmb_min_max_esfuerzo(dl, obra->sismo, (uint16_t)componentes, front, coefs,
                                                (uint16_t)c, &mn, &mx))
                        continue;
                    vlist_celda_numero(l, VELKLIST_DERECHA, fila, (uint16_t)(3 + c), 0, factor * mx, 4);
                    vlist_celda_numero(l, VELKLIST_DERECHA, fila, (uint16_t)(3 + c), 1, factor * mn, 4);
                    // With factor 1000, extremes of 0.002 and -0.001 print as 2, -1 and 3.
                    vlist_celda_numero(l, VELKLIST_DERECHA, fila, (uint16_t)(3 + c), 2, factor * (mx - mn), 4);
                }
            }
        }
        vlist_linea_horizontal_completa(l, (uint16_t)(fila + 1));
    }
    vlist_linea_horizontal_completa(l, 0);
    vlist_linea_horizontal_completa(l, 1);
    vlist_linea_vertical_completa(l, 0);
    vlist_linea_vertical(l, 1, 0, 1);
    // Columns 0 to 2 are x, y and the line label, so the last line, componentes + 3, is the right
    // edge: 6 for displacements, 8 for forces.
    for (int c = 2; c <= componentes + 3; c++) vlist_linea_vertical_completa(l, (uint16_t)c);
    vlist_termina_tabla(l);
}

// Unit systems other than 2 leave the forces as stored; llist_escribe picks its subtitle by the
// same test, and the two must agree.
static double factor_esfuerzos(void) { return Internacional.sistema_unidades == 2 ? 9.81 : 1.0; }

void llist_desplazamientos_planta(listado_t *l, const obra_t *obra, uint16_t planta, BOOL porHipotesis,
                                  const CoefsComb *coefs)
{
    tabla_planta(l, obra, planta, porHipotesis, coefs, 3, 1000.0);
}

void llist_esfuerzos_planta(listado_t *l, const obra_t *obra, uint16_t planta, BOOL porHipotesis,
                            const CoefsComb *coefs)
{
    tabla_planta(l, obra, planta, porHipotesis, coefs, 5, factor_esfuerzos());
}

BOOL llist_escribe(listado_t *l, const obra_t *obra, const datosCalc_t *datos, int tipo, uint16_t primera,
                   uint16_t ultima, BOOL porHipotesis)
{
    ASERTO_PUNTERO(datos);
    if (obra == NULL || datos == NULL) return FALSO;
    const char *nombre = obra->nombre != NULL ? obra->nombre : "";
    // Fails before anything is written to l or the combination table is built, so there is nothing
    // to undo.
    if (!ldib_abre_ficheros(nombre, CIERTO, datos->coefParticipacion)) return FALSO;   // reported by the reader
    const bool despl = tipo == LLIST_DESPLAZAMIENTOS;
    uint16_t subtitulo = T_SUBTITULO_DESPL;
    if (!despl) {
        ASERTO(Internacional.sistema_unidades == 1 || Internacional.sistema_unidades == 2);
        subtitulo = Internacional.sistema_unidades == 2 ? T_SUBTITULO_ESF_2 : T_SUBTITULO_ESF_1;
    }
    // Zeroed because the release at the end also runs when porHipotesis skips the filling.
    CoefsComb coefs = {};
    // the envelope's combinations, a table over the real hypotheses as the
    // combining reads it; the hypotheses need none
    if (!porHipotesis)
        obcmb_crea_coefs_comb(despl ? CMB_DESPLAZAM : CMB_HORMIGON, &coefs);
    vlist_escribe_linea(l, texto(subtitulo).c_str());
    for (uint16_t p = primera; p <= ultima; p++) {
        vlist_escribe_linea(l, "");
        if (despl) llist_desplazamientos_planta(l, obra, p, porHipotesis, &coefs);
        else llist_esfuerzos_planta(l, obra, p, porHipotesis, &coefs);
        // With ultima 65535, p++ would wrap to 0 and the loop would start over.
        if (p == UINT16_MAX) break;
    }
    obcmb_libera_coefs_comb(&coefs);
    ldib_cierra_ficheros();
    // Success means the files were opened; a floor that got no table does not change it.
    return CIERTO;
}

void llist_listado(const obra_t *obra, const datosCalc_t *datos, uint16_t plantaMaxima, int tipo)
{
    if (obra == NULL) return;
    const std::string titulo = texto(tipo == LLIST_DESPLAZAMIENTOS ? T_TITULO_DESPL : T_TITULO_ESF);
    uint16_t primera = 0, ultima = plantaMaxima;
    BOOL porHipotesis = FALSO;
    // Cancelling leaves before the cursor changes or a work file exists.
    if (!dlgllist_rango_plantas(titulo.c_str(), plantaMaxima, obra, &primera, &ultima, &porHipotesis)) return;
    cur_Espera();
    const char *nombre = obra->nombre != NULL ? obra->nombre : "";
    char *fichero = lsttrab_crea(nombre, "LN");
    listado_t *l = fichero != NULL ? vlist_abre_listado(fichero, VELKLIST_COMPRIMIDO_SEGUN_ANCHO) : NULL;
    if (l != NULL) {
        vlist_cabecera(l, titulo.c_str(), NULL, obra->titulo_1 != NULL ? obra->titulo_1 : "", obra->titulo_2, FALSO);
        vlist_pie_vacio(l);
        const BOOL escrito = llist_escribe(l, obra, datos, tipo, primera, ultima, porHipotesis);
        // Closed before it is shown, since lce_saca_listado receives the file by name and needs
        // its whole content.
        vlist_cierra_listado(l);
        if (escrito) {
            char *impresion = opath_fichero_tmp(nombre, msg_texto(CATALOGO_ENTORNO, T_FICHERO_IMPRESION));
            lce_saca_listado(titulo.c_str(), fichero, impresion != NULL ? impresion : "", FALSO);
            cad_libera(impresion);
        }
    }
    // Also reached when the listing could not be opened or written, so the work file is removed
    // and the cursor restored on those paths too.
    lsttrab_borra(fichero);
    cur_Restaura();
}

void llist_listado_desplazamientos(const obra_t *obra, const datosCalc_t *datos, uint16_t plantaMaxima)
{
    llist_listado(obra, datos, plantaMaxima, LLIST_DESPLAZAMIENTOS);
}

void llist_listado_esfuerzos(const obra_t *obra, const datosCalc_t *datos, uint16_t plantaMaxima)
{
    llist_listado(obra, datos, plantaMaxima, LLIST_ESFUERZOS);
}
