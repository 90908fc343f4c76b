// opesfpil.cpp - the column or shear wall nearest to a point (opesfpil.h).
#include "opesfpil.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "cotas.h"
#include "geoobra.h"
#include "obra.h"
#include "obragrup.h"
#include "obrapil.h"
#include "veassert.h"
#include "velkmath.h"

// Finds the column or wall nearest to a plan point, and turns one column's spans into levels for a
// listing and a loads dialog. The search runs through the columns and then the walls with one
// shared best distance; an element enters it when the floor test accepts its group range, and that
// test also gives the storey at which a column's centre is taken. The listing and the
// horizontal-loads dialog take their levels from the same function, whose two arrays the caller
// must free. The listing pairs those levels with the displacement values by index, so both must
// count the column's spans alike.
#define MODULO_FUENTE "opesfpil.cpp (PILARES)"

// The range includes both its bottom level and the top level of its last group. The bottom level
// has no storey of the element below it, so it takes the one above; other levels take the storey
// that ends there. With a range from floor 2 to floor 5, floors 2 and 3 both give index 2 and
// floor 5 gives 4. On FALSO *indPlanta is left as it was.
BOOL opesfpil_planta_en_grupos(const obra_t *obra, uint16_t planta, uint16_t gpi, uint16_t gpf, uint16_t *indPlanta)
{
    ASERTO(gpi < gpf && gpf <= obra->numGrupos && planta <= obra->numPlantas);
    if (!(gpi < gpf && gpf <= obra->numGrupos)) return FALSO;
    const uint16_t primera = gpi == 0 ? 0 : obra_primera_planta_grupo(obra, gpi);
    const uint16_t ultima = obra_primera_planta_grupo(obra, gpf);
    if (planta < primera || planta > ultima) return FALSO;
    *indPlanta = planta == primera ? planta : (uint16_t)(planta - 1);
    return CIERTO;
}

// The floor argument is unnamed because the base outline is measured whatever the floor. An index
// out of range gives DBL_MAX without touching *segmento, and the search never picks such a
// distance.
double opesfpil_distancia_pantalla(const obra_t *obra, uint16_t pant, uint16_t, double x, double y, uint16_t *segmento)
{
    const geoObra_t *g = obra->pantallas;
    ASERTO(pant < g->numGeoUsadas);
    if (pant >= g->numGeoUsadas) return DBL_MAX;
    const geoUsada_t *u = &g->geoUsada[pant];
    const geo_t *t = &g->geoTipo[u->geoTipo];
    double px = 0.0, py = 0.0;
    cota_xy_punto(u->pantUsada.punto, &obra->puntos->PunBase, &px, &py);
    const double dx = x - (px + u->pantUsada.desplazamiento_x), dy = y - (py + u->pantUsada.desplazamiento_y);
    const double c = cos(u->pantUsada.giro), s = sin(u->pantUsada.giro);
    // The point is turned by minus giro into the wall's own axes, so the sides can be used as
    // stored. With giro at 90 degrees, an offset (0, 2) becomes (2, 0).
    const double ul = dx * c + dy * s, vl = -dx * s + dy * c;
    double mejor = DBL_MAX;
    uint16_t lado = USHRT_MAX;
    for (uint16_t k = 0; k < t->SegBase.numero; k++) {
        const cota_seg_t *seg = &t->SegBase.lista[k];
        double x1, y1, x2, y2, xc, yc;
        cota_xy_ref(seg->origen, &t->PunBase, &x1, &y1);
        cota_xy_ref(seg->extremo, &t->PunBase, &x2, &y2);
        const double d = mt_distancia_punto_segmento(ul, vl, x1, y1, x2, y2, &xc, &yc);
        // Strictly less, so a corner shared by two sides goes to the side that comes first in the
        // list.
        if (d < mejor) {
            mejor = d;
            lado = k;
        }
    }
    ASERTO(lado != USHRT_MAX);
    if (segmento != NULL) *segmento = lado;
    return mejor;
}

BOOL opesfpil_elemento_cercano(obra_t *obra, int16_t planta, double x, double y, BOOL soloPilares, BOOL soloPantallas,
                               BOOL *esPilar, uint16_t *indice, uint16_t *segmento, double *distancia, double *xPunto,
                               double *yPunto)
{
    ASERTO(soloPilares == FALSO || soloPantallas == FALSO);
    double mejor = DBL_MAX, xp = 0.0, yp = 0.0;
    *indice = USHRT_MAX;
    *esPilar = FALSO;
    uint16_t lado = USHRT_MAX;
    // With both flags set neither loop would run and the answer would be FALSO.
    if (!soloPantallas) {
        for (uint16_t c = 0; c < obra->numPilares; c++) {
            const pilar_t *p = &obra->pilar[c];
            const uint16_t pl = planta < 0 ? p->primeraPlanta : (uint16_t)planta;
            uint16_t ind = 0;
            if (!opesfpil_planta_en_grupos(obra, pl, p->gpi, p->gpf, &ind)) continue;
            double cx, cy;
            // The distance goes to the column's centre at this storey, while the point handed back
            // is its plan point, so *distancia need not be the distance to (*xPunto, *yPunto).
            obra_centro_pilar_planta(obra, c, ind, &cx, &cy);
            const double d = mt_distancia(x, y, cx, cy);
            if (d < mejor) {
                mejor = d;
                *esPilar = CIERTO;
                *indice = c;
                cota_xy_punto(p->punto, &obra->puntos->PunBase, &xp, &yp);
            }
        }
    }
    if (!soloPilares) {
        const geoObra_t *g = obra->pantallas;
        for (uint16_t u = 0; u < g->numGeoUsadas; u++) {
            const pantalla_t *p = geo_pantalla_usada(g, u);
            const uint16_t pl = planta < 0 ? p->primeraPlanta : (uint16_t)planta;
            uint16_t ind = 0, k = USHRT_MAX;
            if (!opesfpil_planta_en_grupos(obra, pl, p->gpi, p->gpf, &ind)) continue;
            const double d = opesfpil_distancia_pantalla(obra, u, ind, x, y, &k);
            // mejor still holds the best column, so a wall must be strictly nearer to replace it:
            // at equal distances the column wins.
            if (d < mejor) {
                mejor = d;
                *esPilar = FALSO;
                *indice = u;
                lado = k;
                cota_xy_punto(g->geoUsada[u].pantUsada.punto, &obra->puntos->PunBase, &xp, &yp);
            }
        }
    }
    const BOOL hallado = *indice != USHRT_MAX;
    if (!hallado) mejor = 0.0;
    // Still USHRT_MAX when a column won or nothing was found, since the wall loop alone sets it.
    if (segmento != NULL) *segmento = lado;
    if (distancia != NULL) *distancia = mejor;
    if (xPunto != NULL) *xPunto = xp;
    if (yPunto != NULL) *yPunto = yp;
    return hallado;
}

/* ---------------------------------------------------------------- span levels and displacements */

#include <cstdio>
#include <cstring>
#include <vector>

#include "dlginfo.h"
#include "dlgscrol.h"
#include "obramsg.h"
#include "velkio.h"
#include "obranom.h"
#include "obrapath.h"
#include "obtramo.h"
#include "velkdir.h"
#include "velklist.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "velkspy.h"

// Both output pointers are cleared before the index check, so a bad index leaves NULL and 0 spans.
// An array the caller did not ask for is freed here.
uint16_t opesfpil_cotas_tramos(const obra_t *obra, uint16_t pil, double *z0, double **cotas, double **cotas2)
{
    ASERTO_TEXTO(pil < obra->numPilares, "pil < obra->numPilares");
    if (cotas != NULL) *cotas = NULL;
    if (cotas2 != NULL) *cotas2 = NULL;
    if (pil >= obra->numPilares) return 0;
    const pilar_t *p = &obra->pilar[pil];
    const uint16_t n = obtramo_num_tramos(p);
    double *c = (double *)mem_calloc((size_t)n + 1, sizeof(double));
    // At least one element, so a column without spans still gets a real array.
    double *c2 = (double *)mem_calloc(n > 0 ? n : 1, sizeof(double));
    for (uint16_t t = 0; t < n; t++) {
        double inf = 0, abajo = 0, arriba = 0, sup = 0;
        obtramo_cotas(obra, p, t, &inf, &abajo, &arriba, &sup);
        c[t] = inf;
        c2[t] = sup;
        // The next span overwrites this with its own bottom, so it lasts only for the top span.
        // Spans 0 to 3 and 3.2 to 6 give cotas 0, 3.2, 6 and cotas2 3, 6.
        c[t + 1] = sup;
    }
    if (z0 != NULL) *z0 = c[0];
    if (cotas != NULL) *cotas = c;
    else mem_free(c);
    if (cotas2 != NULL) *cotas2 = c2;
    else mem_free(c2);
    return n;
}

// The displacement file's values of column pil: three doubles per level
// bottom-up.  FALSO, after a message naming the file, when its version is
// not 0 or it is shorter than the blocks of the job's columns.
static BOOL lee_desplazamientos(const obra_t *obra, uint16_t pil, std::vector<double> *valores)
{
    // the job's name with the extension DPP in its temporary folder
    char nombre[VELK_MAX_PATH];
    char *f = opath_fichero_obra_tmp(obra->nombre, ".DPP");
    snprintf(nombre, sizeof nombre, "%s", f != NULL ? f : "");
    if (f != NULL) cad_libera(f);
    FILE *fp = lc_fopen_sin_control(nombre, "rb");
    // Blocks have no index in the file, so a column's place follows from the spans of those before
    // it. Two columns of 2 and 3 spans hold 3 + 4 levels: the file needs 2 + 24 * 7 = 170 bytes
    // and the second block starts at 2 + 24 * 3 = 74.
    uint64_t total = 0, antes = 0;
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        const uint64_t niveles = (uint64_t)obtramo_num_tramos(&obra->pilar[i]) + 1;
        if (i < pil) antes += niveles;
        total += niveles;
    }
    BOOL bien = fp != NULL;
    uint16_t version = 0xFFFF;
    if (bien) {
        uint8_t b[2];
        bien = fread(b, 1, 2, fp) == 2;
        version = (uint16_t)(b[0] | (b[1] << 8));
        bien = bien && version == 0;
    }
    if (bien) {
        fseek(fp, 0, SEEK_END);
        const long largo = ftell(fp);
        // A longer file is accepted; the bytes past the last block are not read.
        bien = largo >= 0 && (uint64_t)largo >= 2 + 24 * total;
    }
    if (bien) {
        const uint64_t niveles = (uint64_t)obtramo_num_tramos(&obra->pilar[pil]) + 1;
        valores->assign(3 * niveles, 0.0);
        fseek(fp, (long)(2 + 24 * antes), SEEK_SET);
        for (size_t k = 0; k < valores->size() && bien; k++) {
            uint8_t b[8];
            bien = fread(b, 1, 8, fp) == 8;
            uint64_t u = 0;
            // Built from the last byte down, as the file stores the low byte first; the bits are
            // then copied unchanged into the double.
            for (int j = 7; j >= 0; j--) u = (u << 8) | b[j];
            memcpy(&(*valores)[k], &u, sizeof u);
        }
    }
    if (fp != NULL) fclose(fp);
    if (!bien) {
        // Drops values read before a failure, so the caller never sees half a block.
        valores->clear();
        char t[VELK_MAX_PATH + 200];
        snprintf(t, sizeof t, msg_texto(OBRAMSG_BASE, 1886), nombre);
        di_DlogError("%s", 0, t);
    }
    return bien;
}

// The values are read before the listing is opened, so a refused file leaves nothing written at
// ruta. FALSO from a listing that cannot be opened comes without a message from here.
BOOL opesfpil_escribe_desplazamientos(obra_t *obra, uint16_t pil, const char *ruta)
{
    ASERTO_TEXTO(pil < obra->numPilares, "pil < obra->numPilares");
    ASERTO_TEXTO(obra->calculada, "obra->calculada");
    if (pil >= obra->numPilares) return FALSO;
    std::vector<double> valores;
    if (!lee_desplazamientos(obra, pil, &valores)) return FALSO;
    const pilar_t *p = &obra->pilar[pil];
    double z0 = 0, *cotas = NULL, *cotas2 = NULL;
    const uint16_t n = opesfpil_cotas_tramos(obra, pil, &z0, &cotas, &cotas2);
    listado_t *l = vlist_abre_listado(ruta, 0);
    if (l == NULL) {
        mem_free(cotas);
        mem_free(cotas2);
        return FALSO;
    }
    char titulo[96];
    snprintf(titulo, sizeof titulo, msg_texto(OBRAMSG_BASE, 1635), p->ref != NULL ? p->ref : "");
    vlist_cabecera(l, titulo, NULL, obra->titulo_1, obra->titulo_2, 0);
    vlist_pie_vacio(l);
    vlist_inicia_tabla(l, VELKLIST_CENTRO, 1, 0, 1, 0);
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, msg_texto(OBRAMSG_BASE, 6));
    const int16_t cab[4] = {17, 1637, 1638, 1646};
    for (int k = 0; k < 4; k++)
        vlist_celda_texto(l, VELKLIST_CENTRO, 0, (uint16_t)(k + 1), 0, msg_texto(OBRAMSG_BASE, (uint16_t)cab[k]));
    // Rows run top-down while floors are visited bottom-up, so each floor moves up by its number
    // of spans. With no start spans and floors of 1 and 2 spans, n is 3 and the names fall in rows
    // 4, 3 and 1; row 2 is a level inside a floor and has no name.
    int fila = n + 1;
    for (uint16_t k = 0; k <= p->numPlantas; k++) {
        fila -= k == 0 ? p->tramos_gpi.numTramos : p->planta[k - 1].tramos.numTramos;
        const uint16_t f = (uint16_t)(p->primeraPlanta + k);
        char *nombre = f == 0 ? obra_nombre_cimentacion(obra) : obra_nombre_planta(obra, f);
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, (uint16_t)fila, 0, 0, nombre != NULL ? nombre : "");
        if (nombre != NULL) cad_libera(nombre);
    }
    ASERTO_TEXTO(fila == 1, "fila == 1");
    for (uint16_t e = 0; e <= n; e++) {
        // Level 0 goes to row n + 1 and level n to row 1, matching the rows of the names above.
        const uint16_t r = (uint16_t)(n - e + 1);
        vlist_celda_numero(l, VELKLIST_DERECHA, r, 1, 0, cotas[e], 2);
        for (int k = 0; k < 3; k++) vlist_celda_numero(l, VELKLIST_DERECHA, r, (uint16_t)(2 + k), 0, valores[3 * e + k], 8);
    }
    // Row 0 is the heading and the levels end at row n + 1, so n + 2 is the line that closes the
    // table.
    for (uint16_t r : {(uint16_t)0, (uint16_t)1, (uint16_t)(n + 2)}) vlist_linea_horizontal_completa(l, r);
    vlist_marca_columnas(l, 0);
    vlist_termina_tabla(l);
    vlist_cierra_listado(l);
    mem_free(cotas);
    mem_free(cotas2);
    return CIERTO;
}

void opesfpil_listado_desplazamientos(obra_t *obra, uint16_t pil)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return;
    char *ruta = opath_fichero_tmp(obra->nombre, "LISTADO.TMP");
    char *nombre = opath_fichero_tmp(obra->nombre, msg_texto(MSG_CATALOGO_ENTORNO, 766));
    if (ruta != NULL && opesfpil_escribe_desplazamientos(obra, pil, ruta)) {
        // The dialog is given the path, not the text, so the file is deleted only after it
        // returns.
        di_DlogEditScroll(msg_texto(OBRAMSG_BASE, 1636), NULL, ruta, nombre != NULL ? nombre : "");
        vdir_borra_fichero_avisa(ruta);
    }
    if (ruta != NULL) cad_libera(ruta);
    if (nombre != NULL) cad_libera(nombre);
}

/* ---------------------------------------------------------------- loads */

#include "dgcarpil.h"
#include "dgcarvpi.h"

// Vertical loads go straight to their dialog; horizontal ones need the span levels first. A bad
// index or a column without spans gives 0 with no dialog shown.
int16_t opesfpil_dialogo_cargas(obra_t *obra, uint16_t pil, BOOL horizontales)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL || pil >= obra->numPilares) return 0;
    if (!horizontales) return dgcarvpi_dialogo(obra, &obra->pilar[pil]);
    double z0 = 0.0, *cotas = NULL, *cotas2 = NULL;
    const uint16_t n = opesfpil_cotas_tramos(obra, pil, &z0, &cotas, &cotas2);
    const int16_t r = n > 0 ? dgcarpil_edita_cargas(obra, &obra->pilar[pil], n, z0, cotas, cotas2) : 0;
    // Freed even with no spans, because the arrays are allocated in that case too.
    mem_free(cotas);
    mem_free(cotas2);
    return r;
}
