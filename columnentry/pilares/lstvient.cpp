// lstvient.cpp - the wind chapter of a job data listing (lstvient.h).
#define MODULO_FUENTE "lstvient (VU2DAV)"
#include "lstvient.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "acciones.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

#define ENTPIL2 "/usr/VELK/Q8W/ENTPIL2"

// Each text copied: msg_texto hands out one buffer at a time.
static std::string E(uint16_t n)
{
    const char *t = msg_texto(ENTPIL2, n);
    // Returning a string lets one print call ask for several texts, as the CIRSOC line does with
    // 477 and 185. The temporaries live until the end of the full statement, so their c_str()
    // pointers hold for the length of the call but must not be kept beyond it.
    return t != NULL ? t : "";
}

// The choice of an index, or NULL (an internal error) outside the list.
static const char *eleccion(int32_t i, const char *const *lista, int32_t n)
{
    // The list is not ended by a mark, so n has to match its length, or be smaller to allow fewer
    // choices. With n = 4, index 3 is the last one taken, while 4 and -1 are reported and give
    // NULL; the callers test for that and leave the line out.
    if (i < 0 || i >= n) {
        ERROR_INTERNO();
        return NULL;
    }
    return lista[i];
}

// Brazil and Paraguay use all five categories. Uruguay passes 4 to eleccion, so there V is out of
// range.
static const char *const ROMANOS[] = {"I", "II", "III", "IV", "V"};
static const char *const CLASES[] = {"A", "B", "C"};

static void lineas_codigo(listado_t *l, const viento_t *v)
{
    // viento decides which of the code structures is read, and only that one. The case numbers
    // have to stay in step with the VNT_ values and with the order of the nombres table in
    // lstvient_listado_viento.
    switch (v->viento) {
    case 0:
        break;
    case 1: {
        static const char *const zonas[] = {"W", "X", "Y", "Z"};
        const char *z = eleccion(v->viento_NTE.zona, zonas, 4);
        if (z != NULL) vlist_printf(l, "%s %s", E(184).c_str(), z);
        const int32_t s = v->viento_NTE.situacion;
        // The two situations have neighbouring texts: 0 takes text 435 and 1 takes 436. The range
        // is tested before the sum, so no unrelated catalog text can be printed.
        if (s == 0 || s == 1) vlist_printf(l, "%s %s", E(185).c_str(), E((uint16_t)(435 + s)).c_str());
        else ERROR_INTERNO();
        break;
    }
    case 2: {
        static const char *const zonas[] = {"A", "B"}, *const rug[] = {"1", "2"};
        const char *z = eleccion(v->viento_RSA.zona, zonas, 2);
        if (z != NULL) vlist_printf(l, "%s %s", E(184).c_str(), z);
        const char *r = eleccion(v->viento_RSA.rugosidad, rug, 2);
        if (r != NULL) vlist_printf(l, "%s: %s", E(471).c_str(), r);
        break;
    }
    case 3:
        vlist_printf(l, "%s: %.2f %s: %.2f", E(477).c_str(), v->viento_CIRSOC.velocidad, E(185).c_str(),
                     v->viento_CIRSOC.coef_velocidad);
        vlist_printf(l, "%s: %.2f", E(959).c_str(), v->viento_CIRSOC.rugosidad);
        break;
    case 4: {
        static const char *const zonas[] = {"1", "2", "3", "4"};
        const char *z = eleccion(v->viento_ITALIA.zona, zonas, 4);
        if (z != NULL) vlist_printf(l, "%s %s", E(184).c_str(), z);
        break;
    }
    case 5:
    case 7: {
        // Both codes share one structure type and the same lines, so only the source of c differs.
        // The assert ties the bare case numbers 5 and 7 to the named constants that the choice
        // below relies on.
        ASERTO_TEXTO(v->viento == VNT_BRASIL || v->viento == VNT_PARAGUAY, "datosViento->viento == VNT_PARAGUAY");
        const viento_codigo_t &c = v->viento == VNT_BRASIL ? v->viento_BRASIL : v->viento_PARAGUAY;
        vlist_printf(l, "%s: %.2f", E(481).c_str(), c.velocidad_basica);
        const char *cat = eleccion(c.categoria, ROMANOS, 5), *cla = eleccion(c.clase, CLASES, 3);
        // Category and class stand on one line, so both must be valid for it to appear; a bad one
        // has already been reported by eleccion. The lines after it are printed either way.
        if (cat != NULL && cla != NULL)
            vlist_printf(l, "%s: %s: %s %s: %s", E(471).c_str(), E(493).c_str(), cat, E(484).c_str(), cla);
        vlist_printf(l, "%s: %.2f", E(483).c_str(), c.factor_estadistico);
        vlist_printf(l, "%s: +X:%.2f -X:%.2f +Y:%.2f -Y:%.2f", E(965).c_str(), c.factor_topografico_mas_x,
                     c.factor_topografico_menos_x, c.factor_topografico_mas_y, c.factor_topografico_menos_y);
        break;
    }
    case 6: {
        const viento_URUGUAY_t &u = v->viento_URUGUAY;
        vlist_printf(l, "%s: %.2f %s: %.2f", E(495).c_str(), u.velocidad, E(965).c_str(), u.factor_velocidad_1);
        const char *cat = eleccion(u.categoria, ROMANOS, 4);
        if (cat != NULL) vlist_printf(l, "%s: %s %s: %.2f", E(471).c_str(), cat, E(967).c_str(), u.factor_velocidad_2);
        vlist_printf(l, "%s: %.2f", E(494).c_str(), u.cota_base);
        break;
    }
    case 8: {
        const viento_MEXICO_t &m = v->viento_MEXICO;
        vlist_printf(l, "%s: %.2f", E(1701).c_str(), m.presion);
        const char *cla = eleccion(m.tipo_terreno, CLASES, 3);
        if (cla != NULL) vlist_printf(l, "%s: %s", E(1702).c_str(), cla);
        vlist_printf(l, "%s: %.2f", E(1703).c_str(), m.coef_presion);
        break;
    }
    case 9: {
        const viento_general_t &g = v->viento_GENERAL;
        // The curve's name may be missing, and an empty text then keeps a NULL away from the %s.
        vlist_printf(l, "%s: %s", E(1687).c_str(), g.nombre_curva_presiones != NULL ? g.nombre_curva_presiones : "");
        vlist_printf(l, "%s X:%.2f Y:%.2f", E(1678).c_str(), g.coef_x, g.coef_y);
        vlist_printf(l, "%s X:%.2f Y:%.2f", E(1679).c_str(), g.factor_x, g.factor_y);
        break;
    }
    default:
        ERROR_INTERNO();
        break;
    }
}

// One table row: the pair of values shared by some floors, and the numbers of those floors as
// strings. x and y are those of the first floor that opened the group. The array is created and
// destroyed in tabla_plantas.
typedef struct {
    double x, y;
    array_t *plantas;   // elem_CADENA: "%lu" floor index + 1
} grupo_viento_t;

static void tabla_plantas(listado_t *l, const array_t *valores, const viento_t *v)
{
    ASERTO_TEXTO(v->viento_x || v->viento_y, "viento_x || viento_y");
    std::vector<grupo_viento_t> grupos;
    // Without a value list there are no floors, and the table is printed with its headings only.
    const uint32_t n = valores != NULL ? arr_GetNumElementos(valores) : 0;
    for (uint32_t f = 0; f < n; f++) {
        double x = 0.0, y = 0.0;
        arr_GetPunto2D(valores, f, &x, &y);
        size_t g = 0;
        // Looks for the first group whose x and y both lie within 0.00001 of this floor's, and
        // stops at grupos.size() when there is none. Floors with (1, 2), (1, 2) and (3, 2) give
        // two groups, floors 1 and 2 together and floor 3 alone. Floors need not be neighbours to
        // share a row, and the groups keep the order in which they first appear.
        while (g < grupos.size() && !(std::fabs(grupos[g].x - x) < 0.00001 && std::fabs(grupos[g].y - y) < 0.00001))
            g++;
        // A new group is opened with an empty list; the floor's number is added afterwards by the
        // same line that serves groups already there.
        if (g == grupos.size()) grupos.push_back({x, y, arr_Crear(0, elem_CADENA, 0)});
        char num[24];
        snprintf(num, sizeof num, "%lu", (unsigned long)(f + 1));
        arr_AnyadirCADENA(grupos[g].plantas, num);
    }
    vlist_inicia_tabla(l, 1, 1, 0, 1, 0);
    vlist_tabla_linea_printf(l, "%s", E(262).c_str());
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 0, 0, E(1024).c_str());
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 1, 0, E(1023).c_str());
    vlist_celda_texto(l, VELKLIST_CENTRO, 0, 2, 0, E(1025).c_str());
    vlist_marca_fila_y_columna(l, 0);
    for (size_t g = 0; g < grupos.size(); g++) {
        const uint16_t fila = (uint16_t)(g + 1);
        // When one group holds all the floors, a single catalog text takes the place of the list
        // of numbers. Row 0 is the heading, so group g goes to row g + 1.
        if (grupos.size() == 1) vlist_celda_texto(l, VELKLIST_IZQUIERDA, fila, 0, 0, E(1285).c_str());
        else vlist_celda_referencias(l, VELKLIST_IZQUIERDA, fila, 0, 0, grupos[g].plantas, ",", 20, NULL);
        // A direction in which the wind does not act leaves its cell empty, so it cannot be taken
        // for a width of 0.00.
        if (v->viento_x) vlist_celda_numero(l, VELKLIST_DERECHA, fila, 1, 0, grupos[g].x, 2);
        if (v->viento_y) vlist_celda_numero(l, VELKLIST_DERECHA, fila, 2, 0, grupos[g].y, 2);
    }
    vlist_termina_tabla(l);
    // The vector frees only its own elements, not the arrays they point to, so each list is
    // destroyed here, after the table that was built from them is closed.
    for (grupo_viento_t &g : grupos) arr_Destruir(g.plantas);
}

void lstvient_listado_viento(listado_t *listado, const char *titulo, const array_t *valoresPlanta,
                             const viento_t *viento)
{
    ASERTO_PUNTERO(listado);
    ASERTO_PUNTERO(viento);
    if (listado == NULL || viento == NULL) return;
    // Indexed by the wind code, with text 91 for code 0 and 1180 for code 8. The size follows
    // VNT_MAX, and a code added without its number here would get 0 as its text.
    static const uint16_t nombres[VNT_MAX + 1] = {91, 266, 267, 268, 269, 270, 271, 272, 1180, 276};
    if (titulo != NULL) vlist_linea_subrayada(listado, VELKLIST_IZQUIERDA, titulo);
    vlist_inicia_bloque(listado);
    vlist_escribe_linea(listado, " ");
    // The code is a stored value, so it is checked against both ends before it indexes the table.
    if (viento->viento >= 0 && viento->viento <= VNT_MAX)
        vlist_printf(listado, "%s", E(nombres[viento->viento]).c_str());
    else
        ERROR_INTERNO();
    vlist_escribe_linea(listado, " ");
    // Without wind the chapter ends after the name: there are no coefficients, no code data and no
    // table per floor.
    const BOOL con_codigo = viento->viento != VNT_NINGUNO;
    if (con_codigo) {
        ASERTO_TEXTO(viento->viento_x || viento->viento_y, "datosViento->viento_x || datosViento->viento_y");
        if (viento->con_factor_desplazamientos) {
            vlist_printf(listado, "%s", E(1337).c_str());
            vlist_printf(listado, "%s %.2f", E(838).c_str(), viento->factor_desplazamientos);
        } else {
            vlist_printf(listado, "%s", E(1339).c_str());
        }
        vlist_printf(listado, "%s", E(969).c_str());
        // The first number is padded on the right to 15 characters, so -X and -Y stand one under
        // the other when both directions are printed.
        if (viento->viento_x) vlist_printf(listado, "    +X: %-15.2f -X:%.2f", viento->coef_mas_x, viento->coef_menos_x);
        if (viento->viento_y) vlist_printf(listado, "    +Y: %-15.2f -Y:%.2f", viento->coef_mas_y, viento->coef_menos_y);
        vlist_escribe_linea(listado, " ");
        vlist_escribe_linea(listado, " ");
        lineas_codigo(listado, viento);
    }
    // The block is closed before the table starts, so the text lines and the table of floors are
    // separate pieces of the listing.
    vlist_termina_bloque(listado);
    if (con_codigo) {
        vlist_escribe_linea(listado, " ");
        tabla_plantas(listado, valoresPlanta, viento);
        vlist_escribe_linea(listado, " ");
    }
}
